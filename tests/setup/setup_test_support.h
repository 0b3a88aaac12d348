// Small helpers of the setup tests: files, folders, times, registry, child processes.
#pragma once
#include <windows.h>
#include <map>
#include <string>
#include <vector>

namespace setuptest {

// A path of the build machine as the Windows programs see it.
std::string HostPath(const char* unixPath);
// A fresh, empty folder for one test (removed with its content by the destructor).
class TempFolder {
public:
  explicit TempFolder(const std::string& name);
  ~TempFolder();
  const std::string& Path() const { return path_; }  // ends without "\"
  std::string operator/(const std::string& name) const { return path_ + "\\" + name; }

private:
  std::string path_;
};

void RemoveTree(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReadBytes(const std::string& path);
bool DirExists(const std::string& path);
// Sets the last-write time of a file to a local date and time.
void SetModified(const std::string& path, int year, int month, int day, int hour = 12, int minute = 0);
FILETIME Modified(const std::string& path);
// A string value of the registry, or "<missing>".
std::string RegString(HKEY root, const std::string& key, const std::string& name);
void RegDeleteTree(HKEY root, const std::string& key);
// Runs a console program and gives its standard output; ExitCode receives its exit code.
std::string RunCapture(const std::string& commandLine, DWORD* ExitCode);
// The folder of the running test program, ending in "\".
std::string ProgramDir();

// n bytes of text with repeats and noise, the same for the same seed.
std::string Content(size_t n, unsigned seed);
// Every file below a folder, as full paths, sorted.
std::vector<std::string> FilesBelow(const std::string& dir);
// Every file and folder below a folder, as full paths, sorted.
std::vector<std::string> TreeBelow(const std::string& dir);
// Appends every file and folder below a folder to out, as full paths, in the order found.
void ListTree(const std::string& dir, std::vector<std::string>& out);

// A shortcut file read back through the shell link object.
struct Shortcut {
  std::string Path, Arguments, Description, WorkingDirectory;
};
Shortcut LoadShortcut(const std::string& file);

// A sample package: sources beside the running program (the setup folder), the description in
// that folder too, and an installation root with the base folders the user would pick.
class Package {
public:
  explicit Package(const std::string& name);
  ~Package();  // removes the sources and the description it wrote
  std::string Programs() const { return root / "Programs"; }
  std::string Menu() const { return root / "Menu"; }
  std::string Source(const std::string& name) const { return ProgramDir() + name; }
  // A source file dated 1 January 2000, noon.
  void AddSource(const std::string& name, const std::string& bytes);
  // "Setup.INI" from its sections (name -> lines); its path.
  std::string WriteIni(const std::map<std::string, std::string>& sections);

  TempFolder root;
  std::vector<std::string> written;
};

}  // namespace setuptest

// The sample package of the wizard's tests and of the setup command: a product of four files
// (one of them the program that is started at the end), its notes and licence, two shortcuts,
// three folders and two registry values, with the description that names them.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace wizardtest {

struct SampleOptions {
  std::string Title = "Pavora Sample";           // also the program and menu folders' names
  std::string ProgramName = "pvsample.exe";       // the installed program
  std::string Directory = "%PROGRAMFILES";        // GENERAL "Directory"
  std::string StartMenu = "%PROGRAMDIR";          // GENERAL "StartMenu"
  std::string Route = "012345";
  std::string TotalSize = "100000";
  std::string Run;                                // empty: "%APPPATH\" and the program's name
  std::string RunDescription = "the sample now?";
  std::string License = "pkg_licence.rtf";        // GENERAL "License"
  std::string Program;      // the program's bytes (empty: some text)
  std::string Uninstaller;  // the bytes of the installed "TIDYOUT.EXE" (empty: some text)
};

struct SampleFile {
  std::string Name;   // in the setup folder
  std::string Bytes;
};

struct SamplePackage {
  std::vector<SampleFile> Sources;
  std::map<std::string, std::string> Sections;  // "Setup.INI": section name -> its lines
  std::string Ini() const;                      // the description's text
};

// Registry key of the sample's own values, below HKEY_CURRENT_USER.
inline constexpr const char SampleKey[] = "Software\\PavoraSample";

SamplePackage MakeSamplePackage(const SampleOptions& Options);
// Writes the sources, dated 1 January 2000 at noon, and "Setup.INI" into Folder.
void WriteSamplePackage(const std::string& Folder, const SamplePackage& Package);

}  // namespace wizardtest

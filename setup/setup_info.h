// The setup description: everything the setup program installs, read once from "Setup.INI".
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>
#include "object.h"
#include "sysutils.h"

// One FILES line: SourceName, DestName, Size, DestDir.
struct TProgramItem {
  int Index = 0;           // key number of the line, 1..N
  std::string SourceName;  // file in the setup folder, plain or LZ-compressed
  std::string DestName;    // name of the installed file
  std::string DestDir;     // destination folder, with path tokens
  int Size = 0;
};

// One ICONS line: Name, Folder, Target, Arguments.
struct TIconItem {
  std::string Name;       // shortcut name and description
  std::string Target;     // what the shortcut starts, with path tokens
  std::string Folder;     // folder of the shortcut file, with path tokens
  std::string Arguments;  // taken as written
};

// One REGISTRY line: Root, Path, Value.
struct TRegistryItem {
  std::string Root;
  std::string Path;   // key path and value name; "." names the default value
  std::string Value;  // taken as written
};

class TIniText;

class EInvalidIni : public Exception {
public:
  using Exception::Exception;
};

// Field splitter of a list line. Rest starts as the whole value; each call takes the text before
// the next "," (or all that is left) and leaves the trimmed remainder. Once the last field was
// taken Rest is empty-handed and the call answers false.
bool NextField(std::optional<std::string>& Rest, std::string& Field);
// The same over a view of the value, which it leaves in place.
bool NextField(std::optional<std::string_view>& Rest, std::string_view& Field);

class TSetupInformation : public TObject {
public:
  explicit TSetupInformation(const std::string& FileName);

  std::string Route;
  std::string Title;
  std::string Executable;
  std::string ReadMe;
  std::string License;
  std::string Directory;
  std::vector<std::string> Directories;
  std::string NewDirectory;
  std::string StartMenu;
  std::string NewMenu;
  long double TotalSize = 0;
  std::string Run;
  std::string RunDescription;
  std::vector<TProgramItem> Files;
  std::vector<TRegistryItem> RegistryItems;
  std::vector<TIconItem> Icons;

private:
  // The lines of a list section: key and value, one per distinct key with a value, in the order
  // of the keys' first lines; looked up by key. Views into the text while it is read.
  struct TLines {
    int N = 0;
    // Keys in ASCII only: the reader's own index answers, since the string list's comparison
    // and the profile reader's agree on them.
    const class TIniSection* Plain = nullptr;
    std::vector<std::pair<std::string_view, std::string_view>> Counted;  // its lines that count, in order
    std::vector<std::pair<std::string_view, std::string_view>> Items;  // otherwise
    std::unordered_map<std::string, size_t> Index;  // key in the locale's small letters -> item
    int Count() const { return N; }
  };

  void ReadGeneral();
  void ReadFiles();
  void ReadIcons();
  void ReadDirectories();
  void ReadRegistry();
  void ReadSection(const std::string& Section, TLines& Lines) const;
  static std::string_view Entry(const TLines& Lines, int i);  // value of key i, or empty

  std::string IniFile;             // the description's path while it is read
  const TIniText* Text = nullptr;  // its text, read once, while it is read
};

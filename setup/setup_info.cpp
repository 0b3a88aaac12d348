#include "setup_info.h"
#include <windows.h>
#include "setup_msgs.h"
#include "sysutils.h"

namespace {

[[noreturn]] void RaiseSectionError(const char* section) {
  throw EInvalidIni(std::string(SetupMsg::SectionErrorHead) + section + SetupMsg::SectionErrorTail);
}

bool SameKey(const std::string& a, const std::string& b) { return AnsiSameText(a, b); }

// Runs one section's reading; any failure inside becomes that section's error.
template <typename F>
void ReadAsSection(const char* section, F body) {
  try {
    body();
  } catch (const EInvalidIni&) {
    throw;
  } catch (const std::exception&) {
    RaiseSectionError(section);
  }
}

std::string RequiredField(std::optional<std::string>& rest, const char* section) {
  std::string field;
  if (!NextField(rest, field)) RaiseSectionError(section);
  return field;
}

}  // namespace

bool NextField(std::optional<std::string>& Rest, std::string& Field) {
  if (!Rest) return false;
  size_t comma = Rest->find(',');
  if (comma == std::string::npos) {
    Field = *Rest;
    Rest.reset();
    return true;
  }
  Field = Rest->substr(0, comma);
  Rest = Trim(Rest->substr(comma + 1));
  return true;
}

bool IsPlainFileName(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  return name.find_first_of("\\/:") == std::string::npos;
}

TSetupInformation::TSetupInformation(const std::string& FileName) : IniFile(FileName) {
  try {
    ReadGeneral();
    ReadFiles();
    ReadIcons();
    ReadDirectories();
    ReadRegistry();
  } catch (...) {
    IniFile.clear();
    throw;
  }
  IniFile.clear();
}

std::string TSetupInformation::ReadString(const std::string& Section, const std::string& Key,
                                          const std::string& Default) const {
  // The profile call cuts a value silently at its buffer: grow the buffer until it fits.
  std::vector<char> buf(1024);
  for (;;) {
    DWORD n = GetPrivateProfileStringA(Section.c_str(), Key.c_str(), Default.c_str(), buf.data(),
                                       static_cast<DWORD>(buf.size()), IniFile.c_str());
    if (n + 1 < buf.size()) return std::string(buf.data(), n);
    buf.resize(buf.size() * 2);
  }
}

void TSetupInformation::ReadSection(const std::string& Section, TLines& Lines) const {
  std::vector<char> buf(8192);
  DWORD n;
  for (;;) {
    n = GetPrivateProfileStringA(Section.c_str(), nullptr, "", buf.data(),
                                 static_cast<DWORD>(buf.size()), IniFile.c_str());
    if (n + 2 < buf.size()) break;
    buf.resize(buf.size() * 2);
  }
  Lines.clear();
  for (const char* key = buf.data(); key < buf.data() + n && *key; key += lstrlenA(key) + 1) {
    std::string name = key;
    std::string value = ReadString(Section, name, "");
    auto it = Lines.begin();
    while (it != Lines.end() && !SameKey(it->first, name)) ++it;
    if (value.empty()) {
      if (it != Lines.end()) Lines.erase(it);
    } else if (it != Lines.end()) {
      it->second = value;
    } else {
      Lines.emplace_back(name, value);
    }
  }
}

std::string TSetupInformation::Entry(const TLines& Lines, int i) {
  std::string key = std::to_string(i);
  for (const auto& line : Lines)
    if (SameKey(line.first, key)) return line.second;
  return std::string();
}

void TSetupInformation::ReadGeneral() {
  const std::string g = SetupMsg::General;
  const std::string missing = SetupMsg::Missing;
  Title = ReadString(g, "Title", missing);
  Executable = ReadString(g, "Executable", missing);
  ReadMe = ReadString(g, "ReadMe", missing);
  License = ReadString(g, "License", missing);
  Directory = ReadString(g, "Directory", missing);
  NewDirectory = ReadString(g, "NewDirectory", missing);
  StartMenu = ReadString(g, "StartMenu", missing);
  NewMenu = ReadString(g, "NewMenu", missing);
  TotalSize = TextToFloat(ReadString(g, "TotalSize", SetupMsg::MissingSize));
  Route = ReadString(g, "Route", missing);
  Run = ReadString(g, "Run", missing);
  RunDescription = ReadString(g, "Run Description", missing);

  bool valid = TotalSize != -1;
  for (const std::string* s : {&Title, &Executable, &ReadMe, &License, &Directory, &NewDirectory,
                               &StartMenu, &NewMenu, &Route, &Run, &RunDescription})
    if (*s == missing) valid = false;
  // The title names the Uninstall key: empty or with "\" it would address another key.
  if (Title.empty() || Title.find('\\') != std::string::npos) valid = false;
  // Notes and licence are read from the setup folder: plain names only (empty means no page).
  for (const std::string* s : {&ReadMe, &License})
    if (!s->empty() && !IsPlainFileName(*s)) valid = false;
  if (!valid) RaiseSectionError(SetupMsg::General);
}

void TSetupInformation::ReadFiles() {
  ReadAsSection(SetupMsg::Files, [this] {
    TLines lines;
    ReadSection(SetupMsg::Files, lines);
    if (lines.empty()) RaiseSectionError(SetupMsg::Files);
    for (int i = 1; i <= static_cast<int>(lines.size()); ++i) {
      std::string value = Entry(lines, i);
      if (value.empty()) RaiseSectionError(SetupMsg::Files);
      std::optional<std::string> rest = value;
      TProgramItem item;
      item.Index = i;
      item.SourceName = RequiredField(rest, SetupMsg::Files);
      item.DestName = RequiredField(rest, SetupMsg::Files);
      item.Size = StrToInt(Trim(RequiredField(rest, SetupMsg::Files)));
      item.DestDir = RequiredField(rest, SetupMsg::Files);
      // Names are used inside the setup and temporary folders: never a path.
      if (!IsPlainFileName(item.SourceName) || !IsPlainFileName(item.DestName))
        RaiseSectionError(SetupMsg::Files);
      Files.push_back(item);
    }
  });
}

void TSetupInformation::ReadIcons() {
  ReadAsSection(SetupMsg::Icons, [this] {
    TLines lines;
    ReadSection(SetupMsg::Icons, lines);
    // The shortcut step starts from the first entry: without one the installation would stop
    // there, after the files were copied and before the log is written.
    if (lines.empty()) RaiseSectionError(SetupMsg::Icons);
    for (int i = 1; i <= static_cast<int>(lines.size()); ++i) {
      std::string value = Entry(lines, i);
      if (value.empty()) RaiseSectionError(SetupMsg::Icons);
      std::optional<std::string> rest = value;
      TIconItem item;
      item.Name = RequiredField(rest, SetupMsg::Icons);
      item.Folder = RequiredField(rest, SetupMsg::Icons);
      item.Target = RequiredField(rest, SetupMsg::Icons);
      if (!NextField(rest, item.Arguments)) item.Arguments.clear();
      Icons.push_back(item);
    }
  });
}

void TSetupInformation::ReadDirectories() {
  ReadAsSection(SetupMsg::Directories, [this] {
    TLines lines;
    ReadSection(SetupMsg::Directories, lines);
    for (int i = 1; i <= static_cast<int>(lines.size()); ++i) {
      std::string value = Entry(lines, i);
      if (value.empty()) RaiseSectionError(SetupMsg::Directories);
      Directories.push_back(value);
    }
  });
}

void TSetupInformation::ReadRegistry() {
  ReadAsSection(SetupMsg::Registry, [this] {
    TLines lines;
    ReadSection(SetupMsg::Registry, lines);
    for (int i = 1; i <= static_cast<int>(lines.size()); ++i) {
      std::string value = Entry(lines, i);
      if (value.empty()) RaiseSectionError(SetupMsg::Registry);
      std::optional<std::string> rest = value;
      TRegistryItem item;
      item.Root = RequiredField(rest, SetupMsg::Registry);
      item.Path = RequiredField(rest, SetupMsg::Registry);
      item.Value = RequiredField(rest, SetupMsg::Registry);
      RegistryItems.push_back(item);
    }
  });
}

#include "setup_info.h"
#include <windows.h>
#include <cmath>
#include "install_engine.h"
#include "rtlconsts.h"
#include "setup_checks.h"
#include "setup_msgs.h"
#include "sysutils.h"
#include <algorithm>
#include <cstring>

namespace {

[[noreturn]] void RaiseSectionError(const char* section) {
  throw EInvalidIni(Format(SetupMsg::SectionError, section));
}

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

// One section of the description, read once through the profile reader, which has dropped the
// comment lines and the blanks around keys and values, and gives only the first section of a
// name. Keys are then found through one index instead of a search of the file for each key.
class TProfileSection {
public:
  TProfileSection(const std::string& file, const char* section) {
    // The section is at most as long as the file; a file read as another encoding may differ.
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    size_t size = GetFileAttributesExA(file.c_str(), GetFileExInfoStandard, &data) ? data.nFileSizeLow : 0;
    std::vector<char> buf(size + 64);
    DWORD n;
    for (;;) {
      n = GetPrivateProfileSectionA(section, buf.data(), static_cast<DWORD>(buf.size()), file.c_str());
      if (n + 2 < buf.size()) break;  // a cut section comes back two short of the buffer
      buf.resize(buf.size() * 2);
    }
    for (const char* p = buf.data(); p < buf.data() + n && *p;) {
      size_t len = std::strlen(p);
      const char* eq = static_cast<const char*>(std::memchr(p, '=', len));
      TLine line;
      line.Key.assign(p, eq ? eq - p : len);
      if (eq) line.Value.emplace(eq + 1, p + len);
      first_.emplace(LowerCase(line.Key), lines_.size());
      lines_.push_back(std::move(line));
      p += len + 1;
    }
  }

  // The value of Key as the profile reader gives it: the first line of that key (only ASCII
  // letters compared without regard to case), without one pair of enclosing quotation marks;
  // Default when there is no such line or it has no "=".
  std::string Value(const std::string& key, const std::string& def) const {
    auto it = first_.find(LowerCase(key));
    if (it == first_.end() || !lines_[it->second].Value) return def;
    const std::string& v = *lines_[it->second].Value;
    if (v.size() >= 2 && (v[0] == '"' || v[0] == '\'') && v.back() == v[0]) return v.substr(1, v.size() - 2);
    return v;
  }

  // The key names as the reader lists them: the keys of lines with "=", in file order. A line
  // without a key ("=x") is left out: the reader's list would end there, losing the rest.
  template <typename F>
  void ForEachKey(F f) const {
    for (const TLine& line : lines_)
      if (line.Value && !line.Key.empty()) f(line.Key);
  }

private:
  struct TLine {
    std::string Key;
    std::optional<std::string> Value;  // none for a line without "="
  };
  std::vector<TLine> lines_;
  std::unordered_map<std::string, size_t> first_;  // key in ASCII small letters -> its first line
};

// "TotalSize": a number, finite (an overflow is no size either).
long double SizeValue(const std::string& text) {
  long double value = TextToFloat(text);
  if (!std::isfinite(value)) throw EConvertError(Format(RtlText::InvalidFloat, text.c_str()));
  return value;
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

TSetupInformation::TSetupInformation(const std::string& FileName) : IniFile(FileName) {
  struct Release {
    std::string& file;
    ~Release() { file.clear(); }
  } release{IniFile};
  // Every section is checked with the folders the wizard starts with, as soon as it is read.
  TInstallOption choice;
  ReadGeneral();
  DefaultChoices(*this, choice);
  ReadAsSection(SetupMsg::General, [&] { CheckGeneral(*this, choice); });
  ReadFiles();
  ReadAsSection(SetupMsg::Files, [&] { CheckFiles(Files, choice); });
  ReadIcons();
  ReadAsSection(SetupMsg::Icons, [&] { CheckIcons(Icons, choice); });
  ReadDirectories();
  ReadAsSection(SetupMsg::Directories, [&] { CheckDirectories(Directories, choice); });
  ReadRegistry();
  ReadAsSection(SetupMsg::Registry, [&] { CheckRegistry(RegistryItems); });
}

void TSetupInformation::ReadSection(const std::string& Section, TLines& Lines) const {
  TProfileSection profile(IniFile, Section.c_str());
  Lines = TLines();
  // As a string list's Values[key] := value: a key seen again replaces its line's value, an
  // empty value removes the line (marked here, dropped at the end).
  std::vector<bool> removed;
  profile.ForEachKey([&](const std::string& key) {
    std::string value = profile.Value(key, "");
    std::string k = AnsiLowerCase(key);
    auto it = Lines.Index.find(k);
    if (value.empty()) {
      if (it != Lines.Index.end()) {
        removed[it->second] = true;
        Lines.Index.erase(it);
      }
    } else if (it != Lines.Index.end()) {
      Lines.Items[it->second].second = value;
    } else {
      Lines.Index.emplace(k, Lines.Items.size());
      Lines.Items.emplace_back(key, value);
      removed.push_back(false);
    }
  });
  if (std::find(removed.begin(), removed.end(), true) == removed.end()) return;
  TLines kept;
  for (size_t i = 0; i < Lines.Items.size(); ++i)
    if (!removed[i]) {
      kept.Index.emplace(AnsiLowerCase(Lines.Items[i].first), kept.Items.size());
      kept.Items.push_back(std::move(Lines.Items[i]));
    }
  Lines = std::move(kept);
}

std::string TSetupInformation::Entry(const TLines& Lines, int i) {
  auto it = Lines.Index.find(std::to_string(i));
  return it == Lines.Index.end() ? std::string() : Lines.Items[it->second].second;
}

void TSetupInformation::ReadGeneral() {
  TProfileSection g(IniFile, SetupMsg::General);
  const std::string missing = SetupMsg::Missing;
  Title = g.Value(SetupMsg::KeyTitle, missing);
  Executable = g.Value(SetupMsg::KeyExecutable, missing);
  ReadMe = g.Value(SetupMsg::KeyReadMe, missing);
  License = g.Value(SetupMsg::KeyLicense, missing);
  Directory = g.Value(SetupMsg::KeyDirectory, missing);
  NewDirectory = g.Value(SetupMsg::KeyNewDirectory, missing);
  StartMenu = g.Value(SetupMsg::KeyStartMenu, missing);
  NewMenu = g.Value(SetupMsg::KeyNewMenu, missing);
  TotalSize = SizeValue(g.Value(SetupMsg::KeyTotalSize, SetupMsg::MissingSize));
  Route = g.Value(SetupMsg::KeyRoute, missing);
  Run = g.Value(SetupMsg::KeyRun, missing);
  RunDescription = g.Value(SetupMsg::KeyRunDescription, missing);

  bool valid = TotalSize != -1;
  for (const std::string* s : {&Title, &Executable, &ReadMe, &License, &Directory, &NewDirectory,
                               &StartMenu, &NewMenu, &Route, &Run, &RunDescription})
    if (*s == missing) valid = false;
  if (!valid) RaiseSectionError(SetupMsg::General);
}

void TSetupInformation::ReadFiles() {
  ReadAsSection(SetupMsg::Files, [this] {
    TLines lines;
    ReadSection(SetupMsg::Files, lines);
    for (int i = 1; i <= lines.Count(); ++i) {
      std::string value = Entry(lines, i);
      if (value.empty()) RaiseSectionError(SetupMsg::Files);
      std::optional<std::string> rest = value;
      TProgramItem item;
      item.Index = i;
      item.SourceName = RequiredField(rest, SetupMsg::Files);
      item.DestName = RequiredField(rest, SetupMsg::Files);
      item.Size = StrToInt(Trim(RequiredField(rest, SetupMsg::Files)));
      item.DestDir = RequiredField(rest, SetupMsg::Files);
      Files.push_back(std::move(item));
    }
  });
}

void TSetupInformation::ReadIcons() {
  ReadAsSection(SetupMsg::Icons, [this] {
    TLines lines;
    ReadSection(SetupMsg::Icons, lines);
    for (int i = 1; i <= lines.Count(); ++i) {
      std::string value = Entry(lines, i);
      if (value.empty()) RaiseSectionError(SetupMsg::Icons);
      std::optional<std::string> rest = value;
      TIconItem item;
      item.Name = RequiredField(rest, SetupMsg::Icons);
      item.Folder = RequiredField(rest, SetupMsg::Icons);
      item.Target = RequiredField(rest, SetupMsg::Icons);
      if (!NextField(rest, item.Arguments)) item.Arguments.clear();
      Icons.push_back(std::move(item));
    }
  });
}

void TSetupInformation::ReadDirectories() {
  ReadAsSection(SetupMsg::Directories, [this] {
    TLines lines;
    ReadSection(SetupMsg::Directories, lines);
    for (int i = 1; i <= lines.Count(); ++i) {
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
    for (int i = 1; i <= lines.Count(); ++i) {
      std::string value = Entry(lines, i);
      if (value.empty()) RaiseSectionError(SetupMsg::Registry);
      std::optional<std::string> rest = value;
      TRegistryItem item;
      item.Root = RequiredField(rest, SetupMsg::Registry);
      item.Path = RequiredField(rest, SetupMsg::Registry);
      item.Value = RequiredField(rest, SetupMsg::Registry);
      RegistryItems.push_back(std::move(item));
    }
  });
}

#include "setup_info.h"
#include <windows.h>
#include <cmath>
#include "ini_text.h"
#include "install_engine.h"
#include "rtlconsts.h"
#include "setup_checks.h"
#include "setup_msgs.h"
#include "sysutils.h"
#include <algorithm>
#include <charconv>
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

std::string RequiredField(std::optional<std::string_view>& rest, const char* section) {
  std::string_view field;
  if (!NextField(rest, field)) RaiseSectionError(section);
  return std::string(field);
}

// "TotalSize": a number, finite (an overflow is no size either).
long double SizeValue(const std::string& text) {
  long double value = TextToFloat(text);
  if (!std::isfinite(value)) throw EConvertError(Format(RtlText::InvalidFloat, text.c_str()));
  return value;
}

}  // namespace

bool NextField(std::optional<std::string_view>& Rest, std::string_view& Field) {
  if (!Rest) return false;
  size_t comma = Rest->find(',');
  if (comma == std::string_view::npos) {
    Field = *Rest;
    Rest.reset();
    return true;
  }
  Field = Rest->substr(0, comma);
  // The rest after the comma without blanks (code 32 and below) at either end.
  size_t b = comma + 1, e = Rest->size();
  while (b < e && static_cast<unsigned char>((*Rest)[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>((*Rest)[e - 1]) <= ' ') --e;
  Rest = Rest->substr(b, e - b);
  return true;
}

bool NextField(std::optional<std::string>& Rest, std::string& Field) {
  if (!Rest) return false;
  std::optional<std::string_view> rest = std::string_view(*Rest);
  std::string_view field;
  NextField(rest, field);
  Field = std::string(field);
  if (rest) Rest = std::string(*rest);
  else Rest.reset();
  return true;
}

TSetupInformation::TSetupInformation(const std::string& FileName) : IniFile(FileName) {
  TIniText text(FileName, {SetupMsg::General, SetupMsg::Files, SetupMsg::Icons, SetupMsg::Directories,
                           SetupMsg::Registry});
  Text = &text;
  struct Release {
    TSetupInformation& info;
    ~Release() {
      info.IniFile.clear();
      info.Text = nullptr;
    }
  } release{*this};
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
  const TIniSection& profile = Text->Section(Section.c_str());
  Lines = TLines();
  bool plain = true;
  profile.ForEachLine([&](const TIniSection::TLine& line) {
    for (char c : line.Key)
      if (static_cast<unsigned char>(c) >= 0x80) plain = false;
  });
  if (plain) {
    // Every listing of a key reads the same value (its first line's), so a key gives one line
    // exactly when its first line has a value that is not empty.
    Lines.Plain = &profile;
    profile.ForEachLine([&](const TIniSection::TLine& line) {
      if (!line.First || line.Key.empty() || !line.HasValue) return;
      std::string_view value = TIniSection::Unquoted(line.Value);
      if (!value.empty()) Lines.Counted.emplace_back(line.Key, value);
    });
    Lines.N = static_cast<int>(Lines.Counted.size());
    return;
  }
  // As a string list's Values[key] := value: a key seen again replaces its line's value, an
  // empty value removes the line (marked here, dropped at the end).
  std::vector<bool> removed;
  profile.ForEachKey([&](std::string_view key) {
    std::string_view value;
    profile.Find(key, value);
    std::string k = AnsiLowerCase(std::string(key));
    auto it = Lines.Index.find(k);
    if (value.empty()) {
      if (it != Lines.Index.end()) {
        removed[it->second] = true;
        Lines.Index.erase(it);
      }
    } else if (it != Lines.Index.end()) {
      Lines.Items[it->second].second = value;
    } else {
      Lines.Index.emplace(std::move(k), Lines.Items.size());
      Lines.Items.emplace_back(key, value);
      removed.push_back(false);
    }
  });
  TLines kept;
  for (size_t i = 0; i < Lines.Items.size(); ++i)
    if (!removed[i]) {
      kept.Index.emplace(AnsiLowerCase(std::string(Lines.Items[i].first)), kept.Items.size());
      kept.Items.push_back(Lines.Items[i]);
    }
  kept.N = static_cast<int>(kept.Items.size());
  Lines = std::move(kept);
}

std::string_view TSetupInformation::Entry(const TLines& Lines, int i) {
  char key[16];
  std::string_view k(key, static_cast<size_t>(std::to_chars(key, key + sizeof key, i).ptr - key));
  std::string_view value;
  // Written in key order, entry i is the i-th line that counts.
  if (Lines.Plain && i >= 1 && i <= Lines.N && Lines.Counted[i - 1].first == k) return Lines.Counted[i - 1].second;
  if (Lines.Plain) return Lines.Plain->Find(k, value) ? value : std::string_view();
  auto it = Lines.Index.find(std::string(k));
  return it == Lines.Index.end() ? std::string_view() : Lines.Items[it->second].second;
}

void TSetupInformation::ReadGeneral() {
  const TIniSection& g = Text->Section(SetupMsg::General);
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
    Files.reserve(lines.Count());
    for (int i = 1; i <= lines.Count(); ++i) {
      std::string_view value = Entry(lines, i);
      if (value.empty()) RaiseSectionError(SetupMsg::Files);
      std::optional<std::string_view> rest = value;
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
      std::string_view value = Entry(lines, i);
      if (value.empty()) RaiseSectionError(SetupMsg::Icons);
      std::optional<std::string_view> rest = value;
      TIconItem item;
      item.Name = RequiredField(rest, SetupMsg::Icons);
      item.Folder = RequiredField(rest, SetupMsg::Icons);
      item.Target = RequiredField(rest, SetupMsg::Icons);
      std::string_view arguments;
      if (NextField(rest, arguments)) item.Arguments = std::string(arguments);
      Icons.push_back(std::move(item));
    }
  });
}

void TSetupInformation::ReadDirectories() {
  ReadAsSection(SetupMsg::Directories, [this] {
    TLines lines;
    ReadSection(SetupMsg::Directories, lines);
    for (int i = 1; i <= lines.Count(); ++i) {
      std::string_view value = Entry(lines, i);
      if (value.empty()) RaiseSectionError(SetupMsg::Directories);
      Directories.emplace_back(value);
    }
  });
}

void TSetupInformation::ReadRegistry() {
  ReadAsSection(SetupMsg::Registry, [this] {
    TLines lines;
    ReadSection(SetupMsg::Registry, lines);
    for (int i = 1; i <= lines.Count(); ++i) {
      std::string_view value = Entry(lines, i);
      if (value.empty()) RaiseSectionError(SetupMsg::Registry);
      std::optional<std::string_view> rest = value;
      TRegistryItem item;
      item.Root = RequiredField(rest, SetupMsg::Registry);
      item.Path = RequiredField(rest, SetupMsg::Registry);
      item.Value = RequiredField(rest, SetupMsg::Registry);
      RegistryItems.push_back(std::move(item));
    }
  });
}

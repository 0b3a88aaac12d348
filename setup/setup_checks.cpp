#include "setup_checks.h"
#include <windows.h>
#include <algorithm>
#include <array>
#include <string_view>
#include <unordered_map>
#include "app_com.h"
#include "copy_utl.h"
#include "install_engine.h"
#include "path_tokens.h"
#include "reg_utl.h"
#include "setup_msgs.h"
#include "sys_folders.h"

namespace {

// The registry's limit for one key name; Wine's ANSI registry calls also convert the whole key
// path through a MAX_PATH buffer and fail beyond it.
constexpr size_t MaxKeyName = 255;
constexpr size_t MaxKeyPath = MAX_PATH;
constexpr size_t MaxFileName = 255;

[[noreturn]] void Refuse(const char* section) { throw EInvalidIni(Format(SetupMsg::SectionError, section)); }

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

bool IsReservedDeviceName(const std::string& name) {
  // The system takes the part before the first dot, without trailing blanks, for the device.
  size_t n = std::min(name.find('.'), name.size());
  while (n > 0 && name[n - 1] == ' ') --n;
  auto is = [&](const char* device, size_t length) {
    if (n < length) return false;
    for (size_t i = 0; i < length; ++i)
      if ((name[i] >= 'a' && name[i] <= 'z' ? name[i] - 'a' + 'A' : name[i]) != device[i]) return false;
    return true;
  };
  if (n == 3) return is("CON", 3) || is("PRN", 3) || is("AUX", 3) || is("NUL", 3);
  if (n == 4) return (is("COM", 3) || is("LPT", 3)) && name[3] >= '1' && name[3] <= '9';
  return (n == 6 && is("CONIN$", 6)) || (n == 7 && is("CONOUT$", 7));
}

// What ExpandTokens gives for a folder whose replaced text is Replaced: empty for "" and "\".
bool ExpandsToNothing(const std::string& replaced) { return replaced.empty() || replaced == "\\"; }

// The folder part of paths written as Folder + "\" + a name, expanded once per distinct folder:
// the collapsed expansion ending in "\", or empty when the folder is refused.
class TFolderPrefixes {
public:
  explicit TFolderPrefixes(TInstallOption& choice) : choice_(choice) {}
  const std::string& Of(const std::string& folder) {
    // Entries of one folder tend to follow each other.
    if (last_ && *last_ == folder) return *lastPrefix_;
    auto it = prefixes_.find(folder);
    if (it != prefixes_.end()) {
      last_ = &it->first;
      lastPrefix_ = &it->second;
      return it->second;
    }
    std::string replaced = ReplaceTokens(folder, &choice_);
    std::string prefix;
    if (!ExpandsToNothing(replaced)) {
      prefix = CollapseDoubleBackslash(replaced + "\\");
      if (!IsContainedPath(prefix)) prefix.clear();
    }
    it = prefixes_.emplace(folder, prefix).first;
    last_ = &it->first;
    lastPrefix_ = &it->second;
    return it->second;
  }

private:
  TInstallOption& choice_;
  std::unordered_map<std::string, std::string> prefixes_;
  const std::string* last_ = nullptr;  // the folder asked for last, and its prefix
  const std::string* lastPrefix_ = nullptr;
};

// Whether Folder + "\" + Name, expanded and collapsed as the engine does, is a contained path
// ending in Shown (Name itself, or the name a shortcut is saved under).
bool IsContainedFile(TFolderPrefixes& prefixes, TInstallOption& choice, const std::string& folder,
                     const std::string& name, const std::string& shown, bool link) {
  const std::string& prefix = prefixes.Of(folder);
  if (prefix.empty()) return false;
  if (name.find('%') == std::string::npos) return prefix.size() + shown.size() < MAX_PATH;
  // A name that holds a token may take part in the expansion: expand the whole path.
  std::string path = ExpandTokens(folder + "\\" + name, &choice);
  if (link) path = ChangeFileExt(path, SetupMsg::LinkExtension);
  path = CollapseDoubleBackslash(path);
  return IsContainedPath(path) && ExtractFileName(path) == shown;
}

// The key part of a registry path as the registry writer takes it: the last segment, after one
// trailing "\" is dropped, names the value.
std::string WrittenKey(const std::string& path) {
  return StripTrailingBackslash(ExtractFilePath(StripTrailingBackslash(path)));
}
// ... and as the uninstall log names it.
std::string LoggedKey(const std::string& path) { return StripTrailingBackslash(ExtractFilePath(path)); }

}  // namespace

bool IsPlainFileName(const std::string& Name) {
  static const auto invalid = [] {
    std::array<bool, 256> table = {};
    for (int c = 0; c < 32; ++c) table[c] = true;
    for (unsigned char c : std::string_view("\\/:*?\"<>|")) table[c] = true;
    return table;
  }();
  if (Name.empty() || Name.size() > MaxFileName) return false;
  bool onlyDotsAndBlanks = true;
  for (char c : Name) {
    if (invalid[static_cast<unsigned char>(c)]) return false;
    if (c != '.' && c != ' ') onlyDotsAndBlanks = false;
  }
  return !onlyDotsAndBlanks && !IsReservedDeviceName(Name);
}

bool IsContainedPath(const std::string& Path) {
  if (Path.empty() || Path.size() >= MAX_PATH) return false;
  size_t i = 0;
  if (Path.size() >= 2 && Path[0] == '\\' && Path[1] == '\\') i = 2;  // a share: server and share are names
  else if (Path.size() >= 2 && Path[1] == ':' && IsCharAlphaA(Path[0])) i = 2;
  while (i < Path.size()) {
    size_t end = i;
    while (end < Path.size() && !IsSeparator(Path[end])) ++end;
    if (end > i && !IsPlainFileName(Path.substr(i, end - i))) return false;
    i = end + 1;
  }
  return true;
}

bool IsKeyBelowRoot(const std::string& Key) {
  std::string key = !Key.empty() && Key[0] == '\\' ? Key.substr(1) : Key;
  if (key.empty() || key.size() > MaxKeyPath || key.find_first_not_of('\\') == std::string::npos) return false;
  size_t start = 0;
  for (;;) {
    size_t end = key.find('\\', start);
    if ((end == std::string::npos ? key.size() : end) - start > MaxKeyName) return false;
    if (end == std::string::npos) return true;
    start = end + 1;
  }
}

void DefaultChoices(const TSetupInformation& Info, TInstallOption& Choice) {
  Choice.StartMenu = ExpandTokens(Info.StartMenu, &Choice);
  Choice.NewMenu = ExpandTokens(Info.NewMenu, &Choice);
  Choice.Directory = ExpandTokens(Info.Directory, &Choice);
  Choice.NewDirectory = Info.NewDirectory;
}

void CheckGeneral(const TSetupInformation& Info, TInstallOption& Choice) {
  // The title names the Uninstall key: empty or with "\" it would address another key.
  if (Info.Title.empty() || Info.Title.find('\\') != std::string::npos ||
      !IsKeyBelowRoot(SetupMsg::UninstallKey + Info.Title))
    Refuse(SetupMsg::General);
  // Notes and licence are read from the setup folder: plain names only (empty means no page).
  for (const std::string* s : {&Info.ReadMe, &Info.License})
    if (!s->empty() && !IsPlainFileName(*s)) Refuse(SetupMsg::General);
  // The program folder holds the uninstall log.
  std::string log =
      CollapseDoubleBackslash(Choice.Directory + "\\" + Choice.NewDirectory + "\\" + SetupMsg::LogName);
  if (!IsContainedPath(log)) Refuse(SetupMsg::General);
}

void CheckFiles(const std::vector<TProgramItem>& Files, TInstallOption& Choice) {
  // The copy step starts from the first entry, and its name names the App Paths key.
  if (Files.empty() || !IsKeyBelowRoot(SetupMsg::AppPathsKey + Files[0].DestName)) Refuse(SetupMsg::Files);
  const size_t sourceDir = GetApplicationDir().size() + 1;
  // The temporary copy lies in this run's folder, whose name is not known before the run.
  const size_t tempDir = GetTempDir().size() + 1 + Format(SetupMsg::RunTempFolder, 0xFFFFFFFFul, 999u).size() + 1;
  TFolderPrefixes prefixes(Choice);
  for (const TProgramItem& item : Files) {
    if (!IsPlainFileName(item.SourceName) || sourceDir + item.SourceName.size() >= MAX_PATH ||
        !IsPlainFileName(item.DestName) || tempDir + item.DestName.size() >= MAX_PATH ||
        !IsContainedFile(prefixes, Choice, item.DestDir, item.DestName, item.DestName, false))
      Refuse(SetupMsg::Files);
  }
}

void CheckIcons(const std::vector<TIconItem>& Icons, TInstallOption& Choice) {
  // The shortcut step starts from the first entry: without one the installation would stop
  // there, after the files were copied and before the log is written.
  if (Icons.empty()) Refuse(SetupMsg::Icons);
  TFolderPrefixes prefixes(Choice);
  for (const TIconItem& icon : Icons) {
    if (!IsPlainFileName(icon.Name)) Refuse(SetupMsg::Icons);
    std::string link = ChangeFileExt(icon.Name, SetupMsg::LinkExtension);
    if (!IsPlainFileName(link) || !IsContainedFile(prefixes, Choice, icon.Folder, icon.Name, link, true))
      Refuse(SetupMsg::Icons);
  }
}

void CheckDirectories(const std::vector<std::string>& Directories, TInstallOption& Choice) {
  std::unordered_map<std::string, bool> checked;
  for (const std::string& entry : Directories) {
    auto it = checked.find(entry);
    if (it == checked.end()) {
      std::string path = CollapseDoubleBackslash(ExpandTokens(entry, &Choice));
      it = checked.emplace(entry, IsContainedPath(path)).first;
    }
    if (!it->second) Refuse(SetupMsg::Directories);
  }
}

void CheckRegistry(const std::vector<TRegistryItem>& Items) {
  for (const TRegistryItem& item : Items)
    if (RootKeyFromName(item.Root) == NoRootKey() || !IsKeyBelowRoot(WrittenKey(item.Path)) ||
        !IsKeyBelowRoot(LoggedKey(item.Path)))
      Refuse(SetupMsg::Registry);
}

void CheckDescription(const TSetupInformation& Info, TInstallOption& Choice) {
  CheckGeneral(Info, Choice);
  CheckFiles(Info.Files, Choice);
  CheckIcons(Info.Icons, Choice);
  CheckDirectories(Info.Directories, Choice);
  CheckRegistry(Info.RegistryItems);
}

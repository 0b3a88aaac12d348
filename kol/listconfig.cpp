#include "listconfig.h"
#include <vector>
#include "dialogs.h"

namespace {
const char kActive[] = "Active";
const char kFrequency[] = "Frequency";
const char kGlobalOption[] = "GlobalOption";
const char kRotation[] = "Rotation";
const char kChangeOnDate[] = "ChangeOnDate";
const char kFileName[] = "FileName";
const char kLastWallpaper[] = "LastWallpaper";
const char kTrue[] = "True";
const char kFalse[] = "False";

// "True" exactly (case counts) or empty.
bool FlagOf(const std::string& text) { return text == kTrue || text.empty(); }
const char* FlagText(bool value) { return value ? kTrue : kFalse; }
}  // namespace

std::function<TDateTime()> TListConfig::Today = [] { return Date(); };

std::string TListConfig::KeyName(const std::string& listFile) {
  std::string name = ExtractFileName(listFile).substr(0, 20);
  return name.size() > 4 ? name.substr(0, name.size() - 4) : std::string();
}

TListConfig::TListConfig(const std::string& listFile, TListType listType)
    : TFileListManager(listFile, listType) {
  Registry = new TRegistry;
  Registry->SetRootKey(HKEY_CURRENT_USER);
  // When the key can be neither opened nor created, reads give the defaults.
  Registry->OpenKey(SettingsKeyRoot + KeyName(listFile), true);
}

TListConfig::~TListConfig() { delete Registry; }

void TListConfig::AfterConstruction() {
  try {
    LoadSettings();
  } catch (const Exception& e) {
    // The main window relies on every list object existing, so report and keep the defaults.
    ShowException(e.Message);
  }
}

void TListConfig::TSettingErrors::Raise() const {
  if (messages.empty()) return;
  std::string text = messages[0];
  for (size_t i = 1; i < messages.size(); ++i) text += "\r\n" + messages[i];
  throw ERegistryException(text);
}

std::string TListConfig::ReadValue(const std::string& name, const std::string& def, TSettingErrors& errors) {
  if (!Registry->ValueExists(name)) return def;
  try {
    return Registry->ReadString(name);
  } catch (const ERegistryException& e) {
    // A value of another type costs only itself: it reads as missing, and is reported.
    errors.messages.push_back(e.Message);
    return def;
  }
}

std::string TListConfig::ReadSetting(const std::string& name, const std::string& def, TSettingErrors& errors) {
  return ReadValue(name, def, errors).substr(0, 10);
}

void TListConfig::ReadSettings(TSettingErrors& errors) {
  std::string active = ReadSetting(kActive, kTrue, errors);
  std::string frequency = ReadSetting(kFrequency, "", errors);
  std::string global = ReadSetting(kGlobalOption, kTrue, errors);
  std::string rotation = ReadSetting(kRotation, "0", errors);
  ReadValue(kChangeOnDate, "", errors);  // read by the change runner, not here

  Active = FlagOf(active);
  GlobalOption = FlagOf(global);
  int f;
  if (TryStrToInt(frequency, f)) {
    Frequency = f;
    SavedFrequency = f;
  } else {
    Frequency = 0;
    SavedFrequency = 1;  // so the next save writes a "ChangeOnDate"
  }
  Rotation = StrToIntDef(rotation, 0);
}

void TListConfig::LoadSettings() {
  TSettingErrors errors;
  ReadSettings(errors);
  errors.Raise();
}

void TListConfig::SaveSettings() {
  Registry->WriteString(kActive, FlagText(Active));
  Registry->WriteString(kGlobalOption, FlagText(GlobalOption));
  Registry->WriteString(kRotation, IntToStr(Rotation));
  Registry->WriteString(kFrequency, IntToStr(Frequency));
  WriteCurrentFile(ReadCurrentFile());  // a missing "FileName" becomes an empty one
  if (Frequency != SavedFrequency) {
    Registry->WriteString(kChangeOnDate, DateToStr(Today() + Frequency));
    SavedFrequency = Frequency;
  }
}

std::string TListConfig::ReadCurrentFile() { return Registry->ReadString(kFileName); }

void TListConfig::WriteCurrentFile(const std::string& s) { Registry->WriteString(kFileName, s); }

void TListConfig::SelectNext() {
  if (GetCount() >= 2) {
    if (Rotation == roRandom)
      SelectRandom();
    else if (Rotation == roSequential)
      SelectSequential();
  }
  if (GetCount() == 0)
    WriteCurrentFile("");
  else if (GetCount() == 1)
    WriteCurrentFile(Items->Strings(0));
}

void TListConfig::SelectRandom() {
  Randomize();
  std::string current = ReadCurrentFile();
  // Exact comparison: an entry differing only in letter case counts as another file.
  std::vector<int> others;
  for (int i = 0; i < GetCount(); ++i)
    if (Items->Strings(i) != current) others.push_back(i);
  if (others.empty()) return;
  WriteCurrentFile(Items->Strings(others[Random(static_cast<int>(others.size()))]));
}

void TListConfig::SelectSequential() {
  std::string current = ReadCurrentFile();
  int next = 0;
  for (int i = 0; i < GetCount(); ++i) {
    if (AnsiCompareText(Items->Strings(i), current) == 0) {
      next = i + 1 < GetCount() ? i + 1 : 0;
      break;
    }
  }
  WriteCurrentFile(Items->Strings(next));
}

void TWallPaperConfig::LoadSettings() {
  TSettingErrors errors;
  ReadSettings(errors);
  LastWallpaper = ReadValue(kLastWallpaper, "", errors);
  errors.Raise();
}

void TWallPaperConfig::SaveSettings() {
  TListConfig::SaveSettings();
  Registry->WriteString(kLastWallpaper, LastWallpaper);
}

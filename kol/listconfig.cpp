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

std::string TListConfig::ReadSetting(const std::string& name, const std::string& def) {
  if (!Registry->ValueExists(name)) return def;
  return Registry->ReadString(name).substr(0, 10);
}

void TListConfig::LoadSettings() {
  // Everything is read before anything is set, so a failing read changes no field.
  std::string active = ReadSetting(kActive, kTrue);
  std::string frequency = ReadSetting(kFrequency, "");
  std::string global = ReadSetting(kGlobalOption, kTrue);
  std::string rotation = ReadSetting(kRotation, "0");
  Registry->ReadString(kChangeOnDate);  // read by the change runner, not here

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
  TListConfig::LoadSettings();
  LastWallpaper = Registry->ReadString(kLastWallpaper);
}

void TWallPaperConfig::SaveSettings() {
  TListConfig::SaveSettings();
  Registry->WriteString(kLastWallpaper, LastWallpaper);
}

// Stand-in change runner.
//
//   Quillet.exe /CHANGE
//
// works on the ten list files in its own directory and their registry settings: every list
// that is active, holds entries and is due (frequency 0, or "ChangeOnDate" missing, unreadable
// or not after today) moves on to its next file and puts it into effect; its "ChangeOnDate"
// becomes today plus its frequency, and its list file and settings are written back. A list
// whose file was not read whole (cut short by a NUL) is left as it is and counts as a
// failure. Messages go to stderr, never into a box that nobody would answer.
// Exit code 1 after any failure; any other command line: usage, exit code 2.
#include <windows.h>
#include <cstdio>
#include <memory>
#include <vector>
#include "app_com.h"
#include "listcatalogue.h"
#include "msgbox.h"
#include "registry.h"
#include "rtlconsts.h"
#include "sysutils.h"

namespace {
constexpr const char Usage[] = "Usage: Quillet.exe /CHANGE\n";

// The list's own settings key, for the schedule the configuration program leaves alone.
std::unique_ptr<TRegistry> SettingsKey(const TListConfig& list) {
  std::unique_ptr<TRegistry> reg(new TRegistry);
  reg->OpenKey(SettingsKeyRoot + TListConfig::KeyName(list.GetListFile()), true);
  return reg;
}

bool Due(TListConfig& list, TRegistry& settings, TDateTime today) {
  if (list.GetFrequency() == 0) return true;
  TDateTime next;
  if (settings.GetDataType("ChangeOnDate") != rdString) return true;
  return !TryStrToDate(settings.ReadString("ChangeOnDate"), next) || next <= today;
}

int ChangeAll() {
  const std::string dir = GetApplicationDir();
  // The lists report a setting of the wrong type through the error display.
  int failures = 0;
  SetMessageBoxScript([&](const MessageBoxRequest& box) {
    std::fprintf(stderr, "%s\n", box.Text.c_str());
    ++failures;
    return IDOK;
  });
  std::vector<std::unique_ptr<TListConfig>> lists;
  for (const TListEntry& entry : ListCatalogue) lists.emplace_back(MakeList(entry, dir));

  const TDateTime today = Date();
  for (auto& list : lists) {
    try {
      std::unique_ptr<TRegistry> settings = SettingsKey(*list);
      if (!list->GetActive() || list->GetCount() == 0 || !Due(*list, *settings, today)) continue;
      // Its entries could not all be read: changing to one of them, or saving them, would
      // stand for the whole list.
      if (!list->ReadWhole())
        throw EFCreateError(Format(RtlText::FCreateError, list->GetListFile().c_str()));
      auto* wallpaper = dynamic_cast<TWallPaperChange*>(list.get());
      if (!wallpaper) list->SelectNext();  // the wallpaper list selects in its own Change
      list->Change();
      list->Save();
      list->SaveSettings();
      settings->WriteString("ChangeOnDate", DateToStr(today + list->GetFrequency()));
    } catch (const std::exception& e) {
      std::fprintf(stderr, "%s: %s\n", list->GetListFile().c_str(), e.what());
      ++failures;
    }
  }
  return failures ? 1 : 0;
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || std::string(argv[1]) != "/CHANGE") {
    std::fputs(Usage, stderr);
    return 2;
  }
  try {
    return ChangeAll();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "%s\n", e.what());
    return 1;
  }
}

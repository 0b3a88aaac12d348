// Stand-in change runner.
//
//   Quillet.exe /CHANGE
//
// works on the ten list files in its own directory and their registry settings: every list
// that is active, holds entries and is due (frequency 0, or "ChangeOnDate" missing, unreadable
// or not after today) moves on to its next file and puts it into effect; its "ChangeOnDate"
// becomes today plus its frequency, and its list file and settings are written back. The
// wallpaper is also shown on the desktop at once. Any other command line: usage, exit code 2.
#include <windows.h>
#include <cstdio>
#include <memory>
#include <vector>
#include "app_com.h"
#include "desktopchange.h"
#include "fd_com.h"
#include "registry.h"
#include "sysutils.h"
#include "win_com.h"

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

template <class T, class... Args>
std::unique_ptr<TListConfig> Make(Args&&... args) {
  return std::unique_ptr<TListConfig>(TListConfig::Create<T>(std::forward<Args>(args)...));
}

int ChangeAll() {
  const std::string dir = GetApplicationDir();
  const std::string windows = GetWindowsDir();
  std::vector<std::unique_ptr<TListConfig>> lists;
  lists.push_back(Make<TLogoChange>(dir + "Startup.dat", "C:\\logo.sys", ltLogo));
  lists.push_back(Make<TSoundChange>(dir + "SoundShutDown.dat", ltSound, seSystemExit));
  lists.push_back(Make<TLogoChange>(dir + "Wait.dat", windows + "logow.sys", ltLogo));
  lists.push_back(Make<TLogoChange>(dir + "ShutDown.dat", windows + "logos.sys", ltLogo));
  lists.push_back(Make<TWallPaperChange>(dir + "WallPaper.dat", ltWallpaper));
  lists.push_back(Make<TSoundChange>(dir + "SoundStartUp.dat", ltSound, seSystemStart));
  lists.push_back(Make<TScreenSaverChange>(dir + "Saver.dat", ltScreenSaver));
  lists.push_back(Make<TCursorChange>(dir + "CursorArrow.dat", ltCursor, ckArrow));
  lists.push_back(Make<TCursorChange>(dir + "CursorWait.dat", ltCursor, ckWait));
  lists.push_back(Make<TCursorChange>(dir + "CursorAppStarting.dat", ltCursor, ckAppStarting));

  const TDateTime today = Date();
  int failures = 0;
  for (auto& list : lists) {
    try {
      std::unique_ptr<TRegistry> settings = SettingsKey(*list);
      if (!list->GetActive() || list->GetCount() == 0 || !Due(*list, *settings, today)) continue;
      auto* wallpaper = dynamic_cast<TWallPaperChange*>(list.get());
      if (!wallpaper) list->SelectNext();  // the wallpaper list selects in its own Change
      list->Change();
      if (wallpaper) {
        std::string shown;
        wallpaper->ReadDesktopWallpaper(shown);
        SetDesktopWallpaper(shown);
      }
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

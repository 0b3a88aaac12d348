// The list classes that put their current file into effect on the desktop: wallpaper, logo
// screens, cursors, screen saver and system sounds.
#pragma once
#include <windows.h>
#include <cstdint>
#include <string>
#include "listconfig.h"
#include "registrymanager.h"

class TWallPaperChange : public TWallPaperConfig {
public:
  TWallPaperChange(const std::string& listFile, TListType listType);

  // Takes the desktop wallpaper into LastWallpaper, selects the next file and writes it
  // (as a bitmap) into the desktop wallpaper setting; does not redraw the desktop.
  void Change() override;
  void ReadDesktopWallpaper(std::string& s);
  void SetRegistryWallpaper(const std::string& s) { WriteDesktopWallpaper(s); }
  // A JPEG (".JPG", ".JPEG" in any case) becomes "WallPaper.BMP" in the Windows directory,
  // which result then names; any other file is the result itself. The bitmap is written
  // beside the old one and renamed over it: when that fails ("Cannot create file %s"), the
  // old one stays whole.
  void PrepareWallpaperFile(const std::string& source, std::string& result);

protected:
  void WriteDesktopWallpaper(const std::string& s);
};

class TLogoChange : public TListConfig {
public:
  TLogoChange(const std::string& listFile, const std::string& logoFile, TListType listType);
  // Copies the current file over LogoFile, which ends read-only, hidden and system.
  void Change() override;
  std::string LogoFile;
};

enum TCursorKind { ckArrow, ckWait, ckAppStarting };

class TCursorChange : public TListConfig {
public:
  TCursorChange(const std::string& listFile, TListType listType, TCursorKind cursorKind);
  ~TCursorChange() override;
  // Makes the current file the system cursor of the kind and records it in the cursor
  // settings; the pointer is hidden meanwhile.
  void Change() override;
  TRegistryManager* Manager;
  int CursorKind;
  uint16_t SystemCursorId;
};

class TScreenSaverChange : public TListConfig {
public:
  TScreenSaverChange(const std::string& listFile, TListType listType);
  // Names the current file's short path as "SCRNSAVE.EXE" in "SYSTEM.INI".
  void Change() override;
};

enum TSoundEvent : uint8_t { seSystemStart, seSystemExit };

class TSoundChange : public TListConfig {
public:
  TSoundChange(const std::string& listFile, TListType listType, TSoundEvent event);
  ~TSoundChange() override;
  // Makes the current file the event's sound.
  void Change() override;
  TSoundEvent Event;
  TRegistryManager* Manager;
};

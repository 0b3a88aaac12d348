#include "desktopchange.h"
#include "fd_com.h"
#include "graphics.h"
#include "kolmsgs.h"
#include "reg_utl.h"

namespace {
constexpr const char DesktopWallpaperPath[] = "\\Control Panel\\desktop\\WallPaper";
constexpr const char WallpaperBitmapName[] = "WallPaper.BMP";
constexpr const char CursorsKey[] = "\\Control Panel\\Cursors";
constexpr const char SaverIniFile[] = "SYSTEM.INI";
constexpr const char SaverIniSection[] = "Boot";
constexpr const char SaverIniKey[] = "SCRNSAVE.EXE";

struct CursorInfo {
  const char* valueName;
  uint16_t systemId;
};
const CursorInfo Cursors[] = {{"Arrow", 32512}, {"Wait", 32514}, {"AppStarting", 32650}};

const char* SoundEventKey(TSoundEvent event) {
  return event == seSystemStart ? "\\AppEvents\\Schemes\\Apps\\.Default\\SystemStart\\.Current"
                                : "\\AppEvents\\Schemes\\Apps\\.Default\\SystemExit\\.Current";
}
}  // namespace

// ---- wallpaper ----

TWallPaperChange::TWallPaperChange(const std::string& listFile, TListType listType)
    : TWallPaperConfig(listFile, listType) {}

void TWallPaperChange::ReadDesktopWallpaper(std::string& s) {
  ReadRegistryString(KolText::CurrentUserRoot, DesktopWallpaperPath, s);
}

void TWallPaperChange::WriteDesktopWallpaper(const std::string& s) {
  WriteRegistryString(KolText::CurrentUserRoot, DesktopWallpaperPath, s);
}

void TWallPaperChange::PrepareWallpaperFile(const std::string& source, std::string& result) {
  std::string ext = UpperCase(ExtractFileExt(source));
  if (ext != ".JPEG" && ext != ".JPG") {
    result = source;
    return;
  }
  TJPEGImage jpeg;
  jpeg.LoadFromFile(source);
  // Written from the decoded rows themselves: a copy would double the largest picture's
  // memory. Replaced whole or not at all, as the desktop setting may already name it.
  std::string target = GetWindowsDir() + WallpaperBitmapName;
  jpeg.AsBitmap().SaveToFileWhole(target);
  result = target;
}

void TWallPaperChange::Change() {
  std::string previous;
  ReadDesktopWallpaper(previous);
  LastWallpaper = previous;
  SelectNext();
  std::string current, prepared;
  ReadCurrentFile(current);
  PrepareWallpaperFile(current, prepared);
  WriteDesktopWallpaper(prepared);
}

// ---- logo screens ----

TLogoChange::TLogoChange(const std::string& listFile, const std::string& logoFile, TListType listType)
    : TListConfig(listFile, listType), LogoFile(logoFile) {}

void TLogoChange::Change() {
  std::string current;
  ReadCurrentFile(current);
  WriteCurrentFile(current);
  // The outcome of these steps is not looked at: without a usable current file the old
  // logo stays, protected again.
  SetFileAttributesA(LogoFile.c_str(), FILE_ATTRIBUTE_NORMAL);
  CopyFileA(current.c_str(), LogoFile.c_str(), FALSE);
  SetFileAttributesA(LogoFile.c_str(), FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
}

// ---- cursors ----

TCursorChange::TCursorChange(const std::string& listFile, TListType listType, TCursorKind cursorKind)
    : TListConfig(listFile, listType),
      Manager(new TRegistryManager(HKEY_CURRENT_USER, CursorsKey, Cursors[cursorKind].valueName)),
      CursorKind(cursorKind),
      SystemCursorId(Cursors[cursorKind].systemId) {}

TCursorChange::~TCursorChange() { delete Manager; }

void TCursorChange::Change() {
  ShowCursor(FALSE);
  try {
    std::string current;
    ReadCurrentFile(current);
    // A file that does not load leaves the system cursor as it was.
    if (HCURSOR cursor = LoadCursorFromFileA(current.c_str())) {
      if (!SetSystemCursor(cursor, SystemCursorId)) DestroyCursor(cursor);
    }
    Manager->WriteValue(current);
  } catch (...) {
    ShowCursor(TRUE);
    throw;
  }
  ShowCursor(TRUE);
}

// ---- screen saver ----

TScreenSaverChange::TScreenSaverChange(const std::string& listFile, TListType listType)
    : TListConfig(listFile, listType) {}

void TScreenSaverChange::Change() {
  std::string current;
  ReadCurrentFile(current);
  char shortPath[MAX_PATH];
  DWORD n = current.empty() ? 0 : GetShortPathNameA(current.c_str(), shortPath, sizeof(shortPath));
  // Without the short form (the file is gone, or the name is empty) the setting keeps
  // naming the saver it named before.
  if (n == 0 || n >= sizeof(shortPath)) return;
  WritePrivateProfileStringA(SaverIniSection, SaverIniKey, shortPath, SaverIniFile);
}

// ---- sounds ----

TSoundChange::TSoundChange(const std::string& listFile, TListType listType, TSoundEvent event)
    : TListConfig(listFile, listType), Event(event), Manager(new TRegistryManager(HKEY_CURRENT_USER, SoundEventKey(event), "")) {}

TSoundChange::~TSoundChange() { delete Manager; }

void TSoundChange::Change() {
  std::string current;
  ReadCurrentFile(current);
  Manager->WriteValue(current);
}

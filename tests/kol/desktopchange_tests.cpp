/*
 * Tests the changes of wallpaper, logo, wait cursor, screen saver and sounds against the user's
 * real registry and the files in the Windows folder. A test typically writes a list file into a
 * scratch folder, creates the list object from it with TListConfig::Create, calls Change and reads
 * back what the system now holds. The list's settings live under a registry key named after the
 * list file, and WriteCurrentFile sets the current file there. Because this state outlives a test,
 * the fixture clears those keys before and after each one and puts the desktop's wallpaper value
 * back.
 */
#include <gtest/gtest.h>
#include <windows.h>
#include <memory>
#include "desktopchange.h"
#include "fd_com.h"
#include "listkeys.h"
#include "testfiles.h"
#include "testpictures.h"
#include "graphics.h"
#include "reg_utl.h"
#include "stringlist.h"

namespace {
void WriteList(const std::string& file, const std::vector<std::string>& entries) {
  std::string text;
  // One entry to a line, each ended by CR LF. No entries give an empty file, which stands for an
  // empty list.
  for (const auto& e : entries) text += e + "\r\n";
  WriteFileBytes(file, text);
}

int PointerShowCount() {
  // ShowCursor returns the count after its change, hence the less one, and the second call undoes
  // the first. With a count of 0 the first call gives 1, the result is 0 and the count ends at 0
  // again.
  int count = ShowCursor(TRUE) - 1;
  ShowCursor(FALSE);
  return count;
}

// Red on the left half and blue on the right, so a mirrored or cropped picture would show. With w
// = 40, x from 0 to 19 is red.
COLORREF Stripes(int x, int, int w) { return x < w / 2 ? RGB(255, 0, 0) : RGB(0, 0, 255); }

// The list keys of these tests (their own names, not the program's) start empty; the desktop
// values touched are put back.
void DeleteTestListKeys() {
  // These are the names of the list files without their extension. A test that uses a list file of
  // another name must add it here, or its settings stay in the registry.
  for (const char* name : {"ApplyWall", "ApplyLogo", "ApplyCursor", "ApplySaver", "ApplySound"})
    DeleteUserKey(SettingsKey(name));
}

class DesktopChangeTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Also cleared at the start, in case an earlier run ended before its TearDown.
    DeleteTestListKeys();
    savedWallpaper_ = UserValue(kDesktopKey, "WallPaper");
  }
  void TearDown() override {
    DeleteTestListKeys();
    // kMissing marks a value that didn't exist, as opposed to an empty one. It is restored by
    // deleting the value, since writing the marker would leave a false wallpaper name behind.
    if (savedWallpaper_ == kMissing)
      DeleteUserValue(kDesktopKey, "WallPaper");
    else
      SetUserValue(kDesktopKey, "WallPaper", savedWallpaper_);
  }
  std::string savedWallpaper_;
};
}  // namespace

TEST_F(DesktopChangeTest, JpegWallpaperBecomesTheWindowsBitmap) {
  ScratchDir dir("wallpaperjpeg");
  const int w = 40, h = 30;
  WriteJpeg(dir / "sunset.jpg", w, h, [&](int x, int y) { return Stripes(x, y, w); });
  WriteList(dir / "ApplyWall.dat", {dir / "sunset.jpg"});
  SetUserValue(kDesktopKey, "WallPaper", "C:\\before.bmp");

  std::unique_ptr<TWallPaperChange> listOwner(TListConfig::Create<TWallPaperChange>(dir / "ApplyWall.dat", ltWallpaper));
  TWallPaperChange& list = *listOwner;
  list.Change();
  std::string bitmapPath = GetWindowsDir() + "WallPaper.BMP";
  // The list's own setting keeps the JPEG that was selected, while the desktop's value names the
  // bitmap made from it. The two differ whenever a picture is converted.
  EXPECT_EQ(UserValue(SettingsKey("ApplyWall"), "FileName"), dir / "sunset.jpg");
  EXPECT_EQ(UserValue(kDesktopKey, "WallPaper"), bitmapPath);
  // The earlier wallpaper has to be read before Change overwrites the desktop's value, or the new
  // bitmap would be remembered in its place.
  EXPECT_EQ(list.LastWallpaper, "C:\\before.bmp");

  TBitmap bmp;
  bmp.LoadFromFile(bitmapPath);
  ASSERT_EQ(bmp.Width(), w);
  ASSERT_EQ(bmp.Height(), h);
  // JPEG loses detail, so the colours are compared with Near and sampled well inside each half, at
  // (3, 3) and (37, 27), away from the edge between them.
  EXPECT_TRUE(Near(bmp.Pixel(3, 3), RGB(255, 0, 0)));
  EXPECT_TRUE(Near(bmp.Pixel(w - 3, h - 3), RGB(0, 0, 255)));

  list.SaveSettings();
  EXPECT_EQ(UserValue(SettingsKey("ApplyWall"), "LastWallpaper"), "C:\\before.bmp");
}

TEST_F(DesktopChangeTest, OnlyJpgAndJpegNamesAreConverted) {
  ScratchDir dir("wallpaperext");
  WriteJpeg(dir / "a.jpeg", 8, 8, [](int, int) { return RGB(0, 255, 0); });
  // The list can be empty here because PrepareWallpaperFile is called directly, without a
  // selection.
  WriteList(dir / "ApplyWall.dat", {});
  std::unique_ptr<TWallPaperChange> listOwner(TListConfig::Create<TWallPaperChange>(dir / "ApplyWall.dat", ltWallpaper));
  TWallPaperChange& list = *listOwner;
  const std::string bitmapPath = GetWindowsDir() + "WallPaper.BMP";
  struct Case { std::string source, result; } cases[] = {
      {dir / "a.jpeg", bitmapPath},
      {"C:\\nowhere\\b.jpe", "C:\\nowhere\\b.jpe"},  // neither copied nor examined
      {"C:\\nowhere\\c.BMP", "C:\\nowhere\\c.BMP"},
      {"C:\\nowhere\\d.sys", "C:\\nowhere\\d.sys"},
      {"", ""},
  };
  for (const Case& c : cases) {
    // Starts with a text that no case expects, so the last case shows that an empty result was
    // really assigned.
    std::string result = "unset";
    list.PrepareWallpaperFile(c.source, result);
    EXPECT_EQ(result, c.result) << c.source;
  }
}

TEST_F(DesktopChangeTest, EmptyWallpaperListEmptiesBothSettings) {
  ScratchDir dir("wallpaperempty");
  WriteList(dir / "ApplyWall.dat", {});
  // Both settings start out filled, so the empty strings found afterwards must come from Change.
  // They must exist and be empty, since UserValue answers kMissing for a deleted value.
  SetUserValue(kDesktopKey, "WallPaper", "C:\\before.bmp");
  SetUserValue(SettingsKey("ApplyWall"), "FileName", "C:\\old.bmp");
  std::unique_ptr<TWallPaperChange> listOwner(TListConfig::Create<TWallPaperChange>(dir / "ApplyWall.dat", ltWallpaper));
  TWallPaperChange& list = *listOwner;
  list.Change();
  EXPECT_EQ(UserValue(SettingsKey("ApplyWall"), "FileName"), "");
  EXPECT_EQ(UserValue(kDesktopKey, "WallPaper"), "");
}

TEST_F(DesktopChangeTest, CorruptJpegRaisesAfterTheSelection) {
  ScratchDir dir("wallpaperbad");
  // Opens with the bytes of a JPEG's start, so neither the name nor the first bytes give it away
  // and only decoding fails. The space after \xE0 is needed: without it the letters d, e and f
  // would be read as further hex digits.
  WriteFileBytes(dir / "broken.jpg", std::string("\xFF\xD8\xFF\xE0 definitely not a picture"));
  WriteList(dir / "ApplyWall.dat", {dir / "broken.jpg"});
  SetUserValue(kDesktopKey, "WallPaper", "C:\\before.bmp");
  std::unique_ptr<TWallPaperChange> listOwner(TListConfig::Create<TWallPaperChange>(dir / "ApplyWall.dat", ltWallpaper));
  TWallPaperChange& list = *listOwner;
  EXPECT_THROW(list.Change(), EJPEG);
  // The selection was stored before the conversion failed, but the desktop's value is written only
  // after a successful one.
  EXPECT_EQ(UserValue(SettingsKey("ApplyWall"), "FileName"), dir / "broken.jpg");
  EXPECT_EQ(UserValue(kDesktopKey, "WallPaper"), "C:\\before.bmp");
}

TEST_F(DesktopChangeTest, WallpaperBitmapIsReplacedWholeOrNotAtAll) {
  ScratchDir dir("wallpaperreplace");
  WriteJpeg(dir / "new.jpg", 16, 12, [](int, int) { return RGB(0, 0, 255); });
  WriteList(dir / "ApplyWall.dat", {dir / "new.jpg"});
  const std::string bitmap = GetWindowsDir() + "WallPaper.BMP";
  const std::string beside = bitmap + ".new";
  // The old picture is red and 6 by 4, the new one blue and 16 by 12, so neither can be taken for
  // the other.
  const std::vector<uint8_t> oldPicture = BitmapBytes(6, 4, 24, [](int, int) { return RGB(255, 0, 0); });
  const std::string oldBytes(oldPicture.begin(), oldPicture.end());

  // Where the new file goes, or the old one itself, cannot be written: the old picture stays
  // whole, the desktop keeps naming it, and nothing is left beside it.
  struct Case {
    const char* what;
    // folderBeside and folderOld put a folder where a file has to go. heldBeside and heldOld keep
    // a file there open, so it can't be replaced. Each case sets just one of the four.
    bool folderBeside, heldBeside, heldOld, folderOld;
  };
  const Case cases[] = {
      {"a folder where the new file goes", true, false, false, false},
      {"a file there that cannot be replaced", false, true, false, false},
      {"the old picture cannot be replaced", false, false, true, false},
      {"a folder where the picture goes", false, false, false, true},
  };
  for (const Case& c : cases) {
    DeleteFileA(beside.c_str());
    DeleteFileA(bitmap.c_str());
    if (c.folderOld) CreateDirectoryA(bitmap.c_str(), nullptr);
    else WriteFileBytes(bitmap, oldPicture);
    if (c.folderBeside) CreateDirectoryA(beside.c_str(), nullptr);
    if (c.heldBeside) WriteFileBytes(beside, std::string("someone else's"));
    // Opened with a share mode of 0, which refuses every other opening, deletion or replacement
    // until the handle is closed.
    HANDLE held = INVALID_HANDLE_VALUE;
    if (c.heldBeside || c.heldOld)
      held = CreateFileA((c.heldOld ? bitmap : beside).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    // A handle that failed to open would leave nothing in the way and make the case meaningless.
    ASSERT_EQ(held != INVALID_HANDLE_VALUE, c.heldBeside || c.heldOld) << c.what;
    SetUserValue(kDesktopKey, "WallPaper", c.folderOld ? "C:\\before.bmp" : bitmap);

    std::unique_ptr<TWallPaperChange> list(TListConfig::Create<TWallPaperChange>(dir / "ApplyWall.dat", ltWallpaper));
    try {
      list->Change();
      ADD_FAILURE() << c.what << ": no error";
    } catch (const EFCreateError& e) {
      // The error names the picture itself even where the file beside it is the one that couldn't
      // be written.
      EXPECT_EQ(e.Message, "Cannot create file " + bitmap) << c.what;
    }
    // Closed before the contents are read below, because the unshared handle would refuse that as
    // well.
    if (held != INVALID_HANDLE_VALUE) CloseHandle(held);
    EXPECT_EQ(UserValue(kDesktopKey, "WallPaper"), c.folderOld ? "C:\\before.bmp" : bitmap) << c.what;
    EXPECT_EQ(UserValue(SettingsKey("ApplyWall"), "FileName"), dir / "new.jpg") << c.what;  // selected first
    // Skipped where a folder stands in the picture's place, as there are no old bytes to compare.
    if (!c.folderOld) EXPECT_TRUE(ReadFileBytes(bitmap) == oldBytes) << c.what;
    // What already stood beside the picture must still be there: the folder, or the other file
    // with its contents. In the remaining cases nothing may be left at that name.
    if (c.folderBeside) EXPECT_TRUE(GetFileAttributesA(beside.c_str()) & FILE_ATTRIBUTE_DIRECTORY) << c.what;
    else if (c.heldBeside) EXPECT_EQ(ReadFileBytes(beside), "someone else's") << c.what;
    else EXPECT_FALSE(PathExists(beside)) << c.what;
    // DeleteFile at the top of the loop can't remove a folder, so folders are removed here. Where
    // the name is a file or is absent, the call just fails without effect.
    RemoveDirectoryA(beside.c_str());
    RemoveDirectoryA(bitmap.c_str());
  }

  // Nothing in the way: the new picture replaces the old one, and nothing stays beside it.
  DeleteFileA(beside.c_str());
  WriteFileBytes(bitmap, oldPicture);
  std::unique_ptr<TWallPaperChange> list(TListConfig::Create<TWallPaperChange>(dir / "ApplyWall.dat", ltWallpaper));
  list->Change();
  EXPECT_EQ(UserValue(kDesktopKey, "WallPaper"), bitmap);
  TBitmap shown;
  shown.LoadFromFile(bitmap);
  EXPECT_EQ(shown.Width(), 16);
  EXPECT_TRUE(Near(shown.Pixel(8, 6), RGB(0, 0, 255)));
  EXPECT_FALSE(PathExists(beside));
}

TEST_F(DesktopChangeTest, MissingDesktopWallpaperValueStopsBeforeSelecting) {
  ScratchDir dir("wallpapernovalue");
  WriteList(dir / "ApplyWall.dat", {"C:\\a.bmp", "C:\\b.bmp"});
  SetUserValue(SettingsKey("ApplyWall"), "Rotation", "1");
  // With two entries and a current file in place, a selection made too early could show as a
  // changed FileName.
  SetUserValue(SettingsKey("ApplyWall"), "FileName", "C:\\a.bmp");
  DeleteUserValue(kDesktopKey, "WallPaper");
  std::unique_ptr<TWallPaperChange> listOwner(TListConfig::Create<TWallPaperChange>(dir / "ApplyWall.dat", ltWallpaper));
  TWallPaperChange& list = *listOwner;
  try {
    list.Change();
    // Reached only if Change didn't throw. FAIL also leaves the test function at once.
    FAIL();
  } catch (const ERegistryError& e) {
    EXPECT_STREQ(e.what(), "Cannot read registry: HKEY_CURRENT_USER");
  }
  EXPECT_EQ(UserValue(SettingsKey("ApplyWall"), "FileName"), "C:\\a.bmp");
  // The failed Change must not create the value either, not even as an empty one.
  EXPECT_EQ(UserValue(kDesktopKey, "WallPaper"), kMissing);
}

TEST_F(DesktopChangeTest, LogoIsCopiedOverAndProtected) {
  ScratchDir dir("logo");
  const std::string logo = dir / "logow.sys";
  WriteFileBytes(logo, std::string("old logo"));
  // The old logo starts out read-only, so Change has to get past that attribute before it can copy
  // over it.
  SetFileAttributesA(logo.c_str(), FILE_ATTRIBUTE_READONLY);
  WriteFileBytes(dir / "new.bmp", std::string("new logo"));
  WriteList(dir / "ApplyLogo.dat", {dir / "new.bmp"});
  std::unique_ptr<TLogoChange> listOwner(TListConfig::Create<TLogoChange>(dir / "ApplyLogo.dat", logo, ltLogo));
  TLogoChange& list = *listOwner;
  const DWORD protectedAttrs = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM;

  // A current file that does not exist: the old logo stays, protected.
  list.WriteCurrentFile(dir / "gone.bmp");
  list.Change();
  EXPECT_EQ(ReadFileBytes(logo), "old logo");
  // The mask 7 covers read-only (1), hidden (2) and system (4). Other attributes, such as archive,
  // may vary and are ignored.
  EXPECT_EQ(GetFileAttributesA(logo.c_str()) & 7, protectedAttrs);

  list.WriteCurrentFile(dir / "new.bmp");
  list.Change();
  // The contents are plain text, so this also shows that the logo is copied byte for byte without
  // being read as a picture.
  EXPECT_EQ(ReadFileBytes(logo), "new logo");
  EXPECT_EQ(GetFileAttributesA(logo.c_str()) & 7, protectedAttrs);
  EXPECT_EQ(UserValue(SettingsKey("ApplyLogo"), "FileName"), dir / "new.bmp");
}

TEST_F(DesktopChangeTest, WaitCursorListSetsTheWaitValueOnly) {
  ScratchDir dir("cursor");
  const std::string cursorsKey = "Control Panel\\Cursors";
  std::string arrowBefore = UserValue(cursorsKey, "Arrow");
  std::string waitBefore = UserValue(cursorsKey, "Wait");
  WriteList(dir / "ApplyCursor.dat", {});
  // Taken before the list exists, so any hiding of the pointer during Change must be balanced by
  // the time it returns or throws.
  int shown = PointerShowCount();
  {
    std::unique_ptr<TCursorChange> listOwner(TListConfig::Create<TCursorChange>(dir / "ApplyCursor.dat", ltCursor, ckWait));
  TCursorChange& list = *listOwner;
    // The numbers are the Windows cursor identifiers: 32514 is IDC_WAIT, and further down 32512 is
    // IDC_ARROW and 32650 is IDC_APPSTARTING.
    EXPECT_EQ(list.SystemCursorId, 32514);
    list.WriteCurrentFile(dir / "busy.ani");  // does not load: the system cursor stays
    list.Change();
    // The registry gets the name even though the file couldn't be loaded.
    EXPECT_EQ(UserValue(cursorsKey, "Wait"), dir / "busy.ani");
    EXPECT_EQ(UserValue(cursorsKey, "Arrow"), arrowBefore);
    EXPECT_EQ(PointerShowCount(), shown);

    // A step that fails still shows the pointer again.
    HKEY h;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, SettingsKey("ApplyCursor").c_str(), 0, KEY_ALL_ACCESS, &h), ERROR_SUCCESS);
    // A number stored where the file name should be text makes Change throw part of the way
    // through.
    DWORD number = 5;
    RegSetValueExA(h, "FileName", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof(number));
    RegCloseKey(h);
    EXPECT_ANY_THROW(list.Change());
    EXPECT_EQ(PointerShowCount(), shown);
  }
  std::unique_ptr<TCursorChange> arrowOwner(TListConfig::Create<TCursorChange>(dir / "ApplyCursor.dat", ltCursor, ckArrow));
  TCursorChange& arrow = *arrowOwner;
  EXPECT_EQ(arrow.SystemCursorId, 32512);
  std::unique_ptr<TCursorChange> startingOwner(TListConfig::Create<TCursorChange>(dir / "ApplyCursor.dat", ltCursor, ckAppStarting));
  TCursorChange& starting = *startingOwner;
  EXPECT_EQ(starting.SystemCursorId, 32650);
  // The cursor value is outside what the fixture restores, so the test puts it back itself.
  if (waitBefore == kMissing)
    DeleteUserValue(cursorsKey, "Wait");
  else
    SetUserValue(cursorsKey, "Wait", waitBefore);
}

TEST_F(DesktopChangeTest, ScreenSaverIsNamedByItsShortPath) {
  ScratchDir dir("saverini");
  // The spaces and the long names mean that a short path, where the volume keeps them, differs
  // from the long one.
  CreateDirectoryA((dir.Path() + "Long Saver Folder").c_str(), nullptr);
  const std::string saver = dir.Path() + "Long Saver Folder\\Starry night sky.scr";
  WriteFileBytes(saver, std::string("MZ"));
  WriteList(dir / "ApplySaver.dat", {saver});
  const std::string ini = GetWindowsDir() + "SYSTEM.INI";
  auto current = [&] {
    char buf[MAX_PATH];
    // The default text tells a missing entry apart from one that holds a path.
    GetPrivateProfileStringA("Boot", "SCRNSAVE.EXE", "<none>", buf, sizeof(buf), ini.c_str());
    return std::string(buf);
  };
  WritePrivateProfileStringA("Boot", "SCRNSAVE.EXE", "C:\\OLD.SCR", ini.c_str());

  std::unique_ptr<TScreenSaverChange> listOwner(TListConfig::Create<TScreenSaverChange>(dir / "ApplySaver.dat", ltScreenSaver));
  TScreenSaverChange& list = *listOwner;
  // No short path to be had: nothing is written.
  list.WriteCurrentFile(dir / "missing.scr");
  // Windows gives no short path for a file that doesn't exist, and neither does an empty name, so
  // the entry keeps the old saver.
  list.Change();
  EXPECT_EQ(current(), "C:\\OLD.SCR");
  list.WriteCurrentFile("");
  list.Change();
  EXPECT_EQ(current(), "C:\\OLD.SCR");

  list.WriteCurrentFile(saver);
  list.Change();
  char shortPath[MAX_PATH];
  // The expected path is asked of Windows rather than written out, since the short names depend on
  // the volume and on what else is in the folder.
  ASSERT_GT(GetShortPathNameA(saver.c_str(), shortPath, sizeof(shortPath)), 0u);
  EXPECT_EQ(current(), shortPath);
  // A null value removes the entry from the file.
  WritePrivateProfileStringA("Boot", "SCRNSAVE.EXE", nullptr, ini.c_str());
}

TEST_F(DesktopChangeTest, ExitSoundListWritesTheExitEventOnly) {
  ScratchDir dir("sound");
  // The sound of an event is the default value of its .Current key, which is why the value name is
  // empty in the calls below.
  const std::string startKey = "AppEvents\\Schemes\\Apps\\.Default\\SystemStart\\.Current";
  const std::string exitKey = "AppEvents\\Schemes\\Apps\\.Default\\SystemExit\\.Current";
  // Both events start with known sounds, so a write to the wrong one would show.
  SetUserValue(startKey, "", "C:\\start.wav");
  SetUserValue(exitKey, "", "C:\\exit.wav");
  WriteList(dir / "ApplySound.dat", {dir / "bye.wav"});
  std::unique_ptr<TSoundChange> exitListOwner(TListConfig::Create<TSoundChange>(dir / "ApplySound.dat", ltSound, seSystemExit));
  TSoundChange& exitList = *exitListOwner;
  exitList.WriteCurrentFile(dir / "bye.wav");
  exitList.Change();
  EXPECT_EQ(UserValue(exitKey, ""), dir / "bye.wav");
  EXPECT_EQ(UserValue(startKey, ""), "C:\\start.wav");

  // Uses the same list file as before, so only the event given at creation decides which key is
  // written.
  std::unique_ptr<TSoundChange> startListOwner(TListConfig::Create<TSoundChange>(dir / "ApplySound.dat", ltSound, seSystemStart));
  TSoundChange& startList = *startListOwner;
  // hello.wav is neither in the list file nor on the disk: the current file comes from the setting
  // and is written without a look at the file.
  startList.WriteCurrentFile(dir / "hello.wav");
  startList.Change();
  EXPECT_EQ(UserValue(startKey, ""), dir / "hello.wav");
  // The exit sound set by the first list must survive the change made by the second.
  EXPECT_EQ(UserValue(exitKey, ""), dir / "bye.wav");
}

// The main window's Apply, closing, Cancel, Change, Use and tile commands, driven through the
// window's controls, with the list files beside the test program and the real runner stand-in.
#include <gtest/gtest.h>
#include <windows.h>
#include <memory>
#include <thread>
#include "app_com.h"
#include "fd_com.h"
#include "graphics.h"
#include "mainwindow_fixture.h"
#include "testpictures.h"
#include "sysutils.h"
#include "uitest.h"
#include "win_com.h"

using namespace uitest;

namespace {
// The settings key of any list, not just the wallpaper's. The name is the list file's without its
// extension, cut to 16 characters, as in "CursorAppStartin".
std::string Wall(const char* name) { return kSettingsKey + "\\" + name; }

// These tests write the user's real desktop setting and put a runner beside the test program. The
// fixture remembers the first and removes the second, so that each test starts with no runner
// unless it copies one in.
struct MainWindowCommands : MainWindowTest {
  void SetUp() override {
    MainWindowTest::SetUp();
    DeleteFileA((dir + "Quillet.exe").c_str());
    savedWallpaper = UserValue(kDesktopKey, "WallPaper");
    // Empty but present: Change stops with a registry error when the value is absent.
    SetUserValue(kDesktopKey, "WallPaper", "");
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    DeleteFileA((dir + "Quillet.exe").c_str());
    // kMissing only marks an absent value and must not be written back as a wallpaper name.
    SetUserValue(kDesktopKey, "WallPaper", savedWallpaper == kMissing ? "" : savedWallpaper);
  }
  // Opened as the program opens it, whichever window is in front.
  void Open() {
    // The new window is built before the assignment destroys the old one, so a test that opens
    // twice calls form.reset() first to keep the two from overlapping.
    form = std::make_unique<TfmVelmora>(nullptr);
    Pump();
  }
  std::string savedWallpaper;
};
}  // namespace

TEST_F(MainWindowCommands, ApplyWritesEveryListSettingAndTheTileChoice) {
  // The blanks around the second entry must survive the save, as the file check below shows.
  WriteList("WallPaper.dat", {"C:\\a.bmp", "  C:\\b.bmp  "});
  SetUserValue(kDesktopKey, "TileWallPaper", "1");
  ScriptedMessageBoxes boxes;
  Open();
  ASSERT_EQ(form->cmbTile->ItemIndex(), 1);
  // Changed behind the window's back, so that the 1 found afterwards can only come from Apply.
  SetUserValue(kDesktopKey, "TileWallPaper", "7");
  Click(form->btnApply);
  for (const TListEntry& list : ListCatalogue) EXPECT_TRUE(PathExists(dir + list.FileName)) << list.FileName;
  EXPECT_EQ(ReadFileBytes(dir + "WallPaper.dat"), "C:\\a.bmp\r\n  C:\\b.bmp  \r\n");
  // A list that had no file is saved too, with an empty current file.
  EXPECT_EQ(UserValue(Wall("CursorAppStartin"), "FileName"), "");
  EXPECT_EQ(UserValue(Wall("WallPaper"), "Active"), "True");
  EXPECT_EQ(UserValue(kDesktopKey, "TileWallPaper"), "1");
  EXPECT_FALSE(form->btnCancel->Enabled());
  EXPECT_TRUE(boxes.Requests.empty());
}

TEST_F(MainWindowCommands, ChoosingTileSavesEverything) {
  ScriptedMessageBoxes boxes;
  Open();
  form->cmbTile->SetItemIndex(1);
  // Setting the index from code sends no CBN_SELCHANGE, so the notification a user's choice would
  // cause is sent by hand to the parent window.
  SendMessageA(form->Handle(), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(form->cmbTile->Handle()), CBN_SELCHANGE),
               reinterpret_cast<LPARAM>(form->cmbTile->Handle()));
  Pump();
  EXPECT_EQ(UserValue(kDesktopKey, "TileWallPaper"), "1");
  for (const TListEntry& list : ListCatalogue) EXPECT_TRUE(PathExists(dir + list.FileName)) << list.FileName;
}

namespace {
// The tile setting under HKEY_USERS, "<missing>" when absent.
std::string UsersTileValue() {
  HKEY h;
  std::string key = GetCurrentUserName() + "\\Control Panel\\desktop";
  if (RegOpenKeyExA(HKEY_USERS, key.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return "<missing>";
  char buf[64];
  DWORD size = sizeof(buf);
  LONG r = RegQueryValueExA(h, "TileWallPaper", nullptr, nullptr, reinterpret_cast<BYTE*>(buf), &size);
  RegCloseKey(h);
  return r == ERROR_SUCCESS ? std::string(buf) : "<missing>";
}
}  // namespace

TEST_F(MainWindowCommands, NoTileChoiceLeavesTheSystemsTileSettingAsItIs) {
  struct Case {
    const char* what;
    const char* value;  // nullptr: no value
  };
  // Each of these leaves the tile box without a choice (index -1), and then neither Apply nor
  // closing may write a tile value.
  const Case cases[] = {{"missing", nullptr}, {"not a number", "abc"}, {"neither centre nor tile", "7"}};
  for (const Case& c : cases) {
    if (c.value) {
      SetUserValue(kDesktopKey, "TileWallPaper", c.value);
    } else {
      HKEY h;
      ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kDesktopKey.c_str(), 0, KEY_ALL_ACCESS, &h), ERROR_SUCCESS);
      RegDeleteValueA(h, "TileWallPaper");
      RegCloseKey(h);
    }
    const std::string before = UserValue(kDesktopKey, "TileWallPaper");
    // The setting is compared in both places, since a write to either would change what the system
    // had.
    const std::string usersBefore = UsersTileValue();
    ScriptedMessageBoxes boxes;
    Open();
    ASSERT_EQ(form->cmbTile->ItemIndex(), -1) << c.what;
    Click(form->btnApply);
    EXPECT_EQ(UserValue(kDesktopKey, "TileWallPaper"), before) << c.what;
    SendMessageA(form->Handle(), WM_CLOSE, 0, 0);  // closing applies once more
    Pump();
    EXPECT_EQ(UserValue(kDesktopKey, "TileWallPaper"), before) << c.what;
    EXPECT_EQ(UsersTileValue(), usersBefore) << c.what;
    EXPECT_TRUE(PathExists(dir + "WallPaper.dat")) << c.what;  // the rest of Apply ran
    form.reset();
  }
}

TEST_F(MainWindowCommands, CancelSavesNothingAndTheCloseBoxSaves) {
  ScriptedMessageBoxes boxes;
  Open();
  Click(form->btnCancel);
  Pump();
  for (const TListEntry& list : ListCatalogue) EXPECT_FALSE(PathExists(dir + list.FileName)) << list.FileName;
  // The cancelled window has left no list files, so those found further down come from closing the
  // second one.
  form.reset();
  Open();
  SendMessageA(form->Handle(), WM_CLOSE, 0, 0);
  Pump();
  for (const TListEntry& list : ListCatalogue) EXPECT_TRUE(PathExists(dir + list.FileName)) << list.FileName;
}

TEST_F(MainWindowCommands, UnwritableListFileStopsTheSaveAndKeepsTheWindowOpen) {
  WriteList("WallPaper.dat", {"C:\\a.bmp"});
  ScriptedMessageBoxes boxes;
  Open();
  // Set after the window has read its choice, so a tile write would replace the 9. It stays,
  // because the failed list save ends Apply before the tile step.
  SetUserValue(kDesktopKey, "TileWallPaper", "9");
  // Another program holds the list file open without sharing: it cannot be replaced.
  HANDLE held = CreateFileA((dir + "WallPaper.dat").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE);
  SendMessageA(form->Handle(), WM_CLOSE, 0, 0);
  Pump();
  // Released before the first ASSERT, which may leave the test early; a handle still open would
  // keep the file from being deleted.
  CloseHandle(held);
  ASSERT_EQ(boxes.Requests.size(), 1u);
  EXPECT_EQ(boxes.Requests[0].Text, "Cannot create file " + dir + "WallPaper.dat.");
  EXPECT_TRUE(IsWindowVisible(form->Handle()));
  EXPECT_TRUE(PathExists(dir + "Startup.dat"));        // saved before it
  EXPECT_FALSE(PathExists(dir + "SoundStartUp.dat"));  // not after it
  EXPECT_EQ(UserValue(kDesktopKey, "TileWallPaper"), "9");
  EXPECT_TRUE(form->btnCancel->Enabled());
}

TEST_F(MainWindowCommands, ChangeWithoutTheRunnerSaysWhereItLooked) {
  ScriptedMessageBoxes boxes;
  Open();
  Click(form->btnChange);
  Pump();
  ASSERT_EQ(boxes.Requests.size(), 1u);
  // The directory ends in a backslash, while the message names it without one.
  std::string where = dir.substr(0, dir.size() - 1);
  EXPECT_EQ(boxes.Requests[0].Text, "Quillet.exe does not exist in: '" + where + "'");
  EXPECT_EQ(boxes.Requests[0].Caption, "Error");
  // Apply has written the files, but Cancel stays enabled because Change itself failed; after a
  // successful run it is disabled.
  EXPECT_TRUE(form->btnCancel->Enabled());
  EXPECT_TRUE(form->btnChange->Enabled());
  EXPECT_TRUE(PathExists(dir + "WallPaper.dat"));  // Apply ran first
}

TEST_F(MainWindowCommands, ChangeRunsTheRunnerAndShowsItsNextFile) {
  ASSERT_TRUE(CopyOver(HostPath(QUILLET_FILE), dir + "Quillet.exe"));
  ScratchDir pics("changepics");
  WriteFileBytes(pics / "one.bmp", BitmapBytes(4, 4, 24, [](int, int) { return RGB(1, 2, 3); }));
  WriteFileBytes(pics / "two.bmp", BitmapBytes(4, 4, 24, [](int, int) { return RGB(3, 2, 1); }));
  WriteList("WallPaper.dat", {pics / "one.bmp", pics / "two.bmp"});
  // Rotation 1 is sequential, which makes the runner's choice predictable: after one.bmp comes
  // two.bmp, and the second run below wraps back to one.bmp.
  SetUserValue(Wall("WallPaper"), "Rotation", "1");
  SetUserValue(Wall("WallPaper"), "FileName", pics / "one.bmp");
  SetUserValue(kDesktopKey, "WallPaper", pics / "one.bmp");
  ScriptedMessageBoxes boxes;
  Open();
  ASSERT_EQ(form->lblNext->Caption(), "one.bmp");
  Click(form->btnChange);
  Pump();
  EXPECT_TRUE(boxes.Requests.empty()) << (boxes.Requests.empty() ? "" : boxes.Requests[0].Text);
  EXPECT_EQ(UserValue(Wall("WallPaper"), "FileName"), pics / "two.bmp");
  EXPECT_EQ(UserValue(kDesktopKey, "WallPaper"), pics / "two.bmp");
  // The label follows the registry: the window has read the settings again after the runner ended.
  EXPECT_EQ(form->lblNext->Caption(), "two.bmp");
  EXPECT_FALSE(form->btnCancel->Enabled());
  EXPECT_TRUE(form->btnChange->Enabled());

  // Again: the runner gets the one switch, not two.
  Click(form->btnChange);
  Pump();
  ASSERT_EQ(form->aeRunner->ExeParams()->Count(), 1);
  EXPECT_EQ(form->aeRunner->ExeParams()->Strings(0), "/CHANGE");
  EXPECT_EQ(UserValue(Wall("WallPaper"), "FileName"), pics / "one.bmp");
}

TEST_F(MainWindowCommands, RunnerThatCannotStartIsNamedInCapitals) {
  // The file exists, so the check for a missing runner passes and it is the start that fails, with
  // a different message.
  WriteFileBytes(dir + "Quillet.exe", std::string("not a program"));
  SetUserValue(kDesktopKey, "WallPaper", "");
  ScriptedMessageBoxes boxes;
  Open();
  Click(form->btnChange);
  Pump();
  ASSERT_EQ(boxes.Requests.size(), 1u);
  EXPECT_EQ(boxes.Requests[0].Text, "Unable to execute: '" + AnsiUpperCase(dir + "Quillet.exe") + "'");
  EXPECT_TRUE(form->btnCancel->Enabled());
  EXPECT_TRUE(form->btnChange->Enabled());
}

TEST_F(MainWindowCommands, ChangeWithoutADesktopWallpaperValueStartsNoRunner) {
  // The real runner is in place and the sequential order would move a.bmp on to b.bmp, so an
  // unchanged FileName proves that it was not started.
  ASSERT_TRUE(CopyOver(HostPath(QUILLET_FILE), dir + "Quillet.exe"));
  WriteList("WallPaper.dat", {"C:\\a.bmp", "C:\\b.bmp"});
  SetUserValue(Wall("WallPaper"), "Rotation", "1");
  SetUserValue(Wall("WallPaper"), "FileName", "C:\\a.bmp");
  ScriptedMessageBoxes boxes;
  Open();
  HKEY h;
  ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, kDesktopKey.c_str(), 0, KEY_ALL_ACCESS, &h), ERROR_SUCCESS);
  // Removed after opening, so that it is Change that meets the missing value.
  RegDeleteValueA(h, "WallPaper");
  RegCloseKey(h);
  Click(form->btnChange);
  Pump();
  ASSERT_EQ(boxes.Requests.size(), 1u);
  EXPECT_EQ(boxes.Requests[0].Text, "Cannot read registry: HKEY_CURRENT_USER.");
  EXPECT_EQ(UserValue(Wall("WallPaper"), "FileName"), "C:\\a.bmp");  // the runner did not run
  EXPECT_TRUE(form->btnChange->Enabled());
}

TEST_F(MainWindowCommands, UseOnTheWallpaperListShowsItAndNamesTheNextOne) {
  ScratchDir pics("usepics");
  std::vector<std::string> files;
  for (const char* n : {"A.bmp", "B.jpg", "C.bmp"}) files.push_back(pics / n);
  WriteFileBytes(files[0], BitmapBytes(4, 4, 24, [](int, int) { return RGB(9, 9, 9); }));
  WriteJpeg(files[1], 6, 5, [](int, int) { return RGB(0, 200, 0); });
  WriteFileBytes(files[2], BitmapBytes(4, 4, 24, [](int, int) { return RGB(9, 9, 9); }));
  WriteList("WallPaper.dat", files);
  SetUserValue(Wall("WallPaper"), "Rotation", "1");
  SetUserValue(kDesktopKey, "WallPaper", "C:\\before.bmp");
  ScriptedMessageBoxes boxes;
  Open();
  form->lbSelected->SetItemIndex(0);
  ClickAt(form->sbtnUseItem->Handle(), 3, 3);
  Pump();
  EXPECT_TRUE(boxes.Requests.empty()) << (boxes.Requests.empty() ? "" : boxes.Requests[0].Text);
  // Use splits the two roles: the chosen A.bmp becomes the last wallpaper, and the entry after it,
  // B.jpg, becomes the current file.
  EXPECT_EQ(MainWindowProbe::Wallpaper(*form)->LastWallpaper, files[0]);
  EXPECT_EQ(UserValue(Wall("WallPaper"), "FileName"), files[1]);
  // The next file is a JPEG: the setting names its bitmap in the Windows directory.
  std::string bitmap = GetWindowsDir() + "WallPaper.BMP";
  EXPECT_EQ(UserValue(kDesktopKey, "WallPaper"), bitmap);
  TBitmap next;
  next.LoadFromFile(bitmap);
  // Six pixels is the width of B.jpg alone; the other two pictures are four wide.
  EXPECT_EQ(next.Width(), 6);
  EXPECT_EQ(form->lblNext->Caption(), "B.jpg");
  EXPECT_FALSE(form->btnCancel->Enabled());
}

TEST_F(MainWindowCommands, UseOfAVanishedFileAppliesNothing) {
  ScratchDir pics("usegone");
  // The picture is listed but never created. The current file kept.bmp is not in the list, so any
  // selection of a next file would show.
  WriteList("WallPaper.dat", {pics / "gone.bmp"});
  SetUserValue(Wall("WallPaper"), "FileName", "C:\\kept.bmp");
  SetUserValue(kDesktopKey, "WallPaper", "C:\\before.bmp");
  ScriptedMessageBoxes boxes;
  Open();
  form->lbSelected->SetItemIndex(0);
  ClickAt(form->sbtnUseItem->Handle(), 3, 3);
  Pump();
  ASSERT_EQ(boxes.Requests.size(), 1u);
  EXPECT_EQ(boxes.Requests[0].Text, "File '" + pics / "gone.bmp" + "' does not exist");
  EXPECT_EQ(UserValue(Wall("WallPaper"), "FileName"), "C:\\kept.bmp");
  EXPECT_EQ(UserValue(kDesktopKey, "WallPaper"), "C:\\before.bmp");
  EXPECT_EQ(UserValue(Wall("WallPaper"), "Active"), "True");  // the shown list's settings were written
}

TEST_F(MainWindowCommands, HelpAsksForTheContents) {
  std::vector<UINT> commands;
  HelpViewer old = SetHelpViewer([&](HWND, const std::string&, UINT command, ULONG_PTR data) {
    commands.push_back(command);
    EXPECT_EQ(data, 0u);
    return true;
  });
  Open();
  Click(form->btnHelp);
  // Put back before the first ASSERT: the viewer refers to the local vector, which is gone once
  // the test returns.
  SetHelpViewer(old);
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0], UINT(HELP_CONTENTS));
}

namespace {
// The text as an editor saves it in UTF-16 (little-endian), with or without its byte-order mark.
std::string Utf16(const std::string& text, bool mark) {
  std::string out = mark ? "\xFF\xFE" : "";
  for (char c : text) {
    out += c;
    out += '\0';
  }
  return out;
}
}  // namespace

TEST_F(MainWindowCommands, DamagedListFileIsNeverSavedOver) {
  const std::string two = "C:\\a.bmp\r\nC:\\b.bmp\r\n";
  struct Case {
    const char* what;
    std::string bytes;
    std::vector<std::string> shown;  // the rows before the NUL
  };
  // Reading stops at the first NUL, and a row shows what follows the last backslash: "C:\b" gives
  // "b". In UTF-16 the NUL comes right after the "C", so just that letter is left, behind the two
  // mark bytes if present. The literal is split before "C", which would otherwise be read as part
  // of the hex escape.
  const Case cases[] = {
      {"NUL in the middle", "C:\\a.bmp\r\nC:\\b" + std::string(1, '\0') + ".bmp\r\nC:\\c.bmp\r\n", {"a.bmp", "b"}},
      {"UTF-16 with byte-order mark", Utf16(two, true), {"\xFF\xFE" "C"}},
      {"UTF-16 without byte-order mark", Utf16(two, false), {"C"}},
  };
  for (const Case& c : cases) {
    WriteFileBytes(dir + "WallPaper.dat", c.bytes);
    ScriptedMessageBoxes boxes;
    Open();
    EXPECT_EQ(form->lbSelected->Items.ToVector(), c.shown) << c.what;
    Click(form->btnApply);
    Pump();
    // Apply refuses to write a list that was cut short at a NUL, since saving the shown rows would
    // lose the rest of the file.
    ASSERT_EQ(boxes.Requests.size(), 1u) << c.what;
    EXPECT_EQ(boxes.Requests[0].Text, "Cannot create file " + dir + "WallPaper.dat.") << c.what;
    EXPECT_TRUE(ReadFileBytes(dir + "WallPaper.dat") == c.bytes) << c.what;
    // Closing saves too: the same message, and the window stays open.
    SendMessageA(form->Handle(), WM_CLOSE, 0, 0);
    Pump();
    // The count runs on from Apply: one box there and one more for closing.
    EXPECT_EQ(boxes.Requests.size(), 2u) << c.what;
    EXPECT_TRUE(IsWindowVisible(form->Handle())) << c.what;
    EXPECT_TRUE(ReadFileBytes(dir + "WallPaper.dat") == c.bytes) << c.what;
    EXPECT_EQ(UserValue(kDesktopKey, "WallPaper"), "") << c.what;
    form.reset();
    Pump();
  }
}

TEST_F(MainWindowCommands, LargeListIsShownWholeAndInOrder) {
  std::string text;
  for (int i = 0; i < 20000; ++i) text += i % 2 ? std::string(i % 4 == 1 ? "" : " \t") + "\r\n" : "C:\\pics\\p" + std::to_string(i) + ".bmp\r\n";
  WriteFileBytes(dir + "WallPaper.dat", text);
  ScriptedMessageBoxes boxes;
  Open();
  ASSERT_EQ(form->lbSelected->Items.Count(), 10000);
  EXPECT_EQ(form->lbSelected->Items.Get(0), "p0.bmp");
  EXPECT_EQ(form->lbSelected->Items.Get(4321), "p8642.bmp");
  EXPECT_EQ(form->lbSelected->Items.Get(9999), "p19998.bmp");
  EXPECT_TRUE(IsWindowVisible(form->lbSelected->Handle()));
  Click(form->sbtnFullPath);
  ASSERT_EQ(form->lbSelected->Items.Count(), 10000);
  EXPECT_EQ(form->lbSelected->Items.Get(9999), "C:\\pics\\p19998.bmp");
  // Drawing is on again: a row put in at the top marks the box for painting.
  Pump();
  // Paints whatever is pending, so that the update region found after the insert comes from the
  // insert alone.
  UpdateWindow(form->lbSelected->Handle());
  ASSERT_FALSE(GetUpdateRect(form->lbSelected->Handle(), nullptr, FALSE));
  form->lbSelected->Items.Insert(0, "C:\\pics\\later.bmp");
  EXPECT_TRUE(GetUpdateRect(form->lbSelected->Handle(), nullptr, FALSE));
  // A hidden box filled stays hidden.
  form->lbSelected->SetVisible(false);
  form->lbSelected->SetItems(*MainWindowProbe::Wallpaper(*form)->Items);
  // Turning drawing back on with WM_SETREDRAW sets WS_VISIBLE, so a fill that does so could reveal
  // a hidden box. The style bit is read directly because IsWindowVisible depends on the parents as
  // well.
  EXPECT_FALSE(GetWindowLongA(form->lbSelected->Handle(), GWL_STYLE) & WS_VISIBLE);
  EXPECT_EQ(form->lbSelected->Items.Count(), 10000);
  form->lbSelected->SetVisible(true);
  Click(form->btnApply);
  EXPECT_TRUE(boxes.Requests.empty());
  std::string saved;
  // The blank lines are not written back, nor is the row inserted above, which was only in the box
  // and went when it was refilled.
  for (int i = 0; i < 20000; i += 2) saved += "C:\\pics\\p" + std::to_string(i) + ".bmp\r\n";
  EXPECT_TRUE(ReadFileBytes(dir + "WallPaper.dat") == saved);
}

TEST_F(MainWindowCommands, SettingsReadAgainAfterChangeReachEveryListWhenOneIsDamaged) {
  // The stand-in saver in the runner's place: it logs its start and waits while its hold file
  // lies there, so the settings can be changed while the window waits for it.
  ASSERT_TRUE(CopyOver(HostPath(SAVER_FILE), dir + "Quillet.exe"));
  const std::string log = dir + "Quillet.log", hold = dir + "Quillet.hold";
  DeleteFileA(log.c_str());
  WriteFileBytes(hold, "x");
  SetUserValue(kDesktopKey, "WallPaper", "");
  ScriptedMessageBoxes boxes;
  Open();
  std::thread runnerSide([&] {
    // A logged start means that Apply has already saved; settings changed earlier would be
    // overwritten by it.
    WaitFor([&] { return !SaverLog(log).empty(); });
    // What a runner could leave behind: a number where the first list keeps a text, and a new
    // frequency for a list read after it.
    HKEY key;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, SettingsKey("Startup").c_str(), 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS);
    DWORD number = 3;
    // Replaces the stored text with a number, the type that the load rejects.
    RegSetValueExA(key, "Frequency", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof(number));
    RegCloseKey(key);
    SetUserValue(SettingsKey("CursorArrow"), "Frequency", "7");
    DeleteFileA(hold.c_str());
  });
  Click(form->btnChange);
  // Joined before the checks, since the thread uses local variables that an early return would
  // destroy.
  runnerSide.join();
  Pump();
  ASSERT_EQ(boxes.Requests.size(), 1u);
  EXPECT_EQ(boxes.Requests[0].Text, "Invalid data type for 'Frequency'");  // "'" sorts before ".": no dot
  // The new 7 has arrived although Startup, read before this list, failed to load: one damaged
  // list does not stop the reading of the others.
  EXPECT_EQ(MainWindowProbe::List(*form, ltCursor, 0)->GetFrequency(), 7);
  EXPECT_TRUE(form->btnChange->Enabled());
  DeleteFileA(log.c_str());
}

// The configuration program's main window, built and driven as a user would, in the test
// prefix's registry and with list files beside the test program.
#include <gtest/gtest.h>
#include <windows.h>
#include <shellapi.h>
#include <shlwapi.h>
#include <cstdio>
#include <memory>
#include "fd_com.h"
#include "mainwindow_fixture.h"

using namespace uitest;

namespace {

// Stores the value as text under the list's own settings key. The tests call it before Open, so
// the window finds the values when it loads its lists.
void SetSetting(const std::string& keyName, const char* name, const std::string& text) {
  SetUserValue(kSettingsKey + "\\" + keyName, name, text);
}

std::vector<std::string> Rows(TListBox* box) { return box->Items.ToVector(); }

// Other test programs use the same list keys and desktop values at the same time: this one
// keeps its own current-user root, a key of the real one put in its place for this process.
class PrivateCurrentUser : public ::testing::Environment {
public:
  void SetUp() override {
    HKEY root = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\PavoraTests\\MainWindow", 0, nullptr, 0,
                              KEY_ALL_ACCESS, nullptr, &root, nullptr),
              ERROR_SUCCESS);
    // Only this process is redirected. A program started from here, as in the last test, still
    // sees the real current-user root.
    ASSERT_EQ(RegOverridePredefKey(HKEY_CURRENT_USER, root), ERROR_SUCCESS);
    // The override does not depend on this handle staying open: later calls on HKEY_CURRENT_USER
    // still reach the private key.
    RegCloseKey(root);
  }
};
// The variable exists only for its initialiser, which registers the environment before main runs.
// googletest then owns the object and deletes it, and calls its SetUp once before the first test.
const auto* const kPrivateCurrentUser = ::testing::AddGlobalTestEnvironment(new PrivateCurrentUser);

struct MainWindow : MainWindowTest {
  void SetUp() override {
    MainWindowTest::SetUp();
    // The private root survives from test to test and from run to run, so settings stored earlier
    // are wiped here. A test that sets nothing therefore sees the defaults: active, frequency 0
    // and Global ticked.
    DeleteUserKey(kSettingsKey);
  }
  // Global cleared on every list, so that each page keeps its own options.
  void ClearGlobal() {
    // A list without this value counts as global, so deleting the key would not do. Call it before
    // Open, and again after any deletion of the settings key.
    for (const TListEntry& list : ListCatalogue) SetUserValue(ListKey(list), "GlobalOption", "False");
  }
};

}  // namespace

TEST_F(MainWindow, FirstStartOnAnEmptyProfile) {
  // The missing value is what provokes the single message box expected below.
  DeleteUserValue(kDesktopKey, "TileWallPaper");
  ScriptedMessageBoxes boxes;
  Open();
  // An assertion rather than an expectation, because the lines below index the first request and
  // would read past an empty vector.
  ASSERT_EQ(boxes.Requests.size(), 1u);
  EXPECT_EQ(boxes.Requests[0].Text, "Cannot read registry: HKEY_CURRENT_USER.");
  EXPECT_EQ(boxes.Requests[0].Caption, "Pavora");
  EXPECT_EQ(boxes.Requests[0].Style, static_cast<UINT>(MB_OK | MB_ICONERROR));

  EXPECT_TRUE(IsWindowVisible(form->Handle()));
  EXPECT_EQ(form->Caption(), "Pavora");
  EXPECT_EQ(form->ClientWidth(), 632);
  EXPECT_EQ(form->ClientHeight(), 443);
  EXPECT_EQ(form->tcLogos->TabIndex(), 0);
  EXPECT_EQ(form->tcLogos->Tabs(), (std::vector<std::string>{"Wallpaper", "Logos", "Sounds", "Screen Savers"}));
  EXPECT_EQ(form->tcItem->Tabs(), (std::vector<std::string>{"Normal"}));
  EXPECT_EQ(form->tcItem->TabIndex(), 0);
  EXPECT_EQ(form->lbSelected->Items.Count(), 0);
  EXPECT_EQ(form->cmbRotation->Text(), "Random");
  EXPECT_TRUE(form->cbActive->Checked());
  EXPECT_EQ(form->spnFrequency->Text(), "0");
  EXPECT_TRUE(form->cbGlobal->Checked());
  EXPECT_EQ(form->grpOptions->Caption(), "Global Options:");
  EXPECT_EQ(form->cmbTile->ItemIndex(), -1);
  EXPECT_EQ(form->lblNext->Caption(), "<None>");
  EXPECT_EQ(form->flbFiles->Mask(), "*.SYS;*.BMP;*.JPG;*.JPEG");
  // GetWindowsDir ends in a backslash and Directory does not, hence the one added here. Case is
  // ignored because Windows paths may differ in it.
  EXPECT_EQ(_stricmp((form->dlbDirectory->Directory() + "\\").c_str(), GetWindowsDir().c_str()), 0);
  EXPECT_EQ(Application->HelpFile, dir + "Help.hlp");
  // Nothing created these keys beforehand: opening the window has to make them even on an empty
  // profile.
  for (const TListEntry& list : ListCatalogue)
    EXPECT_TRUE(UserKeyExists(ListKey(list))) << list.FileName;
  // The missing tile setting does not keep the window from getting ready.
  EXPECT_TRUE(form->btnCancel->Enabled());
  EXPECT_FALSE(form->aeRunner->ChangeDir);
  EXPECT_TRUE(form->aeRunner->Wait);
  EXPECT_EQ(form->aeRunner->ExeName, "Quillet.exe");
  EXPECT_EQ(form->aeRunner->ExePath() + "\\", dir);
}

TEST_F(MainWindow, TheTileSettingPicksTheTileChoice) {
  struct Case {
    const char* value;
    int index;
    const char* message;
  };
  // Two different ways to end at -1: "7" is a number without a matching choice and passes
  // silently, while "abc" is no number at all and is reported. Neither may keep the window from
  // getting ready.
  const Case cases[] = {
      {"0", 0, nullptr},
      {"1", 1, nullptr},
      {"7", -1, nullptr},
      {"abc", -1, "'abc' is not a valid integer value."},
  };
  for (const Case& c : cases) {
    SetUserValue(kDesktopKey, "TileWallPaper", c.value);
    ScriptedMessageBoxes boxes;
    Open();
    EXPECT_EQ(form->cmbTile->ItemIndex(), c.index) << c.value;
    ASSERT_EQ(boxes.Requests.size(), c.message ? 1u : 0u) << c.value;
    if (c.message) {
      EXPECT_EQ(boxes.Requests[0].Text, c.message);
    }
    EXPECT_TRUE(form->btnCancel->Enabled()) << c.value;
    // The setting is read while the window opens, so the old window goes before the next value is
    // written.
    form.reset();
  }
}

TEST_F(MainWindow, PagesAndItemTabsShowTheirListsAndRememberTheItem) {
  ClearGlobal();
  WriteList("Startup.dat", {"C:\\l\\start.bmp"});
  WriteList("ShutDown.dat", {"C:\\l\\down.bmp"});
  WriteList("Wait.dat", {"C:\\l\\wait.bmp"});
  WriteList("SoundStartUp.dat", {"C:\\s\\start.wav"});
  WriteList("SoundShutDown.dat", {"C:\\s\\exit.wav"});
  ScriptedMessageBoxes boxes;  // the list picture reports the made-up pictures missing
  Open();

  // Page 1 is Logos and item 2 its third tab, so Wait.dat must be the list on show.
  ShowPage(1, 2);
  EXPECT_EQ(form->tcItem->Tabs(), (std::vector<std::string>{"Start Up", "Shutdown", "Wait"}));
  EXPECT_EQ(Rows(form->lbSelected), (std::vector<std::string>{"wait.bmp"}));
  // With Global cleared the caption names the page; with it ticked it would read "Global
  // Options:".
  EXPECT_EQ(form->grpOptions->Caption(), "Logos Options:");
  EXPECT_EQ(form->flbFiles->Mask(), "*.SYS;*.BMP");

  ShowPage(2);  // "Wait" has no place on this page: the first item
  EXPECT_EQ(form->tcItem->Tabs(), (std::vector<std::string>{"Start Up", "Shutdown"}));
  EXPECT_EQ(form->tcItem->TabIndex(), 0);
  EXPECT_EQ(Rows(form->lbSelected), (std::vector<std::string>{"start.wav"}));
  EXPECT_EQ(form->grpOptions->Caption(), "Sounds Options:");
  EXPECT_EQ(form->flbFiles->Mask(), "*.WAV");

  // The fall back to the first item on the Sounds page replaced the remembered one, so Logos comes
  // back on "Start Up" and not on "Wait".
  ShowPage(1);
  EXPECT_EQ(form->tcItem->TabIndex(), 0);
  EXPECT_EQ(Rows(form->lbSelected), (std::vector<std::string>{"start.bmp"}));

  ShowPage(1, 1);
  EXPECT_EQ(Rows(form->lbSelected), (std::vector<std::string>{"down.bmp"}));
  ShowPage(2);  // "Shutdown" exists here too and is kept
  EXPECT_EQ(form->tcItem->TabIndex(), 1);
  EXPECT_EQ(Rows(form->lbSelected), (std::vector<std::string>{"exit.wav"}));
  // Compares pointers: the window must be working on the very list object that belongs to the
  // second Sounds tab, not on a copy with equal rows.
  EXPECT_EQ(MainWindowProbe::Current(*form), List(ltSound, 1));

  ShowPage(3);
  EXPECT_EQ(form->tcItem->Tabs(), (std::vector<std::string>{"Normal"}));
  EXPECT_EQ(form->grpOptions->Caption(), "Screen Savers Options:");
}

TEST_F(MainWindow, SwitchingPagesShowsEachListsOwnOptionsAndChangesNeither) {
  ClearGlobal();
  // The two lists get clearly different options, and Active is left unset for the sound list so
  // that its default shows. A value carried over from one page to the other would be noticed in at
  // least one control.
  SetSetting("Startup", "Active", "False");
  SetSetting("Startup", "Frequency", "3");
  SetSetting("SoundStartUp", "Frequency", "9");
  SetSetting("SoundStartUp", "Rotation", "1");
  Open();
  // The second round is the real check: if filling the controls for one page had stored into the
  // list being left or entered, the values would be wrong on the way back.
  for (int round = 0; round < 2; ++round) {
    ShowPage(1);
    EXPECT_FALSE(form->cbActive->Checked());
    EXPECT_EQ(form->spnFrequency->Value(), 3);
    EXPECT_EQ(form->cmbRotation->ItemIndex(), 0);
    ShowPage(2);
    EXPECT_TRUE(form->cbActive->Checked());
    EXPECT_EQ(form->spnFrequency->Value(), 9);
    EXPECT_EQ(form->cmbRotation->ItemIndex(), 1);
  }
  // The controls could look right by chance, so the lists themselves are asked too.
  EXPECT_FALSE(List(ltLogo, 0)->GetActive());
  EXPECT_EQ(List(ltLogo, 0)->GetFrequency(), 3);
  EXPECT_TRUE(List(ltSound, 0)->GetActive());
  EXPECT_EQ(List(ltSound, 0)->GetFrequency(), 9);
}

TEST_F(MainWindow, UncheckingActiveStoresIntoTheShownListAndPutsTheWallpaperBack) {
  struct Case {
    int page;
    const char* lastWallpaper;
    const char* desktopAfter;
  };
  // Page numbers double as list types here, which lets one number drive both ShowPage and List.
  // The desktop starts as current.bmp in all three cases, so only a real restore can turn it into
  // old.bmp.
  const Case cases[] = {
      {1, "C:\\old.bmp", "C:\\current.bmp"},  // a logo list: the desktop is left alone
      {0, "C:\\old.bmp", "C:\\old.bmp"},      // the wallpaper list: the last wallpaper returns
      {0, "", "C:\\current.bmp"},             // nothing remembered: nothing is wiped
  };
  for (const Case& c : cases) {
    // The round before stored Active as False in one list. Without a fresh start that list would
    // begin unticked, and the click would switch it on instead of off.
    DeleteUserKey(kSettingsKey);
    ClearGlobal();
    SetSetting("WallPaper", "LastWallpaper", c.lastWallpaper);
    SetUserValue(kDesktopKey, "WallPaper", "C:\\current.bmp");
    Open();
    ShowPage(c.page);
    UserClick(form->cbActive);
    EXPECT_FALSE(List(c.page, 0)->GetActive()) << c.page;
    EXPECT_EQ(UserValue(kDesktopKey, "WallPaper"), c.desktopAfter) << c.page << c.lastWallpaper;
    // Global is clear, so the click may reach only the shown list; the first list of the other
    // three pages must still be active.
    for (int page = 0; page < 4; ++page) {
      if (page != c.page) {
        EXPECT_TRUE(List(page, 0)->GetActive()) << page;
      }
    }
    form.reset();
  }
}

TEST_F(MainWindow, TickingGlobalCopiesTheOptionsIntoTheSevenPageListsOnly) {
  ClearGlobal();
  // A value of their own for the cursor lists, different from both the default 0 and the 7 typed
  // later, so that an unwanted copy cannot go unnoticed.
  for (const char* key : {"CursorArrow", "CursorWait", "CursorAppStartin"}) SetSetting(key, "Frequency", "4");
  Open();
  ShowPage(2);
  Activate();
  ChooseByKeyboard(form->cmbRotation->Handle(), 1);
  Type(form->spnFrequency, "7");
  EXPECT_EQ(List(ltSound, 0)->GetFrequency(), 7);  // Global is clear: the shown list only
  EXPECT_EQ(List(ltLogo, 0)->GetFrequency(), 0);
  UserClick(form->cbGlobal);
  EXPECT_EQ(form->grpOptions->Caption(), "Global Options:");
  // The pages show 1, 3, 2 and 1 item tabs, seven lists in all. The loops still ask for three
  // items on each page, so List has to return a list for the surplus item numbers as well.
  for (int page = 0; page < 4; ++page)
    for (int item = 0; item < 3; ++item) {
      TListConfig* list = List(page, item);
      EXPECT_EQ(list->GetRotation(), 1) << page << item;
      EXPECT_EQ(list->GetFrequency(), 7) << page << item;
      // The Global mark is copied along with the options, so the other pages show it ticked too.
      EXPECT_TRUE(list->GetGlobalOption()) << page << item;
    }
  for (int item = 0; item < 3; ++item) {
    EXPECT_EQ(List(ltCursor, item)->GetFrequency(), 4) << item;
    EXPECT_FALSE(List(ltCursor, item)->GetGlobalOption()) << item;
  }
}

TEST_F(MainWindow, OutOfRangeSettingsAreShownHeldAndStoredBack) {
  ClearGlobal();
  SetSetting("WallPaper", "Rotation", "5");
  SetSetting("WallPaper", "Frequency", "1500");
  Open();
  // The box has no entry for rotation 5 and so selects nothing, while the spin edit cuts 1500 down
  // to its upper limit of 999.
  EXPECT_EQ(form->cmbRotation->ItemIndex(), -1);
  EXPECT_EQ(form->spnFrequency->Text(), "999");
  EXPECT_EQ(List(ltWallpaper, 0)->GetRotation(), 5);  // showing changes nothing
  Type(form->spnFrequency, "12");
  // One edit stores the whole group, not just the control that changed: typing a frequency also
  // writes the empty rotation choice over the 5.
  EXPECT_EQ(List(ltWallpaper, 0)->GetRotation(), -1);
  EXPECT_EQ(List(ltWallpaper, 0)->GetFrequency(), 12);
}

TEST_F(MainWindow, OnlyTheUsersOwnChangesOfTheOptionsCount) {
  ClearGlobal();
  SetSetting("Startup", "Frequency", "5");
  Open();
  ShowPage(1);  // loading 5 into the spin edit stores nothing anywhere
  EXPECT_EQ(List(ltWallpaper, 0)->GetFrequency(), 0);
  EXPECT_EQ(List(ltLogo, 1)->GetFrequency(), 0);

  // A second top-level window of the same thread, because SetActiveWindow can only activate
  // windows that belong to the calling thread's message queue.
  HWND other = CreateWindowExA(0, "STATIC", "other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                               nullptr, nullptr);
  SetActiveWindow(other);
  // Lets the form handle the messages that tell it about losing the activation.
  Pump();
  // If the form were still active, the next step would count as a user's change and the test would
  // prove nothing.
  ASSERT_FALSE(form->Active());
  // Setting the text makes the edit control send the same change notification as typing does, so
  // only the activation tells the two apart.
  SetWindowTextA(form->spnFrequency->Handle(), "8");  // not the active window: nothing is stored
  EXPECT_EQ(List(ltLogo, 0)->GetFrequency(), 5);
  DestroyWindow(other);
}

TEST_F(MainWindow, ViewPathTogglesFullPathsAndKeepsBothTopRows) {
  std::vector<std::string> entries;
  ScratchDir pics("viewpath");
  // Forty rows leave room to scroll: a list box does not accept a top row so low that its last
  // page would be partly empty. The two-digit numbers make name order equal creation order, so
  // entry 0 is pic00.bmp.
  for (int i = 0; i < 40; ++i) {
    char name[32];
    snprintf(name, sizeof(name), "pic%02d.bmp", i);
    entries.push_back(pics / name);
    WriteFileBytes(pics / name, "");
  }
  // The list and the folder hold the same files, so both boxes have enough rows for a top row
  // other than 0.
  WriteList("WallPaper.dat", entries);
  Open();
  form->dlbDirectory->SetDirectory(pics.Path());
  form->lbSelected->SetTopIndex(10);
  form->flbFiles->SetTopIndex(5);
  // The texts of the rows change between name and full path, but the view must not jump: row 10
  // and row 5 stay on top in both directions.
  Click(form->sbtnFullPath);
  EXPECT_TRUE(form->sbtnFullPath->Down());
  EXPECT_EQ(form->lbSelected->Items.Get(0), entries[0]);
  EXPECT_EQ(form->lbSelected->TopIndex(), 10);
  EXPECT_EQ(form->flbFiles->TopIndex(), 5);
  Click(form->sbtnFullPath);
  EXPECT_FALSE(form->sbtnFullPath->Down());
  EXPECT_EQ(form->lbSelected->Items.Get(0), "pic00.bmp");
  EXPECT_EQ(form->lbSelected->TopIndex(), 10);
  EXPECT_EQ(form->flbFiles->TopIndex(), 5);
}

TEST_F(MainWindow, ConfigureAndTheTileChoiceOnlyOnTheirPages) {
  Open();
  // Page 3 comes first and last, so Configure has to appear, vanish and appear again; page 0 in
  // between does the same for the tile choice.
  for (int page : {3, 0, 2, 1, 3}) {
    ShowPage(page);
    EXPECT_EQ(form->boxConfigure->Visible, page == 3) << page;
    EXPECT_EQ(form->cmbTile->Visible(), page == 0) << page;
  }
}

TEST_F(MainWindow, ButtonStatesFollowTheListAndTheFileBoxAndCancelIsAlwaysEnabled) {
  ScratchDir empty("states_empty");
  ScratchDir full("states_full");
  // An empty file is enough, because the file box goes by the name and its mask.
  WriteFileBytes(full / "a.bmp", "");
  struct Case {
    bool entries;
    std::string directory;
    bool files;
  };
  // All four combinations of a filled or empty list with a filled or empty folder. They show that
  // the two groups of controls depend on one side each and not on the other.
  const Case cases[] = {{false, empty.Path(), false}, {true, empty.Path(), false}, {false, full.Path(), true}, {true, full.Path(), true}};
  ScriptedMessageBoxes boxes;  // the list picture reports the made-up picture missing
  for (const Case& c : cases) {
    WriteList("WallPaper.dat", c.entries ? std::vector<std::string>{"C:\\x.bmp"} : std::vector<std::string>{});
    Open();
    form->dlbDirectory->SetDirectory(c.directory);
    // Cancel is switched off by hand so that finding it enabled at the end proves that the page
    // changes turned it on.
    MainWindowProbe::SetCancelEnabled(*form, false);
    ShowPage(1);
    ShowPage(0);  // a change of page runs the enabling rules
    for (TSpeedButton* b : {form->sbtnUseItem, form->sbtnFileValidation, form->sbtnDelete, form->sbtnRenameFile,
                            form->sbtnMoveUp, form->sbtnMoveDown, form->sbtnFullPath, form->sbtnRemoveAll,
                            form->sbtnRemoveItem})
      EXPECT_EQ(b->Enabled(), c.entries) << b->Name;
    for (TMenuItem* m : {form->miSelectedListboxPreview, form->miSelectedListboxRemoveAll,
                         form->miSelectedListboxGotoDirectory, form->miSelectedListboxUseImage,
                         form->miSelectedListboxRemoveSelected, form->miSelectedListboxRenameFile,
                         form->miSelectedListboxValidateFiles, form->miSelectedListboxDeleteSelectedFiles,
                         form->boxConfigure})
      EXPECT_EQ(m->Enabled, c.entries) << m->Name;
    for (TSpeedButton* b : {form->sbtnSelectItem, form->sbtnSelectAll}) EXPECT_EQ(b->Enabled(), c.files) << b->Name;
    for (TMenuItem* m : {form->miFileListBoxMenuChooseAll, form->miFileListBoxMenuChooseSelectedFiles,
                         form->miDirectoryChooseAll, form->miFileListBoxMenuPreview})
      EXPECT_EQ(m->Enabled, c.files) << m->Name;
    // These depend on neither the list nor the folder and stay usable even in the first case,
    // where both are empty.
    for (TMenuItem* m : {form->miSelectedListboxMoveDown, form->miSelectedListboxMoveUp,
                         form->miDirectoryGotoDirectory, form->miFileListBoxMenuUpdate, form->miDirectoryUpdate,
                         form->miDirectoryFaviourite, form->AddFaviourite1})
      EXPECT_TRUE(m->Enabled) << m->Name;
    EXPECT_TRUE(form->btnCancel->Enabled());
    form.reset();
  }
}

TEST_F(MainWindow, TheNextLabelShowsTheCurrentFilesName) {
  struct Case {
    const char* fileName;  // nullptr: no value
    const char* shown;
  };
  // A name made of blanks counts as none, and a real one loses its folder: C:\x\pic.bmp is shown
  // as pic.bmp.
  const Case cases[] = {{nullptr, "<None>"}, {"", "<None>"}, {"   ", "<None>"}, {"C:\\x\\pic.bmp", "pic.bmp"}};
  for (const Case& c : cases) {
    // For the nullptr case this leaves the value absent, rather than left over from the window
    // before.
    DeleteUserKey(kSettingsKey);
    if (c.fileName) SetSetting("WallPaper", "FileName", c.fileName);
    Open();
    EXPECT_EQ(form->lblNext->Caption(), c.shown);
    form.reset();
  }
}

TEST_F(MainWindow, RefreshingTheFileBoxKeepsItsTopFile) {
  ScratchDir pics("refresh");
  auto name = [&](int i) {
    char n[32];
    snprintf(n, sizeof(n), "f%02d.bmp", i);
    return std::string(n);
  };
  for (int i = 0; i < 30; ++i) WriteFileBytes(pics / name(i), "");
  Open();
  form->dlbDirectory->SetDirectory(pics.Path());
  form->flbFiles->SetTopIndex(10);
  DeleteFileA((pics / name(3)).c_str());  // above the top row
  MainWindowProbe::RefreshFileBox(*form);
  // Checked by name, not by row: with f03.bmp gone, f10.bmp has moved from row 10 to row 9, and
  // the view has to follow it.
  EXPECT_EQ(form->flbFiles->Items.Get(form->flbFiles->TopIndex()), name(10));
  DeleteFileA((pics / name(10)).c_str());  // the top file itself
  MainWindowProbe::RefreshFileBox(*form);
  // With the remembered file gone there is nothing to return to, so the box starts again at its
  // first row.
  EXPECT_EQ(form->flbFiles->TopIndex(), 0);
}

TEST_F(MainWindow, ChangingTheItemTabKeepsTheFileBoxsTopFile) {
  ScratchDir pics("itemtabs");
  for (int i = 0; i < 30; ++i) {
    char n[32];
    snprintf(n, sizeof(n), "g%02d.bmp", i);
    WriteFileBytes(pics / n, "");
  }
  Open();
  form->dlbDirectory->SetDirectory(pics.Path());
  ShowPage(1, 0);  // the logo lists share one mask
  // Row 12 holds g12.bmp. Changing the item tab may fill the box again, but as the mask stays the
  // same, that file must still be on top.
  form->flbFiles->SetTopIndex(12);
  ShowPage(1, 1);
  EXPECT_EQ(form->flbFiles->Items.Get(form->flbFiles->TopIndex()), "g12.bmp");
}

TEST_F(MainWindow, EnteringTheOptionsGroupEnablesCancel) {
  Open();
  // The focus has to start outside the options group; otherwise moving it to the rotation box
  // would not count as entering the group.
  form->btnOK->SetFocus();
  MainWindowProbe::SetCancelEnabled(*form, false);
  form->cmbRotation->SetFocus();
  EXPECT_TRUE(form->btnCancel->Enabled());
}

TEST_F(MainWindow, HintsReachTheStatusLineOnceTheWindowsSurfaceWasClicked) {
  Open();
  // Before the first click on the window's surface, hovering must leave the status line empty.
  HoverOver(form->cmbRotation);
  EXPECT_EQ(form->sbStatus->SimpleText(), "");
  ClickAt(form->Handle(), 630, 300);  // the window's own surface, outside every control
  HoverOver(form->cbGlobal);
  EXPECT_EQ(form->sbStatus->SimpleText(), "Toggles whether all option changes effect all catagories");
  HoverOver(form->spnFrequency);
  EXPECT_EQ(form->sbStatus->SimpleText(),
            "Frequency of when files will be changed 0 changes the file(s) on every start up)");
}

TEST(ProgramPictures, HaveTheirSizesAndColourDepths) {
  struct Case {
    const char* name;
    int size;
    int bits;
  };
  for (Case c : {Case{"MAIN", 32, 8}, Case{"SOUND", 17, 4}, Case{"SCREENSAVER", 32, 8}}) {
    // A null module means the test program itself, so the pictures must be linked into it.
    // LR_CREATEDIBSECTION keeps the stored colour depth; without it the bitmap would be converted
    // to that of the display. The zero sizes ask for the picture's own size.
    HBITMAP b = static_cast<HBITMAP>(LoadImageA(GetModuleHandleA(nullptr), c.name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    ASSERT_NE(b, nullptr) << c.name;
    DIBSECTION dib{};
    // GetObject fills the whole DIBSECTION only for a DIB section. For an ordinary bitmap it
    // returns the smaller size of BITMAP, and biBitCount would stay 0.
    ASSERT_EQ(GetObjectA(b, sizeof(dib), &dib), static_cast<int>(sizeof(dib))) << c.name;
    EXPECT_EQ(dib.dsBm.bmWidth, c.size) << c.name;
    EXPECT_EQ(dib.dsBm.bmHeight, c.size) << c.name;
    EXPECT_EQ(dib.dsBmih.biBitCount, c.bits) << c.name;
    DeleteObject(b);
  }
}

TEST_F(MainWindow, ScreenshotOfTheMainWindow) {
  WriteList("WallPaper.dat", {"C:\\Pictures\\sunset.bmp", "C:\\Pictures\\beach.jpg", "C:\\Pictures\\forest.jpeg"});
  // The current file is the second entry, so the picture shows a list of three and a name in the
  // next label.
  SetSetting("WallPaper", "FileName", "C:\\Pictures\\beach.jpg");
  Open();
  char cwd[MAX_PATH];
  GetCurrentDirectoryA(MAX_PATH, cwd);
  // The picture is meant for a person to look at: the test checks that it could be saved, not what
  // is in it.
  std::string path = std::string(cwd) + "\\mainwindow.png";
  ASSERT_TRUE(SaveWindowPng(form->Handle(), path));
  printf("main window screenshot: %s\n", path.c_str());
}

TEST_F(MainWindow, TheProgramStartsWithItsWindowAndEndsWhenItCloses) {
  // KOL_EXE uses forward slashes. The drive and the loop make a Windows path of it, so
  // /out/kol.exe would become Z:\out\kol.exe.
  std::string exe = std::string("Z:") + KOL_EXE;
  for (char& c : exe)
    if (c == '/') c = '\\';
  STARTUPINFOA si{};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi{};
  ASSERT_TRUE(CreateProcessA(exe.c_str(), nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) << exe;
  // Idle means a message loop runs: the window was created before it. (The program uses the
  // real profile, which other tests change meanwhile: a missing tile setting may still be
  // reported in a box, so its visibility is not asked here.)
  ASSERT_EQ(WaitForInputIdle(pi.hProcess, INFINITE), 0u);
  HWND window = FindWindowA("TfmVelmora", "Pavora");
  ASSERT_NE(window, nullptr);
  // Posted, not sent, so the test does not wait inside the other program's window procedure. The
  // end of the process is awaited separately below.
  PostMessageA(window, WM_CLOSE, 0, 0);
  WaitForSingleObject(pi.hProcess, INFINITE);
  // Starts as a failure, so that a failed query of the exit code cannot pass for a clean end.
  DWORD code = 1;
  GetExitCodeProcess(pi.hProcess, &code);
  EXPECT_EQ(code, 0u);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
}

// The folder picker over the shell's real browse dialog, worked by a scripted user.
#include <gtest/gtest.h>
#include <windows.h>
#include <shlobj.h>
#include <memory>
#include <string>
#include <vector>
#include "browsefolder.h"
#include "formdesc.h"
#include "forms.h"
#include "scriptedboxes.h"
#include "scriptedbrowse.h"
#include "stringlist.h"

using namespace browsetest;

namespace {

// The folders the dialog is sent to lie in a folder of their own on the prefix's drive: the
// shell's tree does not find a folder while other test programs add and remove files beside
// the folders on its way (as they do in the temporary folder).
std::string TempFolder(const std::string& name) {
  // Either folder may be left from an earlier test or run; CreateDirectoryA then fails and changes
  // nothing. The base comes first because one call makes one level.
  const std::string base = "C:\\Picker tests";
  CreateDirectoryA(base.c_str(), nullptr);
  std::string dir = base + "\\" + name;
  CreateDirectoryA(dir.c_str(), nullptr);
  return dir;
}

// Without a backslash find_last_of gives npos, and npos + 1 wraps to 0, so the whole text comes
// back.
std::string LastPart(const std::string& path) { return path.substr(path.find_last_of('\\') + 1); }

// Gives a test a picker, a real owner window and an existing folder. Execute blocks until the
// dialog closes, so a test sets up its ScriptedBrowseDialog first; the steps then run while the
// dialog is open, and the last one has to press OK or Cancel. Values a step stores in locals are
// checked after Execute returns.
struct Picker : ::testing::Test {
  // The shell's browse dialog needs OLE on the calling thread; once for the suite is enough, as
  // the tests share that thread.
  static void SetUpTestSuite() { OleInitialize(nullptr); }
  void SetUp() override {
    owner = CreateWindowExA(0, "STATIC", "Owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 80, 640, 480,
                            nullptr, nullptr, nullptr, nullptr);
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs with a null owner.
    ASSERT_TRUE(owner);
    // The dialog is placed by the foreground window, so the owner has to be in front before
    // Execute.
    SetForegroundWindow(owner);
    picker = std::make_unique<TBrowseFolder>();
    picker->OwnerHandle = owner;
    folder = TempFolder("PickerTest");
  }
  void TearDown() override {
    // The picker goes first, while the window its OwnerHandle names still exists.
    picker.reset();
    DestroyWindow(owner);
  }
  HWND owner = nullptr;
  std::unique_ptr<TBrowseFolder> picker;
  // An existing folder without a closing backslash, the form in which the dialog reports its
  // selection.
  std::string folder;
};

}  // namespace

// --- shortening a path ---------------------------------------------------------------------

TEST(ElidePath, KeepsTheFirstPartAndAsManyLastPartsAsFit) {
  const std::string name40(40, 'n');
  const std::string name50(50, 'a');
  struct Case {
    std::string path, result;
  };
  // The limit is 35 characters, and a path of exactly 35 stays as it is. In a longer one the first
  // part stays, "..." replaces the middle, and last parts are kept while the whole still fits. The
  // UNC path splits into two empty parts first, so its kept first part is empty and the result
  // begins with a backslash; the four names kept make 30 characters, and "share" would make it 36.
  const Case cases[] = {
      {"C:\\Windows\\System\\Drivers\\Color\\Profiles\\sRGB.icm", "C:\\...\\Color\\Profiles\\sRGB.icm"},
      {"C:\\x\\" + name40, "C:\\...\\" + name40},                       // three parts remain, still long
      {"C:\\" + name50, "C:\\" + name50},                                // two parts: unchanged
      {"C:\\Program Files\\Quenvo\\Bin", "C:\\Program Files\\Quenvo\\Bin"},  // short: unchanged
      {std::string("C:\\") + std::string(32, 'b'), std::string("C:\\") + std::string(32, 'b')},  // 35
      {"C:\\aaaa\\bbbb\\cccc\\dddd\\eeee\\ffff\\gg", "C:\\aaaa\\bbbb\\cccc\\dddd\\eeee\\ffff\\gg"},  // 35
      {"C:\\aaaa\\bbbb\\cccc\\dddd\\eeee\\ffff\\ggg", "C:\\...\\bbbb\\cccc\\dddd\\eeee\\ffff\\ggg"},  // 36: the ellipsis alone
      {"\\\\server\\share\\folder\\sub\\deeper\\deepest", "\\...\\folder\\sub\\deeper\\deepest"},  // UNC: two empty parts first
      {"", ""},
  };
  for (const auto& c : cases) {
    std::string got = ElidePath(c.path, "\\", "...", 35);
    EXPECT_EQ(got, c.result) << c.path;
  }
  // Three last parts give 30 characters; keeping "Drivers" as well would give 38, over the limit.
  EXPECT_EQ(ElidePath("C:\\Windows\\System\\Drivers\\Color\\Profiles\\sRGB.icm", "\\", "...", 35).size(), 30u);
  // The limit is a goal and not a promise: "C:", "\..." and the last part with its backslash make
  // 2 + 4 + 41 = 47, and the last part is not cut.
  EXPECT_EQ(ElidePath("C:\\x\\" + name40, "\\", "...", 35).size(), 47u);
}

TEST(ElidePath, AVeryLongPathComesDownToItsFirstAndLastParts) {
  std::string path = "C:";
  for (int i = 0; i < 20000; ++i) path += "\\part" + std::to_string(i);
  // Each of the last parts takes 10 characters with its backslash and "C:\..." takes 6, so two
  // give 26 and a third would give 36. That is also why the limit of 25 below leaves just one
  // part, 16 characters in all.
  EXPECT_EQ(ElidePath(path, "\\", "...", 35), "C:\\...\\part19998\\part19999");
  EXPECT_EQ(ElidePath(path, "\\", "...", 25), "C:\\...\\part19999");
  EXPECT_EQ(ElidePath(path, "\\", "...", 10), "C:\\...\\part19999");  // the last part always stays
}

TEST(ElidePath, SplitAndJoin) {
  TStringList list;
  // SplitPath has to empty the list first; otherwise this entry would show up in the count and the
  // text.
  list.Add("left over");
  EXPECT_EQ(SplitPath("a\\b\\c", "\\", list), 3);
  EXPECT_EQ(list.Text(), "a\r\nb\r\nc\r\n");
  EXPECT_EQ(SplitPath("\\a\\", "\\", list), 3);  // an empty first and last part
  EXPECT_EQ(list[0], "");
  EXPECT_EQ(list[1], "a");
  EXPECT_EQ(list[2], "");
  EXPECT_EQ(SplitPath("plain", "\\", list), 1);
  // Empty text is one empty part, not none: the number of parts is the number of separators plus
  // one.
  EXPECT_EQ(SplitPath("", "\\", list), 1);
  EXPECT_EQ(SplitPath("a\\\\b", "\\", list), 3);
  // The list still holds "a", "" and "b" from the split above. The empty middle part keeps its
  // place, so both separators come back.
  EXPECT_EQ(JoinPathParts(list, "/"), "a//b");
  list.Clear();
  EXPECT_EQ(JoinPathParts(list, "\\"), "");
}

// --- the component's values ------------------------------------------------------------------

TEST(BrowseFolderValues, Defaults) {
  TBrowseFolder picker;
  EXPECT_EQ(picker.Directory, "");
  EXPECT_EQ(picker.RootFolder, foDesktopExpanded);
  EXPECT_FALSE(picker.CustomButtonVisible);
  EXPECT_TRUE(picker.CustomButtonEnabled());
  EXPECT_EQ(picker.CustomButtonWidth(), 75);
  EXPECT_FALSE(picker.ShowPathInStatusArea);
  EXPECT_FALSE(picker.SyncCustomButton);
  // With no flags set the shell gets none either, so the picker adds nothing by itself.
  EXPECT_EQ(picker.Flags.ShellFlags(), 0u);
  EXPECT_EQ(picker.OwnerHandle, nullptr);
  EXPECT_EQ(picker.DisplayName(), "");
}

TEST(BrowseFolderValues, CustomButtonWidthAboveZeroOr75) {
  TBrowseFolder picker;
  // The order matters: 0 comes after 120 and gives 75, so a width that is not positive brings back
  // the default and does not keep the previous value.
  const std::pair<int, int> cases[] = {{120, 120}, {0, 75}, {-5, 75}, {1, 1}};
  for (auto [value, stored] : cases) {
    picker.SetCustomButtonWidth(value);
    EXPECT_EQ(picker.CustomButtonWidth(), stored) << value;
  }
}

TEST(BrowseFolderValues, FlagsGiveTheShellsBits) {
  EXPECT_EQ(TBrowseInfoFlagSet{}.ShellFlags(), 0u);
  // BIF_DONTGOBELOWDOMAIN is 2 and BIF_STATUSTEXT is 4, which makes 6.
  EXPECT_EQ((TBrowseInfoFlagSet{bfDontGoBelowDomain, bfStatusText}.ShellFlags()), 6u);
  const std::pair<TBrowseInfoFlags, UINT> members[] = {
      {bfFileSysDirsOnly, BIF_RETURNONLYFSDIRS}, {bfDontGoBelowDomain, BIF_DONTGOBELOWDOMAIN},
      {bfStatusText, BIF_STATUSTEXT},           {bfFileSysAncestors, BIF_RETURNFSANCESTORS},
      {bfBrowseForComputer, BIF_BROWSEFORCOMPUTER}, {bfBrowseForPrinter, BIF_BROWSEFORPRINTER}};
  UINT all = 0;
  TBrowseInfoFlagSet set;
  for (auto [member, bit] : members) {
    EXPECT_EQ(TBrowseInfoFlagSet{member}.ShellFlags(), bit);
    set.Include(member);
    all |= bit;
  }
  // Built up one member at a time, the set must give the sum of the single bits: 1 + 2 + 4 + 8 +
  // 0x1000 + 0x2000 = 0x300F.
  EXPECT_EQ(set.ShellFlags(), all);
  EXPECT_EQ(all, 0x300Fu);
}

TEST(BrowseFolderValues, RootFoldersAskTheShellForTheirSpecialFolder) {
  // CSIDL_DESKTOP is 0, so "no root folder given" cannot be 0 and foDesktopExpanded answers -1.
  const std::pair<TSHFolders, int> cases[] = {
      {foDesktop, CSIDL_DESKTOP},   {foDesktopExpanded, -1},        {foPrograms, CSIDL_PROGRAMS},
      {foControlPanel, CSIDL_CONTROLS}, {foPrinters, CSIDL_PRINTERS}, {foPersonal, CSIDL_PERSONAL},
      {foFavorites, CSIDL_FAVORITES}, {foStartup, CSIDL_STARTUP},   {foRecent, CSIDL_RECENT},
      {foSendto, CSIDL_SENDTO},     {foRecycleBin, CSIDL_BITBUCKET}, {foStartMenu, CSIDL_STARTMENU},
      {foDesktopDirectory, CSIDL_DESKTOPDIRECTORY}, {foMyComputer, CSIDL_DRIVES}, {foNetwork, CSIDL_NETWORK},
      {foNetworkNeighborhood, CSIDL_NETHOOD}, {foFonts, CSIDL_FONTS}, {foTemplates, CSIDL_TEMPLATES}};
  for (auto [folder, csidl] : cases) EXPECT_EQ(SpecialFolderOf(folder), csidl) << int(folder);
}

// --- the dialog ------------------------------------------------------------------------------

TEST_F(Picker, PreselectsTheDirectoryAndOkGivesTheChosenFolder) {
  // Directory works both ways: before Execute it is the folder to open at, and after OK it holds
  // the chosen one.
  picker->Directory = folder;
  std::string selectedAtOpen, title;
  ScriptedBrowseDialog user({
      [&](TBrowseFolder& p, HWND dialog) {
        selectedAtOpen = p.SelectedPath;
        title = TextOf(GetDlgItem(dialog, kTitleId));
        EXPECT_TRUE(OkEnabled(dialog));
        // Checked inside the step, because the owner is enabled again once Execute returns.
        EXPECT_FALSE(IsWindowEnabled(owner)) << "the dialog is modal to its owner";
        PressOK(dialog);
      },
  });
  picker->Title = "Choose the folder";
  ASSERT_TRUE(picker->Execute());
  EXPECT_TRUE(user.AllStepsRan());
  EXPECT_EQ(selectedAtOpen, folder);
  EXPECT_EQ(title, "Choose the folder");
  EXPECT_EQ(picker->Directory, folder);
  EXPECT_EQ(picker->SelectedPath, folder);
  // The shell's display name of the chosen item (Wine gives the whole path, Windows the name).
  std::string shown = picker->DisplayName();
  // Compares just the tail, so a whole path and a bare name both pass.
  EXPECT_EQ(shown.substr(shown.size() - LastPart(folder).size()), LastPart(folder));
  EXPECT_TRUE(IsWindowEnabled(owner));
  // DialogHandle is not cleared when the dialog closes, so it must be tested with IsWindow and not
  // against null.
  EXPECT_FALSE(IsWindow(picker->DialogHandle));
}

TEST_F(Picker, CancelLeavesDirectoryAsItWas) {
  picker->Directory = folder;
  std::string other = TempFolder("PickerOther");
  ScriptedBrowseDialog user({
      [&](TBrowseFolder& p, HWND dialog) { p.SetSelection(dialog, other); },
      [&](TBrowseFolder& p, HWND dialog) {
        EXPECT_EQ(p.SelectedPath, other);
        PressCancel(dialog);
      },
  });
  EXPECT_FALSE(picker->Execute());
  // OK is what writes Directory. SelectedPath follows the dialog while it is open, so after Cancel
  // the two differ.
  EXPECT_EQ(picker->Directory, folder);
  EXPECT_EQ(picker->SelectedPath, other);  // as the dialog last set it
}

TEST_F(Picker, AFolderThatDoesNotExistIsNotPreselected) {
  const std::string missing = folder + "\\not here";
  picker->Directory = missing;
  std::string selected = "unset";
  ScriptedBrowseDialog user({[&](TBrowseFolder& p, HWND dialog) {
    selected = p.SelectedPath;
    PressCancel(dialog);
  }});
  EXPECT_FALSE(picker->Execute());
  // Which item the dialog opens at instead is the shell's choice; the test requires only that the
  // missing path is not reported as selected.
  EXPECT_NE(selected, missing);
  EXPECT_EQ(picker->Directory, missing);
}

TEST_F(Picker, OkOnlyForFoldersWithAFileSystemPath) {
  picker->CustomButtonVisible = true;
  // Makes the extra button follow the OK button, both being switched by whether the selected item
  // has a file system path.
  picker->SyncCustomButton = true;
  picker->SetCustomButtonCaption("Extra");
  // The tree item is found by its visible text, and that depends on the system's language, so the
  // shell is asked for it.
  const std::string myComputer = SpecialFolderName(CSIDL_DRIVES);
  ScriptedBrowseDialog user({
      [&](TBrowseFolder&, HWND dialog) { ASSERT_TRUE(SelectTreeItem(dialog, myComputer)) << myComputer; },
      [&](TBrowseFolder& p, HWND dialog) {
        EXPECT_EQ(p.SelectedPath, "");
        EXPECT_FALSE(OkEnabled(dialog));
        EXPECT_FALSE(IsWindowEnabled(p.CustomButtonHandle));
        // The stored property changes along with the window, so code that reads it sees the state
        // on screen.
        EXPECT_FALSE(p.CustomButtonEnabled());
        p.SetSelection(dialog, folder);
      },
      [&](TBrowseFolder& p, HWND dialog) {
        // The way back matters too: a folder with a path turns both buttons on again after they
        // were off.
        EXPECT_EQ(p.SelectedPath, folder);
        EXPECT_TRUE(OkEnabled(dialog));
        EXPECT_TRUE(IsWindowEnabled(p.CustomButtonHandle));
        PressOK(dialog);
      },
  });
  ASSERT_TRUE(picker->Execute());
  EXPECT_EQ(picker->Directory, folder);
}

TEST_F(Picker, AVirtualFolderWithAShellNameIsNoFileSystemPath) {
  // Wine names the network folder "::{guid}" when asked for its path.
  picker->RootFolder = foNetwork;
  // Both values start as the opposite of what is expected, so the checks at the end fail if the
  // second step never runs.
  bool ok = true;
  std::string selected = "unset";
  char shellName[MAX_PATH] = {};
  LPITEMIDLIST network = nullptr;
  ASSERT_HRESULT_SUCCEEDED(SHGetSpecialFolderLocation(nullptr, CSIDL_NETWORK, &network));
  SHGetPathFromIDListA(network, shellName);
  // The shell allocates the item list and the caller has to free it.
  CoTaskMemFree(network);
  ScriptedBrowseDialog user({
      [&](TBrowseFolder&, HWND dialog) { ASSERT_TRUE(SelectTreeItem(dialog, RootText(dialog))); },
      [&](TBrowseFolder& p, HWND dialog) {
        selected = p.SelectedPath;
        ok = OkEnabled(dialog);
        PressCancel(dialog);
      },
  });
  picker->Execute();
  // Confirms what the test builds on: the shell does answer with a text for this folder. A check
  // for an empty path would therefore not be enough to recognise a folder without a file system
  // path.
  EXPECT_EQ(std::string(shellName).substr(0, 2), "::");
  EXPECT_EQ(selected, "");
  EXPECT_FALSE(ok);
}

TEST_F(Picker, AnErrorInAnEventIsShownAndTheDialogGoesOn) {
  // Has to exist before Execute, because the box comes up while the dialog is open and would
  // otherwise wait for a real user.
  ScriptedMessageBoxes boxes;
  Application->SetTitle("Picker test");
  // The handler runs inside a call made by the shell's dialog. The exception must be caught before
  // it reaches the shell's code, and is shown in a message box instead.
  picker->OnInitialized = [](TBrowseFolder*, HWND) { throw Exception("Cannot prepare the folders"); };
  ScriptedBrowseDialog user({[&](TBrowseFolder& p, HWND dialog) {
    p.SetSelection(dialog, folder);
    PressOK(dialog);
  }});
  EXPECT_TRUE(picker->Execute());
  EXPECT_EQ(picker->Directory, folder);
  ASSERT_EQ(boxes.Requests.size(), 1u);
  // The text gains a full stop that the exception did not have, and the caption is the
  // application's title.
  EXPECT_EQ(boxes.Requests[0].Text, "Cannot prepare the folders.");
  EXPECT_EQ(boxes.Requests[0].Caption, "Picker test");
}

TEST_F(Picker, WithoutSyncTheExtraButtonKeepsItsState) {
  // SyncCustomButton stays false, its default, so just the OK button reacts to an item without a
  // path.
  picker->CustomButtonVisible = true;
  const std::string myComputer = SpecialFolderName(CSIDL_DRIVES);
  ScriptedBrowseDialog user({
      [&](TBrowseFolder&, HWND dialog) { SelectTreeItem(dialog, myComputer); },
      [&](TBrowseFolder& p, HWND dialog) {
        EXPECT_FALSE(OkEnabled(dialog));
        EXPECT_TRUE(IsWindowEnabled(p.CustomButtonHandle));
        PressCancel(dialog);
      },
  });
  picker->Execute();
}

TEST_F(Picker, TheLastEnableOkOfASelectionChangeDecides) {
  // A handler may overrule the component's own choice for the item just selected.
  picker->OnSelectionChanged = [](TBrowseFolder* p, HWND dialog, LPCITEMIDLIST, const std::string&) {
    // The folder has a path, so the component itself enables OK. The handler has to run after
    // that, or its false would be overwritten and the button would be on.
    p->EnableOK(dialog, false);
  };
  ScriptedBrowseDialog user({
      [&](TBrowseFolder& p, HWND dialog) { p.SetSelection(dialog, folder); },
      [&](TBrowseFolder&, HWND dialog) {
        EXPECT_FALSE(OkEnabled(dialog));
        PressCancel(dialog);
      },
  });
  picker->Execute();
}

TEST_F(Picker, TheStatusLineShowsTheShortenedPathOnlyWithStatusText) {
  std::string deep = folder;
  // Made one level at a time, since CreateDirectoryA does not make missing parents.
  for (const char* part : {"\\first level", "\\second level", "\\third level"}) {
    deep += part;
    CreateDirectoryA(deep.c_str(), nullptr);
  }
  // The path must be over the limit for the shortening to show. It has 63 characters here and
  // comes down to "C:\...\second level\third level", which is 31; "first level" would bring it to
  // 43.
  ASSERT_GT(deep.size(), 35u);
  picker->Directory = deep;
  picker->ShowPathInStatusArea = true;
  // Two settings work together: bfStatusText makes the dialog have a status line, and
  // ShowPathInStatusArea lets the picker write the path into it.
  picker->Flags = {bfStatusText};
  std::string status, selected;
  bool shown = false;
  ScriptedBrowseDialog user({
      // Under load Wine's tree may not have reached the preselected folder yet: the user picks it.
      [&](TBrowseFolder& p, HWND dialog) {
        if (p.SelectedPath != deep) p.SetSelection(dialog, deep);
      },
      [&](TBrowseFolder& p, HWND dialog) {
        status = StatusText(dialog);
        shown = StatusShown(dialog);
        selected = p.SelectedPath;
        PressCancel(dialog);
      },
  });
  picker->Execute();
  EXPECT_TRUE(shown);
  EXPECT_EQ(selected, deep);
  EXPECT_EQ(status, ElidePath(deep, "\\", "...", 35));
  EXPECT_EQ(status.substr(0, 6), "C:\\...");
  EXPECT_NE(status.find("third level"), std::string::npos);

  // The property stays on while the flag goes, so there is no line to write into. Further down it
  // is the other way round: the line is there but stays empty.
  picker->Flags = {};
  ScriptedBrowseDialog user2({[&](TBrowseFolder&, HWND dialog) {
    shown = StatusShown(dialog);
    PressCancel(dialog);
  }});
  picker->Execute();
  EXPECT_FALSE(shown) << "no status line without bfStatusText";

  picker->Flags = {bfStatusText};
  picker->ShowPathInStatusArea = false;
  ScriptedBrowseDialog user3({[&](TBrowseFolder&, HWND dialog) {
    status = StatusText(dialog);
    PressCancel(dialog);
  }});
  picker->Execute();
  EXPECT_EQ(status, "");
}

TEST_F(Picker, TheExtraButtonAndItsClick) {
  picker->CustomButtonVisible = true;
  picker->SetCustomButtonCaption("New folder");
  picker->SetCustomButtonWidth(90);
  std::vector<HWND> clicks;
  // A click gives the event the picker and the dialog's window. The handles are collected so that
  // their number can be checked as well.
  picker->OnCustomButtonClick = [&](TBrowseFolder* sender, HWND dialog) {
    EXPECT_EQ(sender, picker.get());
    clicks.push_back(dialog);
  };
  // Declared outside the script because both steps use them.
  HWND button = nullptr, dialogSeen = nullptr;
  ScriptedBrowseDialog user({
      [&](TBrowseFolder& p, HWND dialog) {
        dialogSeen = dialog;
        button = GetDlgItem(dialog, TBrowseFolder::CustomButtonId);
        ASSERT_EQ(button, p.CustomButtonHandle);
        EXPECT_EQ(TextOf(button), "New folder");
        RECT r;
        GetWindowRect(button, &r);
        // GetWindowRect answers in screen coordinates. The rectangle's two corners are mapped to
        // the dialog's client area, so the position does not depend on where the dialog stands.
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
        EXPECT_EQ(r.left, 12);
        EXPECT_EQ(r.top, 270);
        EXPECT_EQ(r.right - r.left, 90);
        EXPECT_EQ(r.bottom - r.top, 23);
        // Compares the upper half alone, where the general window styles are; the lower half holds
        // the styles particular to buttons.
        EXPECT_EQ(static_cast<DWORD>(GetWindowLongA(button, GWL_STYLE)) & 0xFFFF0000u, 0x54010000u);
        LOGFONTA font{};
        // Reads the font back from the button itself; without one set, WM_GETFONT would give null
        // and the name would stay empty.
        GetObjectA(reinterpret_cast<HFONT>(SendMessageA(button, WM_GETFONT, 0, 0)), sizeof(font), &font);
        EXPECT_STREQ(font.lfFaceName, "MS Sans Serif");
        EXPECT_TRUE(IsWindowEnabled(button));
        // SendMessageA returns after the click has been handled, so the event has run before this
        // step ends.
        SendMessageA(button, BM_CLICK, 0, 0);
      },
      [&](TBrowseFolder& p, HWND dialog) {
        EXPECT_TRUE(IsWindow(dialog)) << "the click does not close the dialog";
        // Caption and enabled state reach the open dialog at once. The width is merely stored and
        // is used when the next dialog makes its button.
        p.SetCustomButtonCaption("Renamed");
        p.SetCustomButtonEnabled(false);
        p.SetCustomButtonWidth(200);
        EXPECT_EQ(TextOf(button), "Renamed");
        EXPECT_FALSE(IsWindowEnabled(button));
        RECT r;
        GetWindowRect(button, &r);
        EXPECT_EQ(r.right - r.left, 90) << "a made button keeps its size";
        // The dialog's own buttons still work through the replaced window procedure.
        p.SetSelection(dialog, folder);
        PressOK(dialog);
      },
  });
  ASSERT_TRUE(picker->Execute());
  EXPECT_EQ(picker->Directory, folder);
  // One click and no more: pressing OK later passes through the same window procedure but must not
  // count as a click on the extra button.
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0], dialogSeen);
  // The button goes with the dialog, while its handle keeps the old value.
  EXPECT_FALSE(IsWindow(picker->CustomButtonHandle));
  picker->SetCustomButtonCaption("After");  // the button is gone: only the value changes
  picker->SetCustomButtonEnabled(true);
  EXPECT_EQ(picker->CustomButtonCaption(), "After");
}

TEST_F(Picker, ADisabledExtraButtonAndNoneWhenNotVisible) {
  picker->CustomButtonVisible = true;
  // Set before there is a dialog, so the state has to be applied when the button is made.
  picker->SetCustomButtonEnabled(false);
  bool enabled = true;
  ScriptedBrowseDialog user({[&](TBrowseFolder& p, HWND dialog) {
    enabled = IsWindowEnabled(p.CustomButtonHandle);
    PressCancel(dialog);
  }});
  picker->Execute();
  EXPECT_FALSE(enabled);

  TBrowseFolder plain;
  plain.OwnerHandle = owner;
  // Starts as a dummy that is not null, so the null found afterwards must come from the step.
  HWND button = reinterpret_cast<HWND>(1);
  ScriptedBrowseDialog user2({[&](TBrowseFolder&, HWND dialog) {
    button = GetDlgItem(dialog, TBrowseFolder::CustomButtonId);
    PressCancel(dialog);
  }});
  plain.Execute();
  EXPECT_EQ(button, nullptr);
  // With CustomButtonVisible at its default of false no button is made, and the handle stays null.
  EXPECT_EQ(plain.CustomButtonHandle, nullptr);
}

TEST_F(Picker, CentredAcrossTheForegroundWindowAQuarterDown) {
  RECT dialogRect{}, ownerRect{};
  ScriptedBrowseDialog user({[&](TBrowseFolder&, HWND dialog) {
    GetWindowRect(dialog, &dialogRect);
    PressCancel(dialog);
  }});
  // The position is worked out from the foreground window, so this must hold before Execute; once
  // open, the dialog takes the foreground itself.
  ASSERT_EQ(GetForegroundWindow(), owner);
  GetWindowRect(owner, &ownerRect);
  picker->Execute();
  int w = dialogRect.right - dialogRect.left;
  // Both widths are halved separately, as integers; a single division of the difference could be
  // one pixel off. For the owner asked for in SetUp, 640 by 480 at (100, 80), this gives 420 - w /
  // 2 for the left edge and 80 + 120 = 200 for the top.
  EXPECT_EQ(dialogRect.left, ownerRect.left + (ownerRect.right - ownerRect.left) / 2 - w / 2);
  EXPECT_EQ(dialogRect.top, ownerRect.top + (ownerRect.bottom - ownerRect.top) / 4);
}

TEST_F(Picker, RootFolderTopsTheTree) {
  std::string root;
  picker->RootFolder = foMyComputer;
  ScriptedBrowseDialog user({[&](TBrowseFolder&, HWND dialog) {
    root = RootText(dialog);
    PressCancel(dialog);
  }});
  picker->Execute();
  // Compared with the shell's own name for the folder, because the root item shows a translated
  // text.
  EXPECT_EQ(root, SpecialFolderName(CSIDL_DRIVES));

  picker->RootFolder = foDesktopExpanded;  // no root: the whole name space under the desktop
  ScriptedBrowseDialog user2({[&](TBrowseFolder&, HWND dialog) {
    root = RootText(dialog);
    PressCancel(dialog);
  }});
  picker->Execute();
  EXPECT_EQ(root, SpecialFolderName(CSIDL_DESKTOP));
}

TEST_F(Picker, EventsTellTheDialogTheItemAndItsPath) {
  std::vector<std::string> log;
  HWND initialised = nullptr;
  picker->OnInitialized = [&](TBrowseFolder* sender, HWND dialog) {
    EXPECT_EQ(sender, picker.get());
    EXPECT_EQ(sender->DialogHandle, dialog);
    initialised = dialog;
    log.push_back("initialized");
  };
  picker->OnSelectionChanged = [&](TBrowseFolder* sender, HWND dialog, LPCITEMIDLIST item, const std::string& dir) {
    EXPECT_EQ(dialog, initialised);
    char path[MAX_PATH] = {};
    // The path is worked out afresh from the item itself. The log line then shows that item,
    // argument and SelectedPath agree, and that SelectedPath is already up to date when the
    // handler is called.
    SHGetPathFromIDListA(item, path);
    log.push_back(std::string("selected ") + path + " | " + dir + " | " + sender->SelectedPath);
  };
  ScriptedBrowseDialog user({
      [&](TBrowseFolder& p, HWND dialog) {
        log.clear();  // what the dialog selected by itself on opening
        p.SetSelection(dialog, folder);
      },
      [&](TBrowseFolder&, HWND dialog) { PressOK(dialog); },
  });
  ASSERT_TRUE(picker->Execute());
  // Still the same number after closing, although the window is gone.
  EXPECT_EQ(initialised, picker->DialogHandle);
  // One selection gives one event, and pressing OK adds none.
  ASSERT_EQ(log.size(), 1u);
  EXPECT_EQ(log[0], "selected " + folder + " | " + folder + " | " + folder);
}

TEST_F(Picker, TheOwnersWindowOrTheMainFormOwnsTheDialog) {
  // Made on the stack with no owner component and no OwnerHandle, so there is nothing to take an
  // owner window from.
  TBrowseFolder unowned;
  HWND dialogOwner = reinterpret_cast<HWND>(1);
  ScriptedBrowseDialog user({[&](TBrowseFolder&, HWND dialog) {
    // GW_OWNER gives the window a top-level window is owned by, which is the one a modal dialog
    // disables.
    dialogOwner = GetWindow(dialog, GW_OWNER);
    PressCancel(dialog);
  }});
  unowned.Execute();
  EXPECT_EQ(dialogOwner, nullptr) << "no owner and no main form";

  // The same picker is used again: the owner is looked up at each Execute, so a change between two
  // runs takes effect.
  unowned.OwnerHandle = owner;
  ScriptedBrowseDialog user2({[&](TBrowseFolder&, HWND dialog) {
    dialogOwner = GetWindow(dialog, GW_OWNER);
    PressCancel(dialog);
  }});
  unowned.Execute();
  EXPECT_EQ(dialogOwner, owner);
}

// --- set from a form description -----------------------------------------------------------

namespace {
// A form built from a description text, with a picker as its child. Event names in the text are
// matched to methods through the Handlers table, and the handlers write to Log so that a test can
// see which ran and in what order.
class TfmPickerHost : public TForm {
public:
  TfmPickerHost(TComponent* owner, const std::string& text);
  // Called in this destructor, while Log and the handlers still exist; by the time TForm's own
  // destructor runs they are gone.
  ~TfmPickerHost() override { DestroyForm(); }
  std::vector<std::string> Log;
  void bsBrowseInitialized(TObject* sender) { Log.push_back("initialized"); }
  void bsBrowseExtra(TObject* sender) { Log.push_back("extra"); }

private:
  // Static because the base class constructor receives it before this class's own members exist.
  static const TFormHandler Handlers[];
};
// The texts must match the event values in the description letter for letter, since the compiler
// cannot check them.
const TFormHandler TfmPickerHost::Handlers[] = {
    {"bsBrowseInitialized", &TfmPickerHost::bsBrowseInitialized},
    {"bsBrowseExtra", &TfmPickerHost::bsBrowseExtra},
};
TfmPickerHost::TfmPickerHost(TComponent* owner, const std::string& text)
    : TForm(owner, TFormDescription{"picker host", text}, Handlers) {
  // Comes after the base constructor has read the whole description. Log also exists from here on,
  // which it did not while TForm was being built.
  Loaded();
}

const char kHostForm[] = R"(
object fmHost: TfmPickerHost
  Caption = "Host"
  ClientWidth = 300
  ClientHeight = 200
  object bsBrowse: TBrowseFolder
    Title = "Browse for folder"
    Flags = ("bfDontGoBelowDomain" "bfStatusText")
    ShowPathInStatusArea = false
    RootFolder = foMyComputer
    CustomButtonVisible = true
    CustomButtonEnabled = false
    CustomButtonCaption = "Extra"
    CustomButtonWidth = 0
    SyncCustomButton = true
    OnInitialized = bsBrowseInitialized
    OnCustomButtonClick = bsBrowseExtra
  end
end
)";
}  // namespace

TEST(BrowseFolderDescription, PropertiesAndEventsFromTheDescription) {
  TfmPickerHost form(nullptr, kHostForm);
  auto* picker = dynamic_cast<TBrowseFolder*>(form.FindComponent("bsBrowse"));
  // Catches a missing component as well as one of another class, as dynamic_cast gives null in
  // both cases.
  ASSERT_TRUE(picker);
  EXPECT_EQ(picker->Title, "Browse for folder");
  EXPECT_EQ(picker->Flags.ShellFlags(), 6u);
  EXPECT_EQ(picker->RootFolder, foMyComputer);
  EXPECT_TRUE(picker->CustomButtonVisible);
  EXPECT_FALSE(picker->CustomButtonEnabled());
  EXPECT_EQ(picker->CustomButtonCaption(), "Extra");
  // The description says 0, which goes through the same rule as SetCustomButtonWidth and becomes
  // 75.
  EXPECT_EQ(picker->CustomButtonWidth(), 75);
  EXPECT_TRUE(picker->SyncCustomButton);

  // The description turned the button off; it is turned on here for the click sent below.
  picker->SetCustomButtonEnabled(true);
  HWND dialogOwner = nullptr;
  ScriptedBrowseDialog user({[&](TBrowseFolder& p, HWND dialog) {
    dialogOwner = GetWindow(dialog, GW_OWNER);
    SendMessageA(p.CustomButtonHandle, BM_CLICK, 0, 0);
    PressCancel(dialog);
  }});
  picker->Execute();
  // Both handlers were found by name, and the dialog was initialized before the click came.
  EXPECT_EQ(form.Log, (std::vector<std::string>{"initialized", "extra"}));
  // OwnerHandle is not set here, so the window comes from the form that owns the component.
  EXPECT_EQ(dialogOwner, form.Handle()) << "the owner form's window";
}

TEST(BrowseFolderDescription, AnUnknownFlagNamesItsPlace) {
  std::string text = kHostForm;
  // 14 is the length of the flag with its two quotes. The replacement adds no line break, so the
  // line numbers stay as they were.
  text.replace(text.find("\"bfStatusText\""), 14, "\"bfStatus\"");
  try {
    TfmPickerHost form(nullptr, text);
    FAIL() << "accepted";
  } catch (const EFormDescError& e) {
    // The message has to lead to the mistake: component and property by name, and the line in the
    // text.
    EXPECT_NE(e.Message.find("bsBrowse.Flags"), std::string::npos) << e.Message;
    EXPECT_NE(e.Message.find("line 8"), std::string::npos) << e.Message;
  }
}

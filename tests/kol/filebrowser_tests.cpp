// The main window's file browser and selected list, driven through the boxes, buttons, menus
// and their shortcuts, with files dropped in real drop messages and the dialogs and message
// boxes answered by the scripted user.
#include "mainwindow_fixture.h"
#include <shlobj.h>
#include <algorithm>
#include <set>
#include "editdialogue.h"
#include "menus.h"
#include "scriptedboxes.h"
#include "testfiles.h"
#include "testpictures.h"
#include "trash.h"

using namespace uitest;

namespace {

using Strings = std::vector<std::string>;

// A user's click on a row, with Ctrl held down or not.
void ClickRow(TListBox* box, int index, bool ctrl = false) {
  // The click lands 4 pixels in from the row's left edge and halfway down it. The rectangle is in
  // client coordinates of the box, so a row scrolled out of view must first be brought in with
  // SetTopIndex. The button-up message leaves out MK_LBUTTON, as the button is no longer held by
  // then.
  RECT r{};
  SendMessageA(box->Handle(), LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r));
  LPARAM at = MAKELPARAM(r.left + 4, (r.top + r.bottom) / 2);
  WPARAM keys = ctrl ? MK_CONTROL : 0;
  SendMessageA(box->Handle(), WM_LBUTTONDOWN, MK_LBUTTON | keys, at);
  SendMessageA(box->Handle(), WM_LBUTTONUP, keys, at);
  Pump();
}

// Windows reports a double click as down, up, double click, up. ClickRow supplies the first pair,
// so the row is already selected and focused when the double click arrives.
void DoubleClickRow(TListBox* box, int index) {
  ClickRow(box, index);
  RECT r{};
  SendMessageA(box->Handle(), LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r));
  LPARAM at = MAKELPARAM(r.left + 4, (r.top + r.bottom) / 2);
  SendMessageA(box->Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, at);
  SendMessageA(box->Handle(), WM_LBUTTONUP, 0, at);
  Pump();
}

Strings Rows(TListBox* box) { return box->Items.ToVector(); }

// A set makes the comparison independent of order, and an empty one means that no row is selected.
std::set<int> SelectedRows(TListBox* box) {
  std::set<int> rows;
  for (int i = 0; i < box->Items.Count(); ++i)
    if (box->Selected(i)) rows.insert(i);
  return rows;
}

// A drop from the shell: the drop structure with its ANSI names, in global memory, as the
// shell hands it to the window that accepts files.
HGLOBAL PostDrop(HWND target, const Strings& names) {
  // The block holds the structure, the names with a zero byte after each, and one more zero byte
  // to end the list. For the names "ab" and "c" that is 3 + 2 + 1 bytes after the structure. GHND
  // fills the memory with zeros, so the final byte needs no writing.
  size_t size = sizeof(DROPFILES) + 1;
  for (const auto& n : names) size += n.size() + 1;
  HGLOBAL memory = GlobalAlloc(GHND, size);
  auto* drop = static_cast<DROPFILES*>(GlobalLock(memory));
  // The offset tells the receiver where the names begin, counted from the start of the structure.
  drop->pFiles = sizeof(DROPFILES);
  drop->pt = POINT{10, 10};
  drop->fWide = FALSE;
  char* p = reinterpret_cast<char*>(drop) + sizeof(DROPFILES);
  for (const auto& n : names) {
    memcpy(p, n.c_str(), n.size() + 1);
    p += n.size() + 1;
  }
  GlobalUnlock(memory);
  // The window that handles the message takes over the memory and has to release it. The handle
  // returned here must not be locked or freed again and serves only to ask whether the block is
  // gone.
  PostMessageA(target, WM_DROPFILES, reinterpret_cast<WPARAM>(memory), 0);
  Pump();
  return memory;
}

// A missing file counts as not read-only. Without the first test it would count as read-only,
// because INVALID_FILE_ATTRIBUTES has every bit set.
bool ReadOnly(const std::string& path) {
  DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_READONLY);
}

std::string CurrentDirectory() {
  char cwd[MAX_PATH];
  GetCurrentDirectoryA(MAX_PATH, cwd);
  return cwd;
}

// The base class's teardown runs before the folders are dropped, so its steps still find them on
// disk.
struct FileBrowser : MainWindowTest {
  void TearDown() override {
    MainWindowTest::TearDown();
    folders_.clear();
  }
  // A fresh empty folder, removed after the test; its path without the trailing "\", as the
  // directory box names it.
  std::string MakeDir(const std::string& name) {
    // The ScratchDir is kept in folders_ so that it outlives this call and the folder stays until
    // TearDown. Dropping the last character relies on Path() ending in a backslash.
    folders_.push_back(std::make_unique<ScratchDir>(name));
    std::string path = folders_.back()->Path();
    path.pop_back();
    return path;
  }
  // A folder of files (empty ones) in the file box; the folder's path as the box names it.
  std::string ShowFolder(const char* name, const Strings& files) {
    // The files are written before SetDirectory, so the file box finds them when it reads the
    // folder. Expected entries are built from the returned path, because the program composes its
    // entries from the box's spelling, which may differ from the one passed in.
    std::string folder = MakeDir(name);
    for (const auto& f : files) WriteFileBytes(folder + "\\" + f, "");
    form->dlbDirectory->SetDirectory(folder);
    return form->dlbDirectory->Directory();
  }
  // Files (empty ones) in a fresh folder, as full paths: entries the list picture finds.
  Strings MakeFiles(const std::string& name, const Strings& files) {
    // Unlike ShowFolder this leaves the window alone, so it can be called before Open to prepare a
    // list file.
    std::string folder = MakeDir(name);
    Strings paths;
    for (const auto& f : files) {
      paths.push_back(folder + "\\" + f);
      WriteFileBytes(paths.back(), "");
    }
    return paths;
  }
  // These are the full paths held by the current page's list, not the rows of the list box, which
  // show file names only. Tests compare both to see that the two stay in step.
  Strings Entries() { return MainWindowProbe::Current(*form)->Items->Items(); }
  void Focus(TControl* box) {
    Activate();
    box->SetFocus();
  }
  // The same letter means different commands in different boxes, so the focus is set before the
  // key is sent. The last argument adds Ctrl.
  void Shortcut(TControl* box, char key) {
    Focus(box);
    PressKey(box->Handle(), key, true);
  }

private:
  std::vector<std::unique_ptr<ScratchDir>> folders_;
};

}  // namespace

TEST_F(FileBrowser, ChooseSelectedAddsTheSelectedFileAndStepsOnToTheNext) {
  enum Way { Button, CtrlS, MenuItem };
  for (Way way : {Button, CtrlS, MenuItem}) {
    Open();
    std::string folder = ShowFolder("pavora_fb_step", {"a.bmp", "b.bmp", "c.bmp", "x.txt"});
    // The text file is left out because it does not fit the page's file mask.
    ASSERT_EQ(Rows(form->flbFiles), (Strings{"a.bmp", "b.bmp", "c.bmp"}));
    auto choose = [&] {
      if (way == Button) Click(form->sbtnSelectItem);
      else if (way == CtrlS) Shortcut(form->flbFiles, 'S');
      else form->miFileListBoxMenuChooseSelectedFiles->Click();
    };
    // Row 1 is b. Choosing it adds b and moves the selection to row 2, c. The second call adds c
    // without another click, and as no row follows, nothing is selected afterwards.
    ClickRow(form->flbFiles, 1);
    choose();
    EXPECT_EQ(Entries(), (Strings{folder + "\\b.bmp"})) << way;
    EXPECT_EQ(Rows(form->lbSelected), (Strings{"b.bmp"})) << way;
    EXPECT_EQ(SelectedRows(form->flbFiles), (std::set<int>{2})) << way;
    choose();  // the step went on to c, the last file
    EXPECT_EQ(Entries(), (Strings{folder + "\\b.bmp", folder + "\\c.bmp"})) << way;
    EXPECT_TRUE(SelectedRows(form->flbFiles).empty()) << way;
    EXPECT_TRUE(form->sbtnRemoveAll->Enabled());
    // The window is destroyed here so that the next way of giving the command starts with a new
    // one.
    form.reset();
  }
}

TEST_F(FileBrowser, ChooseAllAddsEveryFileNotListedInExactlyTheSameForm) {
  enum Way { Button, FileBoxCtrlA, DirectoryBoxCtrlA };
  for (Way way : {Button, FileBoxCtrlA, DirectoryBoxCtrlA}) {
    std::string folder = MakeDir("pavora_fb_all");
    for (const char* f : {"a.bmp", "b.bmp", "c.bmp", "d.jpg", "e.sys"}) WriteFileBytes(folder + "\\" + f, "");
    // This first window serves only to learn how the directory box spells the folder. The
    // comparison with listed entries is exact, so the list file written below must use that very
    // spelling. The list is written between the two windows, so that the second one reads it on
    // opening.
    Open();
    form->dlbDirectory->SetDirectory(folder);
    folder = form->dlbDirectory->Directory();
    // b and d are listed exactly; c only in other letter case, which this road adds again.
    const std::string upperC = AnsiUpperCase(folder + "\\c.bmp");
    form.reset();
    WriteList("WallPaper.dat", {folder + "\\b.bmp", upperC, folder + "\\d.jpg"});
    Open();
    form->dlbDirectory->SetDirectory(folder);
    if (way == Button) Click(form->sbtnSelectAll);
    else if (way == FileBoxCtrlA) Shortcut(form->flbFiles, 'A');
    else Shortcut(form->dlbDirectory, 'A');
    // The three listed entries keep their places, and the files not yet listed follow in the file
    // box's order. b and d are skipped, while c comes again because its listed form is in
    // capitals. That makes 3 + 3 = 6 entries.
    EXPECT_EQ(Entries(), (Strings{folder + "\\b.bmp", upperC, folder + "\\d.jpg", folder + "\\a.bmp",
                                  folder + "\\c.bmp", folder + "\\e.sys"}))
        << way;
    EXPECT_EQ(form->lbSelected->Items.Count(), 6) << way;
    EXPECT_TRUE(SelectedRows(form->flbFiles).empty()) << way;
    form.reset();
  }
}

TEST_F(FileBrowser, AFileAtADrivesRootIsAddedWithOneBackslash) {
  // The file has to lie in the real root of the drive, so the process number keeps its name apart
  // from files already there and from other runs.
  const std::string name = "pavora-root-" + std::to_string(GetCurrentProcessId()) + ".bmp";
  WriteFileBytes("C:\\" + name, "");
  Open();
  form->dlbDirectory->SetDirectory("C:\\");
  int row = form->flbFiles->Items.IndexOf(name);
  ASSERT_GE(row, 0);
  // The root may hold many files. Scrolling the row to the top puts it inside the box, where
  // ClickRow can hit it.
  form->flbFiles->SetTopIndex(row);
  ClickRow(form->flbFiles, row);
  Click(form->sbtnSelectItem);
  // "C:\" already ends in a backslash, unlike a deeper folder, so joining folder and name must not
  // add a second one.
  EXPECT_EQ(Entries(), (Strings{"C:\\" + name}));
  // No ScratchDir covers the root, so the test deletes its file itself.
  DeleteFileA(("C:\\" + name).c_str());
}

TEST_F(FileBrowser, DoubleClicksAddTheClickedFileAndRemoveTheClickedEntry) {
  Open();
  std::string folder = ShowFolder("pavora_fb_double", {"a.bmp", "b.bmp", "c.bmp"});
  // Row 2 is the last one, so after its double click there is no next row to select.
  DoubleClickRow(form->flbFiles, 1);
  DoubleClickRow(form->flbFiles, 2);
  EXPECT_EQ(Entries(), (Strings{folder + "\\b.bmp", folder + "\\c.bmp"}));
  EXPECT_TRUE(SelectedRows(form->flbFiles).empty());
  // Entry 0 is b, so only c is left in the list.
  DoubleClickRow(form->lbSelected, 0);
  EXPECT_EQ(Entries(), (Strings{folder + "\\c.bmp"}));
  EXPECT_EQ(Rows(form->lbSelected), (Strings{"c.bmp"}));
  EXPECT_TRUE(FileExists(folder + "\\b.bmp"));  // removing never touches the file
}

TEST_F(FileBrowser, TheListPictureFollowsTheListCommands) {
  std::string folder = MakeDir("pavora_fb_picture");
  // The picture is 50 pixels wide and the program's own is 32, so the width alone tells which of
  // the two is shown.
  WriteFileBytes(folder + "\\pic.bmp", BitmapBytes(50, 40, 24, [](int, int) { return RGB(200, 10, 10); }));
  Open();
  form->dlbDirectory->SetDirectory(folder);
  const int mainWidth = 32;  // the program's own picture, shown for an empty list
  EXPECT_EQ(form->imgbmp->PictureWidth(), mainWidth);
  // The picture has to change with both pairs of commands, add all with remove all, and add
  // selected with remove selected. Each removal empties the list, which brings the width back to
  // 32.
  Click(form->sbtnSelectAll);
  EXPECT_EQ(form->imgbmp->PictureWidth(), 50);
  Click(form->sbtnRemoveAll);
  EXPECT_EQ(form->imgbmp->PictureWidth(), mainWidth);
  ClickRow(form->flbFiles, 0);
  Click(form->sbtnSelectItem);
  EXPECT_EQ(form->imgbmp->PictureWidth(), 50);
  ClickRow(form->lbSelected, 0);
  Click(form->sbtnRemoveItem);
  EXPECT_EQ(form->imgbmp->PictureWidth(), mainWidth);
}

TEST_F(FileBrowser, DroppedFilesAreCheckedAgainstThePagesMaskAndAddedInTheShellsOrder) {
  // The path has 3 + 250 + 1 + 40 + 4 = 298 characters, more than MAX_PATH. A handler that fetched
  // names into a buffer of that size would cut it short, and the entry would not match.
  const std::string longName = "C:\\" + std::string(250, 'd') + "\\" + std::string(40, 'e') + ".bmp";
  struct Case {
    int page;
    Strings listed;
    Strings dropped;
    Strings added;
    Strings messages;
  };
  const std::string wallMask = "*.SYS;*.BMP;*.JPG;*.JPEG";
  // The extension is looked for inside the mask, ignoring case, so ".jpe" passes as part of
  // "*.JPEG". A name without an extension, such as the folder, is refused with a message. Listed
  // names are compared without regard to case here, unlike with Choose All, so "c:\pics\a.bmp" is
  // a duplicate of "C:\Pics\A.BMP" and is passed over silently. In the same way DING.WAV is
  // dropped after ding.wav from the same drop.
  const Case cases[] = {
      {0,
       {"C:\\Pics\\A.BMP"},
       {"C:\\x\\a.bmp", "C:\\x\\notes.txt", "C:\\x\\b.jpe", "c:\\pics\\a.bmp", "C:\\x\\c.JPG", "C:\\x\\folder",
        longName},
       {"C:\\Pics\\A.BMP", "C:\\x\\a.bmp", "C:\\x\\b.jpe", "C:\\x\\c.JPG", longName},
       {"C:\\x\\notes.txt is not a " + wallMask + " file", "C:\\x\\folder is not a " + wallMask + " file"}},
      {2, {}, {"C:\\s\\ding.wav", "C:\\s\\pic.bmp", "C:\\s\\DING.WAV"}, {"C:\\s\\ding.wav"},
       {"C:\\s\\pic.bmp is not a *.WAV file"}},
      // A substring test: ".S" occurs in "*.SCR", ".CR" does not.
      {3, {}, {"C:\\s\\x.SCR", "C:\\s\\x.s", "C:\\s\\x.cr"}, {"C:\\s\\x.SCR", "C:\\s\\x.s"},
       {"C:\\s\\x.cr is not a *.SCR file"}},
  };
  for (const Case& c : cases) {
    // The array is indexed by page number, and the cases use 0, 2 and 3.
    const char* files[] = {"WallPaper.dat", "", "SoundStartUp.dat", "Saver.dat"};
    WriteList(files[c.page], c.listed);
    ScriptedMessageBoxes boxes;  // the list picture may report a listed picture missing
    Open();
    ShowPage(c.page);
    // Messages from opening the window are thrown away, so that only those caused by the drop are
    // counted.
    boxes.Requests.clear();
    HGLOBAL drop = PostDrop(form->lbSelected->Handle(), c.dropped);
    EXPECT_EQ(Entries(), c.added) << c.page;
    EXPECT_EQ(form->lbSelected->Items.Count(), static_cast<int>(c.added.size())) << c.page;
    Strings messages;
    for (const auto& r : boxes.Requests) {
      messages.push_back(r.Text);
      EXPECT_EQ(r.Caption, "Error");
    }
    EXPECT_EQ(messages, c.messages) << c.page;
    // GlobalSize gives 0 for a handle that is no longer valid, which shows that the handler
    // released the block.
    EXPECT_EQ(GlobalSize(drop), 0u) << "the drop is given back to the shell";
    EXPECT_TRUE(form->sbtnRemoveAll->Enabled());
    form.reset();
    // The list file goes, so the next case's window does not find entries left from this one.
    DeleteFileA((dir + files[c.page]).c_str());
  }
}

TEST_F(FileBrowser, RemoveSelectedTakesTheSelectedEntriesOutAndSelectsTheOneInTheFocusedPlace) {
  enum Way { Button, CtrlS, MenuItem };
  struct Case {
    int count;
    std::vector<int> selected;  // the last one is clicked last and so focused
    std::vector<int> remaining;
    std::set<int> selectedAfter;
  };
  // In the first case rows 1 and 3 of six go and the focus was on 3. Entries 0, 2, 4 and 5 close
  // up, and row 3, now entry 5, becomes selected. In the third case the focus was on 3 too, but
  // only rows 0 to 2 remain, so nothing is selected.
  const Case cases[] = {
      {6, {1, 3}, {0, 2, 4, 5}, {3}},
      {5, {0, 2}, {1, 3, 4}, {2}},
      {5, {1, 3}, {0, 2, 4}, {}},  // the focused place is past the end
      {3, {0, 1, 2}, {}, {}},
  };
  std::string folder = MakeDir("pavora_fb_remove");
  for (Way way : {Button, CtrlS, MenuItem})
    for (const Case& c : cases) {
      Strings entries;
      for (int i = 0; i < c.count; ++i) {
        entries.push_back(folder + "\\e" + std::to_string(i) + ".bmp");
        WriteFileBytes(entries.back(), "");
      }
      WriteList("WallPaper.dat", entries);
      Open();
      // The first click is a plain one and selects its row alone. Later ones hold Ctrl and so add
      // to the selection.
      for (size_t k = 0; k < c.selected.size(); ++k) ClickRow(form->lbSelected, c.selected[k], k > 0);
      if (way == Button) Click(form->sbtnRemoveItem);
      else if (way == CtrlS) Shortcut(form->lbSelected, 'S');
      else form->miSelectedListboxRemoveSelected->Click();
      Strings expected;
      for (int i : c.remaining) expected.push_back(entries[i]);
      EXPECT_EQ(Entries(), expected) << way << " " << c.count;
      EXPECT_EQ(form->lbSelected->Items.Count(), static_cast<int>(expected.size()));
      EXPECT_EQ(SelectedRows(form->lbSelected), c.selectedAfter) << way << " " << c.count;
      // Removing an entry changes the list only, and the files must still be there.
      for (const auto& e : entries) EXPECT_TRUE(FileExists(e)) << e;
      form.reset();
    }
}

TEST_F(FileBrowser, RemoveAllEmptiesTheListAndCtrlAMeansRemoveAllThereOnly) {
  enum Way { Button, CtrlA, MenuItem };
  for (Way way : {Button, CtrlA, MenuItem}) {
    WriteList("WallPaper.dat", MakeFiles("pavora_fb_removeall_list", {"a.bmp", "b.bmp", "c.bmp"}));
    Open();
    // The file box gets a file of its own because Ctrl+A there means Choose All. If the key went
    // to the wrong command, f.bmp would turn up in the list instead of the list being emptied.
    ShowFolder("pavora_fb_removeall", {"f.bmp"});
    ClickRow(form->lbSelected, 1);
    if (way == Button) Click(form->sbtnRemoveAll);
    else if (way == CtrlA) Shortcut(form->lbSelected, 'A');
    else form->miSelectedListboxRemoveAll->Click();
    EXPECT_TRUE(Entries().empty()) << way;
    EXPECT_EQ(form->lbSelected->Items.Count(), 0) << way;
    EXPECT_FALSE(form->sbtnRemoveAll->Enabled()) << way;
    EXPECT_FALSE(form->miSelectedListboxRenameFile->Enabled) << way;
    form.reset();
  }
}

TEST_F(FileBrowser, OnlyTheFocusedEntryMovesAndMovingAlwaysEnablesCancel) {
  enum Way { Buttons, Shortcuts, MenuItems };
  for (Way way : {Buttons, Shortcuts, MenuItems}) {
    const Strings p = MakeFiles("pavora_fb_move", {"a.bmp", "b.bmp", "c.bmp", "d.bmp"});
    // The names refer to the strings in p, so the expected orders below read as letters.
    const auto& [a, b, c, d] = std::tie(p[0], p[1], p[2], p[3]);
    WriteList("WallPaper.dat", p);
    Open();
    auto down = [&] {
      if (way == Buttons) Click(form->sbtnMoveDown);
      else if (way == Shortcuts) Shortcut(form->lbSelected, 'X');
      else form->miSelectedListboxMoveDown->Click();
    };
    auto up = [&] {
      if (way == Buttons) Click(form->sbtnMoveUp);
      else if (way == Shortcuts) Shortcut(form->lbSelected, 'Z');
      else form->miSelectedListboxMoveUp->Click();
    };
    ClickRow(form->lbSelected, 0);
    ClickRow(form->lbSelected, 2, true);  // a stays selected, c has the focus
    down();
    // c was at place 2 and changes places with d. The selection travels with it, so rows 0 and 3
    // are selected, while a does not move although it is selected as well.
    EXPECT_EQ(Entries(), (Strings{a, b, d, c})) << way;
    EXPECT_EQ(Rows(form->lbSelected), (Strings{"a.bmp", "b.bmp", "d.bmp", "c.bmp"})) << way;
    EXPECT_EQ(SelectedRows(form->lbSelected), (std::set<int>{0, 3})) << way;
    // Cancel is switched off by hand. Otherwise it would already be enabled from the first move,
    // and the next check would prove nothing.
    MainWindowProbe::SetCancelEnabled(*form, false);
    down();  // c is last: nothing moves, Cancel is enabled all the same
    EXPECT_EQ(Entries(), (Strings{a, b, d, c})) << way;
    EXPECT_TRUE(form->btnCancel->Enabled()) << way;
    up();
    up();
    // Two steps up take c from place 3 to 2 and then to 1, past d and b.
    EXPECT_EQ(Entries(), (Strings{a, c, b, d})) << way;
    EXPECT_EQ(form->lbSelected->ItemIndex(), 1) << way;
    form.reset();
  }
}

TEST_F(FileBrowser, CommandsOnTheFocusedEntryDoNothingWhenThereIsNone) {
  ScriptedMessageBoxes boxes;
  // Any dialog that opens during the test is reported as a failure, with its caption to say which
  // one it was.
  ScriptedModalForms noDialog([](TForm& f) { ADD_FAILURE() << "a dialog opened: " << f.Caption(); });
  Open();
  ASSERT_EQ(form->lbSelected->Items.Count(), 0);
  // A move command enables Cancel even when the list is empty, which shows only if Cancel was off
  // before.
  MainWindowProbe::SetCancelEnabled(*form, false);
  Shortcut(form->lbSelected, 'X');  // the move entries are never disabled
  Shortcut(form->lbSelected, 'Z');
  EXPECT_TRUE(form->btnCancel->Enabled());
  // The enabling rules keep these from the user; the handlers themselves check too.
  form->sbtnRenameFile->SetEnabled(true);
  form->miSelectedListboxGotoDirectory->Enabled = true;
  Click(form->sbtnRenameFile);
  form->miSelectedListboxGotoDirectory->Click();
  EXPECT_TRUE(boxes.Requests.empty());
}

TEST_F(FileBrowser, RenamingKeepsTheFolderTheAttributesAndTheExtensionUnlessOneIsTyped) {
  struct Case {
    const char* typed;  // nullptr: Cancel
    bool readOnly;
    const char* other;  // a file already in the folder
    const char* renamedTo;  // nullptr: the rename does not happen
    bool refused;  // the four-line message
  };
  // A name typed without an extension gets the old one, so "beach" becomes beach.bmp, and a typed
  // one is kept. Refused are a name already taken, an empty one, and names with a backslash, slash
  // or colon, which could lead out of the folder. These are run on a read-only file to show that a
  // refused rename leaves the attribute in place.
  const Case cases[] = {
      {"beach", false, nullptr, "beach.bmp", false},
      {"beach.jpg", false, nullptr, "beach.jpg", false},
      {"beach", true, nullptr, "beach.bmp", false},
      {"other", true, "other.bmp", nullptr, true},
      {"", true, nullptr, nullptr, true},
      {"..\\up", true, nullptr, nullptr, true},
      {"sub/x", true, nullptr, nullptr, true},
      {"C:x", true, nullptr, nullptr, true},
      {nullptr, true, nullptr, nullptr, false},
  };
  enum Way { Button, CtrlR };
  for (Way way : {Button, CtrlR})
    for (const Case& c : cases) {
      std::string folder = MakeDir("pavora_fb_rename");
      Strings entries;
      // Twenty entries make the list long enough to scroll. They are named pic10 to pic29, and
      // number 12 is then replaced by sunset.bmp, the one to be renamed.
      for (int i = 0; i < 20; ++i) entries.push_back(folder + "\\pic" + std::to_string(10 + i) + ".bmp");
      const int index = 12;
      entries[index] = folder + "\\sunset.bmp";
      for (const auto& e : entries) WriteFileBytes(e, "");
      // The content marks the file, so it can be recognised under its new name.
      WriteFileBytes(entries[index], "sunset");
      if (c.other) WriteFileBytes(folder + "\\" + c.other, "other");
      if (c.readOnly) SetFileAttributesA(entries[index].c_str(), FILE_ATTRIBUTE_READONLY);
      WriteList("WallPaper.dat", entries);
      Open();
      form->dlbDirectory->SetDirectory(folder);
      // Row 12 must be visible to be clicked. Starting the view at 10 also differs from the top
      // row expected after the rename.
      form->lbSelected->SetTopIndex(10);
      ClickRow(form->lbSelected, index);
      std::string caption, shownText;
      int limit = 0;
      ScriptedModalForms user([&](TForm& f) {
        // The cast to a reference throws if another kind of dialog opens, so it also checks that
        // the rename dialog is the one used.
        auto& dialog = dynamic_cast<TfmRenameFile&>(f);
        caption = dialog.Caption();
        shownText = dialog.GetText();
        limit = static_cast<int>(SendMessageA(dialog.edtText->Handle(), EM_GETLIMITTEXT, 0, 0));
        if (!c.typed) {
          Click(dialog.btnCancel);
          return;
        }
        SetWindowTextA(dialog.edtText->Handle(), c.typed);
        Click(dialog.btnOK);
      });
      ScriptedMessageBoxes boxes;
      if (way == Button) Click(form->sbtnRenameFile);
      else Shortcut(form->lbSelected, 'R');
      const std::string label = std::string(c.typed ? c.typed : "<cancel>") + " way " + std::to_string(way);
      EXPECT_EQ(caption, "Rename File") << label;
      EXPECT_EQ(shownText, "sunset.bmp") << label;
      EXPECT_EQ(limit, 260) << label;
      Strings expected = entries;
      if (c.renamedTo) {
        const std::string renamed = folder + "\\" + c.renamedTo;
        expected[index] = renamed;
        EXPECT_FALSE(FileExists(entries[index])) << label;
        EXPECT_EQ(ReadFileBytes(renamed), "sunset") << label;
        EXPECT_EQ(ReadOnly(renamed), c.readOnly) << label;
        EXPECT_EQ(form->lbSelected->Items.Get(index), c.renamedTo) << label;
        // After a rename the view is scrolled so that the renamed entry is the top row, which
        // moves it from 10 to 12.
        EXPECT_EQ(form->lbSelected->TopIndex(), index) << label;
        // The attribute is cleared so that the scratch folder can be deleted.
        SetFileAttributesA(renamed.c_str(), FILE_ATTRIBUTE_NORMAL);
      } else {
        EXPECT_EQ(ReadFileBytes(entries[index]), "sunset") << label;
        EXPECT_EQ(ReadOnly(entries[index]), c.readOnly) << label;
        // The count stays at 20, or 21 with the other file, so a refused rename has neither lost a
        // file nor made a new one.
        EXPECT_EQ(CountFiles(folder + "\\"), c.other ? 21 : 20) << label;
        EXPECT_FALSE(FileExists(folder + "\\..\\up.bmp")) << label;
        SetFileAttributesA(entries[index].c_str(), FILE_ATTRIBUTE_NORMAL);
      }
      if (c.other) {
        EXPECT_EQ(ReadFileBytes(folder + "\\" + c.other), "other") << label;
      }
      EXPECT_EQ(Entries(), expected) << label;
      if (c.refused) {
        ASSERT_EQ(boxes.Requests.size(), 1u) << label;
        // When the target exists, the message shows the name with the extension already added,
        // "other.bmp". The other refused names appear just as typed.
        std::string typed = c.typed;
        if (c.other) typed += ".bmp";
        EXPECT_EQ(boxes.Requests[0].Text, "Unable to rename:\rsunset.bmp\rTo:\r" + typed) << label;
        EXPECT_EQ(boxes.Requests[0].Caption, "Error");
      } else {
        EXPECT_TRUE(boxes.Requests.empty()) << label;
      }
      form.reset();
    }
}

TEST_F(FileBrowser, DeletingMovesTheSelectedEntriesFilesToTheRecycleBin) {
  // The process number in the file names lets the test clear its own files out of the Recycle Bin
  // at the end, and no others.
  const std::string tag = std::to_string(GetCurrentProcessId());
  std::string folder = MakeDir("pavora_fb_delete");
  std::string scratch = MakeDir("pavora_fb_delete_cwd");
  const std::string keep = folder + "\\keep-" + tag + ".bmp";
  const std::string del1 = folder + "\\del1-" + tag + ".bmp";
  const std::string del2 = folder + "\\del2-" + tag + ".bmp";
  const std::string locked = folder + "\\locked-" + tag + ".bmp";
  const std::string gone = folder + "\\gone-" + tag + ".bmp";
  const std::string relative = "rel-" + tag + ".bmp";
  // This entry is a pattern and not a file. Handed to the shell as it stands, it would match the
  // other pictures in the folder too, keep included, so it has to be refused.
  const std::string wildcard = folder + "\\*.bmp";
  // No file is written for the entry called gone, so the delete command meets a file that does not
  // exist.
  for (const auto& f : {keep, del1, del2, locked, scratch + "\\" + relative}) WriteFileBytes(f, "x");
  SetFileAttributesA(locked.c_str(), FILE_ATTRIBUTE_READONLY);
  // Held open without sharing, the file cannot be moved away.
  HANDLE hold = CreateFileA(locked.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(hold, INVALID_HANDLE_VALUE);
  const std::string savedCwd = CurrentDirectory();
  SetCurrentDirectoryA(scratch.c_str());  // where the relative entry would land

  WriteList("WallPaper.dat", {keep, del1, relative, del2, locked, gone, wildcard});
  ScriptedMessageBoxes boxes(IDYES);  // clicking a row shows its picture, missing or not
  Open();
  form->dlbDirectory->SetDirectory(folder);
  // Everything but row 0 is selected. The rows are, in order, keep, del1, relative, del2, locked,
  // gone and wildcard.
  for (int row : {1, 2, 3, 4, 5, 6}) ClickRow(form->lbSelected, row, row > 1);
  // The boxes raised by clicking on missing pictures are dropped, so the first one left is the
  // question before deleting.
  boxes.Requests.clear();
  Click(form->sbtnDelete);
  CloseHandle(hold);
  SetCurrentDirectoryA(savedCwd.c_str());

  // Only del1 and del2 leave the list. An entry whose file could not be deleted stays, in its old
  // order.
  EXPECT_EQ(Entries(), (Strings{keep, relative, locked, gone, wildcard}));
  EXPECT_EQ(Rows(form->lbSelected).size(), 5u);
  Strings texts;
  for (const auto& r : boxes.Requests) texts.push_back(r.Text);
  // After the question the refusals come from the last selected row up to the first, one for each
  // entry that failed.
  EXPECT_EQ(texts, (Strings{"Delete the selected file(s)", wildcard + "cannot be deleted", gone + "cannot be deleted",
                            locked + "cannot be deleted", relative + "cannot be deleted"}));
  ASSERT_FALSE(boxes.Requests.empty());
  EXPECT_EQ(boxes.Requests[0].Caption, "Confirm");
  EXPECT_FALSE(FileExists(del1));
  EXPECT_FALSE(FileExists(del2));
  EXPECT_TRUE(FileExists(keep));
  EXPECT_TRUE(FileExists(locked));
  EXPECT_TRUE(ReadOnly(locked)) << "a file the shell refused gets its attributes back";
  EXPECT_TRUE(FileExists(scratch + "\\" + relative));
  EXPECT_FALSE(form->btnCancel->Enabled());
  // The file box has been read again, as the two deleted files no longer appear in it.
  EXPECT_EQ(Rows(form->flbFiles), (Strings{"keep-" + tag + ".bmp", "locked-" + tag + ".bmp"}));
  SetFileAttributesA(locked.c_str(), FILE_ATTRIBUTE_NORMAL);
  EmptyOurTrash("del1-" + tag + ".bmp");
  EmptyOurTrash("del2-" + tag + ".bmp");
}

TEST_F(FileBrowser, AfterEveryEntryWasDeletedTheFocusedEntryCommandsDoNothing) {
  const std::string tag = std::to_string(GetCurrentProcessId());
  std::string folder = MakeDir("pavora_fb_delete_all");
  const std::string file = folder + "\\only-" + tag + ".bmp";
  WriteFileBytes(file, "x");
  WriteList("WallPaper.dat", {file});
  Open();
  ClickRow(form->lbSelected, 0);
  {
    // The block ends this answering object before the next one is created, so that later boxes are
    // recorded by the second alone.
    ScriptedMessageBoxes yes(IDYES);
    Click(form->sbtnDelete);
  }
  EmptyOurTrash("only-" + tag + ".bmp");
  ASSERT_EQ(form->lbSelected->Items.Count(), 0);
  // Deleting leaves the buttons' states as they were: they are still enabled.
  ASSERT_TRUE(form->sbtnUseItem->Enabled());
  ScriptedMessageBoxes boxes;
  ScriptedModalForms noDialog([](TForm& f) { ADD_FAILURE() << "a dialog opened: " << f.Caption(); });
  // The buttons are enabled, so these clicks do reach the handlers. With the list empty there is
  // no focused entry, and each handler has to notice that itself.
  for (TSpeedButton* b : {form->sbtnUseItem, form->sbtnRenameFile, form->sbtnMoveDown, form->sbtnMoveUp})
    Click(b);
  Shortcut(form->lbSelected, 'G');
  EXPECT_TRUE(boxes.Requests.empty());
  EXPECT_TRUE(Entries().empty());
}

TEST_F(FileBrowser, DeletingAsksFirstAndDoesNothingWithoutAYesOrASelection) {
  std::string folder = MakeDir("pavora_fb_delete_no");
  WriteFileBytes(folder + "\\a.bmp", "x");
  WriteList("WallPaper.dat", {folder + "\\a.bmp"});
  for (bool select : {false, true}) {
    Open();
    if (select) ClickRow(form->lbSelected, 0);
    // Cancel is switched on beforehand, and a command that does nothing must leave it so.
    MainWindowProbe::SetCancelEnabled(*form, true);
    ScriptedMessageBoxes boxes(IDNO);
    Shortcut(form->lbSelected, 'D');
    // Without a selection there is nothing to ask about, so no box appears. With one, the question
    // comes once and is answered No.
    EXPECT_EQ(boxes.Requests.size(), select ? 1u : 0u);
    EXPECT_EQ(Entries(), (Strings{folder + "\\a.bmp"}));
    EXPECT_TRUE(FileExists(folder + "\\a.bmp"));
    EXPECT_TRUE(form->btnCancel->Enabled());
    form.reset();
  }
}

TEST_F(FileBrowser, GotoDirectoryMovesTheBrowserOnlyToATypedFolderThatExists) {
  std::string target = MakeDir("pavora_fb_goto");
  WriteFileBytes(target + "\\t.bmp", "");
  struct Case {
    const char* typed;  // "<target>" for the folder made above
    bool ok;
    bool moves;
    const char* message;  // with "%s" for the typed text
  };
  // Only OK with an existing folder moves the browser. Cancel ignores the same text, an empty text
  // is passed over without a message, and a folder that does not exist is named in an error.
  const Case cases[] = {
      {"<target>", true, true, nullptr},
      {"<target>", false, false, nullptr},
      {"", true, false, nullptr},
      {"C:\\pavora\\no\\such\\folder", true, false, "Directory:'%s' does not exist"},
  };
  enum Way { CtrlG, MenuItem };
  for (Way way : {CtrlG, MenuItem})
    for (const Case& c : cases) {
      Open();
      const std::string start = form->dlbDirectory->Directory();
      const std::string typed = std::string(c.typed) == "<target>" ? target : c.typed;
      std::string caption, shown;
      int limit = 0;
      ScriptedModalForms user([&](TForm& f) {
        auto& dialog = dynamic_cast<TfmEditDialogue&>(f);
        caption = dialog.Caption();
        shown = dialog.GetText();
        limit = static_cast<int>(SendMessageA(dialog.edtText->Handle(), EM_GETLIMITTEXT, 0, 0));
        SetWindowTextA(dialog.edtText->Handle(), typed.c_str());
        Click(c.ok ? dialog.btnOK : dialog.btnCancel);
      });
      ScriptedMessageBoxes boxes;
      if (way == CtrlG) Shortcut(form->dlbDirectory, 'G');
      else form->miDirectoryGotoDirectory->Click();
      EXPECT_EQ(caption, "Goto Directory");
      EXPECT_EQ(shown, "");
      EXPECT_EQ(limit, 260);
      if (c.moves) {
        // The box may spell the folder in other letter case than it was typed, and to Windows that
        // is the same folder.
        EXPECT_EQ(_stricmp(form->dlbDirectory->Directory().c_str(), target.c_str()), 0) << typed;
        EXPECT_EQ(Rows(form->flbFiles), (Strings{"t.bmp"}));
      } else {
        EXPECT_EQ(form->dlbDirectory->Directory(), start) << typed;
      }
      ASSERT_EQ(boxes.Requests.size(), c.message ? 1u : 0u) << typed;
      if (c.message) {
        EXPECT_EQ(boxes.Requests[0].Text, Format(c.message, typed.c_str()));
        EXPECT_EQ(boxes.Requests[0].Caption, "Error");
      }
      form.reset();
    }
}

TEST_F(FileBrowser, GotoDirectoryOfAnEntryMovesTheBrowserToItsFolder) {
  std::string there = MakeDir("pavora_fb_entrydir");
  WriteFileBytes(there + "\\p.bmp", "");
  // The first entry's folder does not exist and the second's does, so one list covers both
  // outcomes.
  WriteList("WallPaper.dat", {"C:\\pavora\\gone\\x.bmp", there + "\\p.bmp"});
  Open();
  const std::string start = form->dlbDirectory->Directory();
  {
    ScriptedMessageBoxes boxes;
    ClickRow(form->lbSelected, 0);  // the list picture reports the picture missing
    // The click itself raised a box about the missing picture, which must not be counted with the
    // one from the command.
    boxes.Requests.clear();
    Shortcut(form->lbSelected, 'G');  // a folder that is gone: the directory box's error
    ASSERT_EQ(boxes.Requests.size(), 1u);
    // The caption differs from the "Error" shown for a typed folder, which tells the two messages
    // apart.
    EXPECT_EQ(boxes.Requests[0].Caption, "Pavora");
    EXPECT_EQ(form->dlbDirectory->Directory(), start);
  }
  ClickRow(form->lbSelected, 1);
  form->miSelectedListboxGotoDirectory->Click();
  EXPECT_EQ(_stricmp(form->dlbDirectory->Directory().c_str(), there.c_str()), 0);
  EXPECT_EQ(Rows(form->flbFiles), (Strings{"p.bmp"}));
}

TEST_F(FileBrowser, UpdateRereadsTheFilesAndTheFolders) {
  Open();
  std::string folder = ShowFolder("pavora_fb_update", {});
  // The files are written after the box has read the folder, so it still shows none until it is
  // told to update.
  for (int i = 0; i < 30; ++i) WriteFileBytes(folder + "\\f" + std::to_string(10 + i) + ".bmp", "");
  EXPECT_EQ(form->flbFiles->Items.Count(), 0);
  Focus(form->flbFiles);
  PressKey(form->flbFiles->Handle(), VK_F5);
  EXPECT_EQ(form->flbFiles->Items.Count(), 30);
  // The view is scrolled down first, so that going back to row 0 can be seen.
  form->flbFiles->SetTopIndex(20);
  form->miFileListBoxMenuUpdate->Click();
  EXPECT_EQ(form->flbFiles->TopIndex(), 0) << "the view starts again from the first file";

  CreateDirectoryA((folder + "\\newsub").c_str(), nullptr);
  WriteFileBytes(folder + "\\late.bmp", "");
  MainWindowProbe::SetCancelEnabled(*form, false);
  Focus(form->dlbDirectory);
  PressKey(form->dlbDirectory->Handle(), VK_F5);
  const int rows = form->dlbDirectory->Items.Count();
  ASSERT_GT(rows, 0);
  // The new folder lies directly under the current one, whose subfolders are listed last. The rows
  // are indented by depth, hence the Trim.
  EXPECT_EQ(Trim(form->dlbDirectory->Items.Get(rows - 1)), "newsub");
  // The 30 files from before and late.bmp make 31, although the key was pressed in the directory
  // box.
  EXPECT_EQ(form->flbFiles->Items.Count(), 31) << "the file box followed";
  EXPECT_TRUE(form->btnCancel->Enabled()) << "the change of directory ran the enabling rules";
  form->miDirectoryUpdate->Click();
  EXPECT_EQ(form->flbFiles->Items.Count(), 31);
}

TEST_F(FileBrowser, DriveReadyAsksTheDriveWithTheSystemsBoxesOffAndChecksTheLetter) {
  Open();
  DWORD drives = GetLogicalDrives();
  char absent = 0;
  // Bit 0 of the mask stands for A, so D is bit 3. The loop runs on after a hit, so it ends with
  // the lowest free letter from D upwards. With only C and D in use that is E.
  for (char l = 'Z'; l >= 'D'; --l)
    if (!(drives & (1u << (l - 'A')))) absent = l;
  ASSERT_NE(absent, 0);
  // The mode is set to a known value, so the check below can tell whether DriveReady put it back.
  // The mode from before the test is restored at the end.
  const UINT before = SetErrorMode(0);
  EXPECT_TRUE(MainWindowProbe::DriveReady(*form, 'C'));
  EXPECT_TRUE(MainWindowProbe::DriveReady(*form, 'c'));
  EXPECT_FALSE(MainWindowProbe::DriveReady(*form, absent));
  // Adding 32 turns a capital ASCII letter into its small form, as from 'E' (69) to 'e' (101).
  EXPECT_FALSE(MainWindowProbe::DriveReady(*form, static_cast<char>(absent + 32)));
  EXPECT_EQ(GetErrorMode(), 0u) << "the error mode is put back";
  // '@' and '[' are the characters just before 'A' and just after 'Z', and '{' follows 'z', so the
  // range check is tried at its edges.
  for (char bad : {'1', '\0', '[', '@', '{'}) {
    try {
      MainWindowProbe::DriveReady(*form, bad);
      ADD_FAILURE() << "no error for " << int(bad);
    } catch (const EConvertError& e) {
      EXPECT_STREQ(e.what(), "Not a valid drive ID");
    }
  }
  SetErrorMode(before);
}

TEST_F(FileBrowser, PickingADriveThatIsNotReadyEmptiesTheBoxesAndMovesNothing) {
  DWORD drives = GetLogicalDrives();
  char absent = 0;
  // The search ends with the lowest drive letter from D upwards that is not in use.
  for (char l = 'Z'; l >= 'D'; --l)
    if (!(drives & (1u << (l - 'A')))) absent = l;
  ASSERT_NE(absent, 0);
  Open();
  std::string folder = ShowFolder("pavora_fb_drive", {"a.bmp"});
  // A drive the box lists but that does not answer, as an empty floppy drive.
  form->dcbDrive->Items.Insert(0, std::string(1, static_cast<char>(absent + 32)) + ":");
  ScriptedMessageBoxes boxes;
  Activate();
  // The inserted drive is at row 0, so that is the row to pick.
  ChooseByKeyboard(form->dcbDrive->Handle(), 0);
  Pump();
  ASSERT_EQ(boxes.Requests.size(), 1u);
  EXPECT_EQ(boxes.Requests[0].Text, "Drive not ready");
  EXPECT_EQ(boxes.Requests[0].Caption, "Error");
  EXPECT_EQ(form->dlbDirectory->Items.Count(), 0);
  EXPECT_EQ(form->flbFiles->Items.Count(), 0);
  EXPECT_EQ(form->dcbDrive->ItemIndex(), -1);
  // The boxes are empty, but the directory box still remembers the folder it was in.
  EXPECT_EQ(form->dlbDirectory->Directory(), folder);
}

TEST_F(FileBrowser, TheHiddenSortButtonSortsTheListIgnoringCase) {
  WriteList("WallPaper.dat", {"C:\\b.bmp", "C:\\A.bmp", "C:\\c.bmp", "C:\\a2.bmp"});
  Open();
  // Both are checked, the control's own property and the state of its window.
  EXPECT_FALSE(form->sbtnSort->Visible());
  EXPECT_FALSE(IsWindowVisible(form->sbtnSort->Handle()));
  // A hidden button cannot be reached with the mouse, so its Click method is called directly.
  form->sbtnSort->Click();
  // With case ignored, "A.bmp" and "a2.bmp" first differ at the second character of the name, and
  // '.' sorts before '2'.
  EXPECT_EQ(Entries(), (Strings{"C:\\A.bmp", "C:\\a2.bmp", "C:\\b.bmp", "C:\\c.bmp"}));
  EXPECT_EQ(Rows(form->lbSelected), (Strings{"A.bmp", "a2.bmp", "b.bmp", "c.bmp"}));
}

TEST_F(FileBrowser, FoundFilesAreAddedWhenSelectedAndNotListedExactly) {
  const Strings f = MakeFiles("pavora_fb_found", {"one.bmp", "two.txt", "three.jpg", "no.bmp"});
  const std::string oneUpper = AnsiUpperCase(f[0]);
  WriteList("WallPaper.dat", {f[0]});
  Open();
  // The box is created with the form as its owner, which is what frees it.
  auto* found = new TListBox(form.get());
  found->MultiSelect = true;
  found->SetParent(form->pnFileList);
  found->CreateHandle();
  // Rows 0 to 3 are selected and row 4, no.bmp, is not. Row 0 is listed exactly and is skipped,
  // while its form in capitals counts as new. two.txt goes in as well, so the page's mask is not
  // applied here. That makes 1 + 3 = 4 entries.
  for (const std::string& p : {f[0], oneUpper, f[1], f[2], f[3]}) found->Items.Add(p);
  for (int i : {0, 1, 2, 3}) found->SetSelected(i, true);
  MainWindowProbe::SetCancelEnabled(*form, false);
  MainWindowProbe::AddFoundFiles(*form, found);
  EXPECT_EQ(Entries(), (Strings{f[0], oneUpper, f[1], f[2]}));
  EXPECT_EQ(form->lbSelected->Items.Count(), 4);
  EXPECT_TRUE(form->btnCancel->Enabled());
}

TEST_F(FileBrowser, ThePopUpMenusHaveTheirCaptionsAndShortcutsInOrder) {
  Open();
  struct Item {
    const char* caption;
    const char* shortcut;
  };
  // Captions are compared to the letter, including the space at the end of "Use ". A "-" is a
  // separator line and has no shortcut.
  const std::vector<Item> list = {
      {"Preview", "Ctrl+P"},        {"Use ", "Ctrl+U"},         {"Configure", "Ctrl+C"},     {"-", ""},
      {"Goto Directory", "Ctrl+G"}, {"-", ""},                  {"Delete Selected Files", "Ctrl+D"},
      {"Rename File", "Ctrl+R"},    {"File Validation", "Ctrl+F"}, {"-", ""},
      {"Remove Selected ", "Ctrl+S"}, {"Remove All", "Ctrl+A"}, {"-", ""},
      {"Move Down", "Ctrl+X"},      {"Move Up", "Ctrl+Z"},
  };
  // Ctrl+A means Choose All here but Remove All in the list's menu, so which command runs depends
  // on the box that has the focus.
  const std::vector<Item> files = {
      {"Preview", "Ctrl+P"}, {"-", ""}, {"Choose All", "Ctrl+A"}, {"Choose Selected", "Ctrl+S"}, {"-", ""},
      {"Update", "F5"},
  };
  const std::vector<Item> folders = {
      {"Faviourite", "Ctrl+F"}, {"Add Faviourite", "Ctrl+D"}, {"-", ""},    {"Choose All", "Ctrl+A"},
      {"-", ""},                {"Goto directory", "Ctrl+G"}, {"-", ""},    {"Update", "F5"},
  };
  struct Menu {
    TPopupMenu* menu;
    TControl* box;
    const std::vector<Item>* items;
  };
  for (const Menu& m : {Menu{form->pmSelectedListbox, form->lbSelected, &list},
                        Menu{form->pmFileListBoxMenu, form->flbFiles, &files},
                        Menu{form->pmDirectory, form->dlbDirectory, &folders}}) {
    EXPECT_EQ(m.box->PopupMenu, m.menu);
    // The sizes have to agree before the loop indexes both lists with the same number.
    ASSERT_EQ(m.menu->Items.size(), m.items->size()) << m.menu->Name;
    for (size_t i = 0; i < m.items->size(); ++i) {
      EXPECT_EQ(m.menu->Items[i]->Caption, (*m.items)[i].caption) << m.menu->Name << " " << i;
      EXPECT_EQ(ShortCutToText(m.menu->Items[i]->ShortCut), (*m.items)[i].shortcut) << m.menu->Name << " " << i;
    }
  }
  EXPECT_EQ(form->miSelectedListboxDeleteSelectedFiles->Hint, "WARNING:  Deleted files cannot be recovered");
}

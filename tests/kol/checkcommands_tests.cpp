// The main window's validation, find and favourites commands, with the real choice of check,
// removal lists, progress window, find dialog and favourites dialog worked by the scripted user.
#include "mainwindow_fixture.h"
#include <deque>
#include <functional>
#include "choosevalidation.h"
#include "editdialogue.h"
#include "favouritesdialog.h"
#include "filevalidation.h"
#include "findfiles.h"
#include "listdialog.h"
#include "progressform.h"
#include "scriptedboxes.h"
#include "testpictures.h"

using namespace uitest;

namespace {

using Rows = std::vector<std::string>;

// The scripted user of a command's modal forms: each form shown takes the next step.
class FormSteps {
public:
  using Step = std::function<void(TForm&)>;
  // The handler captures this, so the object must stay where it was made. steps_ is declared
  // before user_ and is therefore filled before the handler exists, and outlives it on
  // destruction.
  explicit FormSteps(std::vector<Step> steps)
      : steps_(steps.begin(), steps.end()), user_([this](TForm& form) {
          Shown.push_back(form.Name);
          if (steps_.empty()) {
            ADD_FAILURE() << "an unexpected form " << form.Name;
            // Closing the form ends its modal loop; without this the test would hang on a form
            // that nobody answers.
            SendMessageA(form.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
            return;
          }
          // The step is taken off the queue before it runs, so a form that it opens in turn gets
          // the next step instead of the same one again.
          Step step = std::move(steps_.front());
          steps_.pop_front();
          step(form);
        }) {}
  // False when an expected form never appeared. An unexpected form fails by itself, so this covers
  // the other direction.
  bool AllRan() const { return steps_.empty(); }
  std::vector<std::string> Shown;

private:
  std::deque<Step> steps_;
  ScriptedModalForms user_;
};

// The form as the dialog class T. Any other class throws with the form's name, so a step never
// works the controls of the wrong dialog.
template <class T>
T& As(TForm& form) {
  T* typed = dynamic_cast<T*>(&form);
  if (!typed) throw std::runtime_error("another form than expected: " + form.Name);
  return *typed;
}

// The choice of check: picks the line and presses OK; lines gets what it offered.
FormSteps::Step Choose(int line, Rows* lines = nullptr) {
  // Captured by copy, because the step runs long after Choose has returned. What lines points to
  // must live until the command has ended.
  return [=](TForm& form) {
    auto& d = As<TfmChooseValidation>(form);
    // The offered lines are read before OK is pressed, while the form is certain to be up.
    if (lines) *lines = d.rgrpValidation->Items();
    Click(d.rgrpValidation->Button(line));
    Click(d.btnOK);
  };
}

void SelectRows(TListBox* box, std::initializer_list<int> rows) {
  // An index of -1 addresses every row, so an earlier selection is cleared first. LB_SETSEL works
  // on multiple-selection boxes only.
  SendMessageA(box->Handle(), LB_SETSEL, FALSE, -1);
  for (int r : rows) SendMessageA(box->Handle(), LB_SETSEL, TRUE, r);
}

BOOL CALLBACK CollectProgressWindow(HWND wnd, LPARAM data) {
  // FromHandle may give a control of another class, which the cast turns into null. Hidden
  // progress windows are left out, so the result tells what the user sees.
  if (auto* p = dynamic_cast<TfmProgress*>(TControl::FromHandle(wnd)))
    if (IsWindowVisible(wnd)) reinterpret_cast<std::vector<TfmProgress*>*>(data)->push_back(p);
  // TRUE keeps the enumeration going, so a second progress window would be found as well.
  return TRUE;
}

// The progress windows on screen, of this thread.
std::vector<TfmProgress*> ProgressWindows() {
  std::vector<TfmProgress*> found;
  // The enumeration is finished when the call returns, so handing it the address of a local vector
  // is enough.
  EnumThreadWindows(GetCurrentThreadId(), CollectProgressWindow, reinterpret_cast<LPARAM>(&found));
  return found;
}

struct ChecksCommands : MainWindowTest {
  void SetUp() override {
    MainWindowTest::SetUp();
    files = std::make_unique<ScratchDir>("checkcommands");
  }
  void TearDown() override {
    // The favourites files lie in dir, beside the lists, and not in the scratch folder, so they
    // need deleting by name. Names that a test never wrote simply fail to delete. The scratch
    // folder itself goes last, after the base class has torn down.
    for (const char* name : {"WallPaper.fav", "Logo.fav", "Sound.fav", "Saver.fav", "Cursor.fav"})
      DeleteFileA((dir + name).c_str());
    MainWindowTest::TearDown();
    files.reset();
  }
  std::string Jpeg(const std::string& name, int w = 8, int h = 8) {
    std::string path = *files / name;
    WriteJpeg(path, w, h, [](int, int) { return RGB(200, 40, 40); });
    return path;
  }
  // Width comes before height. The name's extension is free: the logo tests store the same bitmap
  // bytes under .sys.
  std::string Bitmap(const std::string& name, int w, int h) {
    std::string path = *files / name;
    WriteFileBytes(path, BitmapBytes(w, h, 8, [](int, int) { return RGB(0, 0, 255); }));
    return path;
  }
  // A file that is there but cannot be decoded: it passes the existence check and fails the
  // picture check.
  std::string Junk(const std::string& name) {
    std::string path = *files / name;
    WriteFileBytes(path, "not a picture at all");
    return path;
  }
  // The entries of the list object, with full paths. The list box shows bare file names, so tests
  // that care about both compare them separately.
  Rows Entries() { return MainWindowProbe::Current(*form)->Items->Items(); }
  // The hint handler is shared by the whole application, so after a command with modal forms it
  // has to point at the main window again, or the status line would get no hints.
  bool MainHintInstalled() const { return Application->OnHint.Target() == form.get(); }
  // The validation command as the user starts it from the speed button.
  void Validate() { UserClick(form->sbtnFileValidation); }

  std::unique_ptr<ScratchDir> files;
};

}  // namespace

TEST_F(ChecksCommands, EachPageOffersItsChecksAndTheFirstLineRunsTheExistenceCheck) {
  // gone is only a path; no file is ever written there.
  const std::string there = Jpeg("there.jpg"), gone = *files / "gone.wav";
  struct Case {
    int page;
    const char* listFile;
    Rows lines;
  };
  const Case cases[] = {
      {0, "WallPaper.dat", {"Check Files exist", "Check files are images"}},
      {1, "Startup.dat", {"Check Files exist", "Check files are images", "Check Logos are correct 400x320 size"}},
      {2, "SoundStartUp.dat", {"Check Files exist"}},
      {3, "Saver.dat", {"Check Files exist"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listFile);
    // The existing file is listed twice on purpose: removing the missing entry must leave both
    // copies, so three entries become two.
    WriteList(c.listFile, {there, gone, there});
    Open();
    ShowPage(c.page);
    // Enabled beforehand, so that finding it disabled at the end proves the command did it.
    MainWindowProbe::SetCancelEnabled(*form, true);
    Rows lines, shown;
    FormSteps user({Choose(0, &lines), [&](TForm& form) {
                      auto& d = As<TfmFileValidation>(form);
                      shown = d.GetFiles();
                      Click(d.btnDelete);
                    }});
    Validate();
    EXPECT_TRUE(user.AllRan());
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(shown, Rows{gone});
    EXPECT_EQ(Entries(), (Rows{there, there}));
    EXPECT_EQ(form->lbSelected->Items.ToVector(), (Rows{"there.jpg", "there.jpg"}));
    EXPECT_FALSE(form->btnCancel->Enabled()) << "the existence check ends with Cancel disabled";
    EXPECT_TRUE(MainHintInstalled());
    // Each pass needs a window of its own over the next page's list, so this one is destroyed
    // before its list files are deleted.
    form.reset();
    DeleteListFiles();
  }
}

TEST_F(ChecksCommands, AllFilesThereTheValidationDialogOpensEmptyAndCancelOfItRemovesNothing) {
  const std::string a = Jpeg("a.jpg"), b = Jpeg("b.jpg"), gone = *files / "gone.jpg";
  WriteList("WallPaper.dat", {a, b});
  Open();
  MainWindowProbe::SetCancelEnabled(*form, true);
  // Starts with a dummy row, and deleteEnabled starts true, so the expectations of an empty list
  // and a disabled button can hold only if the step really ran.
  Rows shown{"?"};
  bool deleteEnabled = true;
  FormSteps user({Choose(0), [&](TForm& form) {
                    auto& d = As<TfmFileValidation>(form);
                    shown = d.GetFiles();
                    deleteEnabled = d.btnDelete->Enabled();
                    // Leaves through the system menu's close command, the way without a button;
                    // the second half of the test uses the Cancel button.
                    SendMessageA(d.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
                  }});
  Validate();
  EXPECT_TRUE(shown.empty());
  EXPECT_FALSE(deleteEnabled);
  EXPECT_EQ(Entries(), (Rows{a, b}));
  EXPECT_FALSE(form->btnCancel->Enabled());

  // Cancel of a dialog with rows: nothing removed, Cancel of the window disabled all the same.
  MainWindowProbe::Current(*form)->Items->Add(gone);
  // The first run left the button disabled, so it is enabled again to make the second result
  // meaningful.
  MainWindowProbe::SetCancelEnabled(*form, true);
  FormSteps again({Choose(0), [&](TForm& form) {
                     auto& d = As<TfmFileValidation>(form);
                     shown = d.GetFiles();
                     Click(d.btnCancel);
                   }});
  Validate();
  EXPECT_EQ(shown, Rows{gone});
  EXPECT_EQ(Entries(), (Rows{a, b, gone}));
  EXPECT_FALSE(form->btnCancel->Enabled());
}

TEST_F(ChecksCommands, TheLogoSizeCheckListsOnlyTheLogoOfTheWrongSizeAndOkRemovesIt) {
  // The two pictures have their sides swapped: 320 wide by 400 high passes, 400 wide by 320 high
  // is listed. gone.sys is never written, and shows what the check does with a file it cannot
  // open.
  const std::string good = Bitmap("good.sys", 320, 400), turned = Bitmap("turned.sys", 400, 320),
                    gone = *files / "gone.sys";
  WriteList("Startup.dat", {good, turned, gone});
  Open();
  ShowPage(1);
  MainWindowProbe::SetCancelEnabled(*form, true);
  Rows shown;
  FormSteps user({Choose(2), [&](TForm& form) {
                    auto& d = As<TfmInvalidLogos>(form);
                    shown = d.lbFiles->Items.ToVector();
                    Click(d.btnOK);
                  }});
  Validate();
  EXPECT_TRUE(user.AllRan());
  EXPECT_EQ(shown, Rows{turned}) << "the missing logo is skipped, not failed";
  EXPECT_EQ(Entries(), (Rows{good, gone}));
  EXPECT_EQ(form->lbSelected->Items.ToVector(), (Rows{"good.sys", "gone.sys"}));
  EXPECT_TRUE(form->btnCancel->Enabled()) << "the picture checks leave the Cancel button alone";
  EXPECT_TRUE(MainHintInstalled());
  EXPECT_TRUE(ProgressWindows().empty());
}

TEST_F(ChecksCommands, KeepInThePictureCheckKeepsThoseEntriesOkRemovesTheRestCancelRemovesNothing) {
  const std::string good = Jpeg("good.jpg");
  Rows junk;
  for (const char* n : {"1.jpg", "2.jpg", "3.jpg", "4.jpg", "5.jpg"}) junk.push_back(Junk(n));
  // An entry listed twice that fails is shown twice, and one OK removes both.
  Rows entries = {junk[0], good, junk[1], junk[2], junk[3], junk[4], junk[2]};
  // The list file is written anew in each pass, so OK starts from the same seven entries as
  // Cancel.
  for (bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    WriteList("WallPaper.dat", entries);
    Open();
    Rows shown, afterKeep;
    FormSteps user({Choose(1), [&](TForm& form) {
                      auto& d = As<TfmRemoveImages>(form);
                      shown = d.lbFiles->Items.ToVector();
                      // These are rows of the removal list, which leaves out good.jpg: row 3 is
                      // junk[3], although that entry stands at index 4 of the whole list.
                      SelectRows(d.lbFiles, {0, 3});  // junk[0], junk[3]
                      Click(d.btnKeep);
                      afterKeep = d.lbFiles->Items.ToVector();
                      Click(ok ? d.btnOK : d.btnCancel);
                    }});
    Validate();
    EXPECT_EQ(shown, (Rows{junk[0], junk[1], junk[2], junk[3], junk[4], junk[2]}));
    EXPECT_EQ(afterKeep, (Rows{junk[1], junk[2], junk[4], junk[2]}));
    // Keep only takes rows out of the removal list. OK then removes the four still shown, leaving
    // 7 - 4 = 3 entries in their old order; Cancel leaves all seven, kept or not.
    EXPECT_EQ(Entries(), ok ? (Rows{junk[0], good, junk[3]}) : entries);
    EXPECT_EQ(form->lbSelected->Items.Count(), ok ? 3 : 7);
    EXPECT_TRUE(MainHintInstalled());
    form.reset();
  }
}

// The progress window is up, full, while the removal list is shown, and gone after it.
TEST_F(ChecksCommands, TheProgressBarOfTenFilesEndsAtNineAndStaysUntilTheRemovalListHasClosed) {
  Rows entries;
  // All ten pictures decode, so the removal list opens empty and OK must leave the entries as they
  // were.
  for (int i = 0; i < 10; ++i) entries.push_back(Jpeg("p" + std::to_string(i) + ".jpg"));
  WriteList("WallPaper.dat", entries);
  Open();
  size_t windows = 0;
  int max = -1, position = -1;
  FormSteps user({Choose(1), [&](TForm& form) {
                    auto& d = As<TfmRemoveImages>(form);
                    // Looked up from inside the step, because only while the removal list is open
                    // can the test see the progress window still standing.
                    std::vector<TfmProgress*> up = ProgressWindows();
                    windows = up.size();
                    if (!up.empty()) {
                      HWND bar = up[0]->pbProgress->Handle();
                      // With FALSE, PBM_GETRANGE returns the upper limit. Ten files count from 0
                      // to 9, so both the limit and the final position are 9.
                      max = static_cast<int>(SendMessageA(bar, PBM_GETRANGE, FALSE, 0));
                      position = static_cast<int>(SendMessageA(bar, PBM_GETPOS, 0, 0));
                    }
                    Click(d.btnOK);
                  }});
  Validate();
  EXPECT_EQ(windows, 1u);
  EXPECT_EQ(max, 9);
  EXPECT_EQ(position, 9);
  EXPECT_TRUE(ProgressWindows().empty());
  EXPECT_EQ(Entries(), entries);
}

// A picture check over an empty list (an earlier check removed every entry, and the removal
// does not refresh the button states): an empty run, an empty removal list, nothing left over.
TEST_F(ChecksCommands, APictureCheckOverAnEmptyListRunsEmptyAndLeavesNothingBehind) {
  const std::string junk = Junk("junk.jpg");
  WriteList("WallPaper.dat", {junk});
  Open();
  FormSteps first({Choose(1), [&](TForm& form) { Click(As<TfmRemoveImages>(form).btnOK); }});
  Validate();
  // An ASSERT, because the second run says something about an empty list only if the first one
  // really emptied it.
  ASSERT_TRUE(Entries().empty());
  Rows shown{"?"};
  FormSteps second({Choose(1), [&](TForm& form) {
                      auto& d = As<TfmRemoveImages>(form);
                      shown = d.lbFiles->Items.ToVector();
                      Click(d.btnOK);
                    }});
  UserClick(form->sbtnFileValidation);
  EXPECT_TRUE(second.AllRan());
  EXPECT_TRUE(shown.empty());
  EXPECT_TRUE(ProgressWindows().empty());
  EXPECT_TRUE(MainHintInstalled());
}

TEST_F(ChecksCommands, TheListMenusFileValidationRunsTheSameCommand) {
  const std::string gone = *files / "gone.wav";
  WriteList("SoundStartUp.dat", {gone});
  Open();
  ShowPage(2);
  EXPECT_EQ(form->miSelectedListboxValidateFiles->Caption, "File Validation");
  Rows shown;
  FormSteps user({Choose(0), [&](TForm& form) {
                    auto& d = As<TfmFileValidation>(form);
                    shown = d.GetFiles();
                    Click(d.btnDelete);
                  }});
  // Fires the menu item directly, without opening the pop-up menu; the steps are the same as from
  // the speed button.
  form->miSelectedListboxValidateFiles->Click();
  EXPECT_EQ(shown, Rows{gone});
  EXPECT_TRUE(Entries().empty());
}

// --- find -----------------------------------------------------------------------------------

TEST_F(ChecksCommands, FindOnTheLogosPageSearchesForLogosAndAddsTheChosenFilesNotYetListedAfterYes) {
  // Three files match the mask *.SYS;*.BMP. The JPEG written next lies in the same folder, and its
  // absence from the results shows that the mask is applied.
  const std::string a = Bitmap("a.bmp", 4, 4), b = Bitmap("b.sys", 4, 4), c = Bitmap("c.bmp", 4, 4);
  Jpeg("d.jpg");
  for (bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "Yes" : "No");
    WriteList("Startup.dat", {a});
    Open();
    ShowPage(1);
    std::string caption, mask;
    bool multi = false;
    Rows found;
    FormSteps user({[&](TForm& form) {
      auto& d = As<TfmFindFiles>(form);
      caption = d.Caption();
      mask = d.tsFindFile->FileMask;
      // Either style lets the user pick several rows; a single-selection box has neither bit.
      multi = GetWindowLongA(d.lbFound->Handle(), GWL_STYLE) & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL);
      d.tsFindFile->InitialDirectory = files->Path();
      Click(d.btnFind);
      // Read straight after the click, so the search has to be complete when the button's handler
      // returns.
      found = d.lbFound->Items.ToVector();
      SelectRows(d.lbFound, {0, 1});  // a (listed already) and b
      Click(d.btnClose);
    }});
    ScriptedMessageBoxes boxes(yes ? IDYES : IDNO);
    UserClick(form->btnFind);
    EXPECT_EQ(caption, "Find Logos");
    EXPECT_EQ(mask, "*.SYS;*.BMP");
    EXPECT_TRUE(multi);
    EXPECT_EQ(found, (Rows{a, b, c}));
    ASSERT_EQ(boxes.Requests.size(), 1u);
    EXPECT_EQ(boxes.Requests[0].Text, "Add these chosen files to list?");
    // a.bmp was selected too but is listed already, so Yes adds b.sys alone and does not give
    // a.bmp twice. c.bmp was found but not selected and stays out.
    EXPECT_EQ(Entries(), yes ? (Rows{a, b}) : (Rows{a}));
    EXPECT_TRUE(MainHintInstalled());
    // The window's own hints reach its status line again.
    // (The application fires its handler only when the hint's text changes: two controls.)
    Activate();
    HoverOver(form->cbGlobal);
    EXPECT_EQ(form->sbStatus->SimpleText(), "Toggles whether all option changes effect all catagories");
    HoverOver(form->sbtnFileValidation);
    EXPECT_EQ(form->sbStatus->SimpleText(), "Validate files in list");
    form.reset();
  }
}

TEST_F(ChecksCommands, FindWithNothingSelectedAsksNothing) {
  // No list file is written, so the page starts empty and any added entry would show at the end.
  Open();
  ShowPage(3);
  std::string caption;
  FormSteps user({[&](TForm& form) {
    auto& d = As<TfmFindFiles>(form);
    caption = d.Caption();
    SendMessageA(d.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
  }});
  // The script would answer Yes, so a question asked by mistake would be both recorded and acted
  // on.
  ScriptedMessageBoxes boxes(IDYES);
  UserClick(form->btnFind);
  EXPECT_EQ(caption, "Find Screen Savers");
  EXPECT_TRUE(boxes.Requests.empty());
  EXPECT_TRUE(Entries().empty());
  EXPECT_TRUE(MainHintInstalled());
}

// --- favourites -----------------------------------------------------------------------------

TEST_F(ChecksCommands, EachPageHasItsFavouritesFileAndUseMovesTheDirectoryBoxThere) {
  const char* fileOfPage[] = {"WallPaper.fav", "Logo.fav", "Sound.fav", "Saver.fav"};
  // Drops the path's trailing separator, giving the folder in the form in which the directory box
  // reports it.
  const std::string target = files->Path().substr(0, files->Path().size() - 1);
  Open();
  for (int page = 0; page < 4; ++page) {
    SCOPED_TRACE(page);
    // Written after the window has opened, so the test passes only if the favourites are read
    // later than that.
    WriteFileBytes(dir + fileOfPage[page], "Here;" + target + "\r\n");
    ShowPage(page);
    // Moves the box away first. Without it, passes after the first would already stand in the
    // target folder and Use would prove nothing.
    form->dlbDirectory->SetDirectory("C:\\windows");
    std::string file;
    Rows rows;
    TComponent* owner = nullptr;
    FormSteps user({[&](TForm& shown) {
      auto& d = As<TfmFavourite>(shown);
      file = d.Store().GetFavouriteFile();
      rows = d.lbFavourite->Items.ToVector();
      owner = d.Owner();
      Click(d.btnUse);
    }});
    UserClick(form->btnFavourite);
    EXPECT_EQ(file, dir + fileOfPage[page]);
    EXPECT_EQ(owner, form.get());
    EXPECT_EQ(rows, Rows{"Here"});
    // Compared without regard to case, since Windows paths may come back in another spelling.
    EXPECT_EQ(UpperCase(form->dlbDirectory->Directory()), UpperCase(target));
    EXPECT_TRUE(MainHintInstalled());
  }
}

TEST_F(ChecksCommands, TheDirectoryMenusFaviouriteIsTheSameCommandAndCloseLeavesTheDirectoryBox) {
  const std::string target = files->Path().substr(0, files->Path().size() - 1);
  WriteFileBytes(dir + "WallPaper.fav", "Here;" + target + "\r\n");
  Open();
  form->dlbDirectory->SetDirectory("C:\\windows");
  const std::string before = form->dlbDirectory->Directory();
  EXPECT_EQ(form->miDirectoryFaviourite->Caption, "Faviourite");
  FormSteps user({[&](TForm& shown) { Click(As<TfmFavourite>(shown).btnClose); }});
  form->miDirectoryFaviourite->Click();
  EXPECT_TRUE(user.AllRan());
  EXPECT_EQ(form->dlbDirectory->Directory(), before);
  EXPECT_EQ(ReadFileBytes(dir + "WallPaper.fav"), "Here;" + target + "\r\n");
  EXPECT_TRUE(MainHintInstalled());
}

// A favourite whose folder has gone: the directory box reports it, the window carries on with
// its own hint handler.
TEST_F(ChecksCommands, AChosenFavouriteFolderThatIsGoneIsReportedAndTheWindowCarriesOn) {
  // The folder is never created, so Use hands the directory box a path that does not exist. One
  // message box is expected and the box keeps its former folder.
  const std::string gone = *files / "gone";
  WriteFileBytes(dir + "WallPaper.fav", "Gone;" + gone + "\r\n");
  Open();
  form->dlbDirectory->SetDirectory("C:\\windows");
  const std::string before = form->dlbDirectory->Directory();
  FormSteps user({[&](TForm& shown) { Click(As<TfmFavourite>(shown).btnUse); }});
  ScriptedMessageBoxes boxes;
  UserClick(form->btnFavourite);
  ASSERT_EQ(boxes.Requests.size(), 1u);
  EXPECT_EQ(boxes.Requests[0].Caption, "Pavora");
  EXPECT_EQ(form->dlbDirectory->Directory(), before);
  EXPECT_TRUE(MainHintInstalled());
}

TEST_F(ChecksCommands, AddFaviouriteOnTheLogosPageOffersTheFoldersNameAndWritesLogoFav) {
  Open();
  ShowPage(1);
  form->dlbDirectory->SetDirectory("C:\\Windows");
  // Read back from the box instead of repeating the literal, because the line written to the file
  // has to match the box's own spelling.
  const std::string shownDir = form->dlbDirectory->Directory();
  EXPECT_EQ(form->AddFaviourite1->Caption, "Add Faviourite");
  std::string proposed;
  FormSteps user({[&](TForm& shown) {
    auto& d = As<TfmEditDialogue>(shown);
    proposed = d.GetText();
    Click(d.btnOK);
  }});
  form->AddFaviourite1->Click();
  EXPECT_TRUE(user.AllRan());
  EXPECT_EQ(UpperCase(proposed), "WINDOWS");
  // One line holds the name, a semicolon and the folder, the same layout the other tests write by
  // hand. Only the current page's file may receive it.
  EXPECT_EQ(ReadFileBytes(dir + "Logo.fav"), proposed + ";" + shownDir + "\r\n");
  EXPECT_EQ(ReadFileBytes(dir + "WallPaper.fav"), kMissing);
}

// The short cuts of the two pop-up menus reach the commands from the control each menu belongs
// to (both menus give Ctrl+F).
TEST_F(ChecksCommands, ShortCutsOfTheListAndDirectoryMenusStartTheCommands) {
  const std::string gone = *files / "gone.wav";
  WriteList("SoundStartUp.dat", {gone});
  Open();
  ShowPage(2);
  // One queue serves three commands: the validation takes the first two steps, the favourites
  // dialog the third and the edit dialog the last.
  FormSteps user({Choose(0), [&](TForm& shown) { Click(As<TfmFileValidation>(shown).btnDelete); },
                  [&](TForm& shown) { Click(As<TfmFavourite>(shown).btnClose); },
                  [&](TForm& shown) { Click(As<TfmEditDialogue>(shown).btnCancel); }});
  Activate();
  form->lbSelected->SetFocus();
  PressKey(form->lbSelected->Handle(), 'F', true);
  EXPECT_TRUE(Entries().empty());
  Activate();
  // Window and focus are set again before each key, because a modal form has just closed and the
  // key must reach the control whose menu holds the short cut. Ctrl+F thus starts validation from
  // the list but favourites from the directory box.
  form->dlbDirectory->SetFocus();
  PressKey(form->dlbDirectory->Handle(), 'F', true);
  Activate();
  form->dlbDirectory->SetFocus();
  PressKey(form->dlbDirectory->Handle(), 'D', true);
  EXPECT_TRUE(user.AllRan());
  // The order of the form names shows which command each key started; counting the steps alone
  // would not.
  EXPECT_EQ(user.Shown, (std::vector<std::string>{"fmChooseValidation", "fmFileValidation", "fmFavourite", "fmEditDialogue"}));
  EXPECT_EQ(ReadFileBytes(dir + "Sound.fav"), "") << "Add Faviourite rewrites the file even after Cancel";
}

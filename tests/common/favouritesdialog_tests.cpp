// The favourites dialog and its maintenance dialog, shown modally and worked by the scripted
// user through their controls, over favourites files in a scratch folder.
#include <gtest/gtest.h>
#include <windows.h>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "favouritesdialog.h"
#include "scriptedboxes.h"
#include "scriptedbrowse.h"
#include "testfiles.h"
#include "uitest.h"

using namespace uitest;

namespace {

using Rows = std::vector<std::string>;

Rows RowsOf(TListBox* box) { return box->Items.ToVector(); }

// Replaces the whole text in one step instead of key by key, so a field that is already filled
// needs no clearing first.
void TypeInto(TEdit* edit, const std::string& text) { SetWindowTextA(edit->Handle(), text.c_str()); }

// A row's middle, for a user's clicks.
POINT RowPoint(TListBox* box, int row) {
  // Zeroed because one test asks for row 0 of an empty list. If the message leaves the rectangle
  // untouched, the point is (0, 0) and not an undefined one.
  RECT r{};
  SendMessageA(box->Handle(), LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&r));
  return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}
void ClickRow(TListBox* box, int row) {
  POINT p = RowPoint(box, row);
  ClickAt(box->Handle(), p.x, p.y);
  Pump();
}

// The scripted user of both dialogs: one action for the favourites dialog, and one action for
// each maintenance dialog it opens, taken in order.
class FavouritesUser {
public:
  using MainAction = std::function<void(TfmFavourite&)>;
  using EditAction = std::function<void(TfmFavouriteMaintenance&)>;
  // The handler given to user_ captures this, so the object has to stay where it was made for as
  // long as dialogs may be shown. Actions in edits are used up front to back, one for each
  // maintenance dialog.
  FavouritesUser(MainAction main, std::vector<EditAction> edits = {})
      : main_(std::move(main)), edits_(edits.begin(), edits.end()),
        user_([this](TForm& form) {
          if (auto* edit = dynamic_cast<TfmFavouriteMaintenance*>(&form)) {
            ++EditsShown;
            // The ASSERT leaves only this handler, not the test. The dialog has been counted by
            // then, so EditsShown includes one that had no action.
            ASSERT_FALSE(edits_.empty()) << "an unexpected maintenance dialog";
            // Moved out and popped before it runs, since pop_front destroys the stored element.
            // The next maintenance dialog then finds its own action at the front.
            EditAction action = std::move(edits_.front());
            edits_.pop_front();
            action(*edit);
          } else {
            // The cast is to a reference, so a form that is neither of the two dialogs throws
            // std::bad_cast instead of being worked as the wrong type.
            main_(dynamic_cast<TfmFavourite&>(form));
          }
        }) {}
  int EditsShown = 0;

private:
  // Members are made in the order they are declared and destroyed in reverse. With user_ last, the
  // actions its handler uses exist before it and outlive it.
  MainAction main_;
  std::deque<EditAction> edits_;
  ScriptedModalForms user_;
};

struct FavouritesDialog : ::testing::Test {
  void SetUp() override {
    OleInitialize(nullptr);
    // Only the path is set. A test that needs favourites writes the file itself; the two folders
    // are made because OK in the maintenance dialog refuses a directory that does not exist.
    file = scratch / "WallPaper.fav";
    CreateDirectoryA(pics.c_str(), nullptr);
    CreateDirectoryA(sounds.c_str(), nullptr);
  }
  void TearDown() override { Pump(); }
  // Shows a dialog on the file; its result, and what it gave as the chosen folder.
  TModalResult Show(FavouritesUser::MainAction main, std::vector<FavouritesUser::EditAction> edits = {}) {
    // The scripted user has to be in place before ShowModal, which returns only when the dialog
    // has closed. The results are copied into the fixture because user and dialog are both gone
    // after the return. Each call overwrites them, so a test with several Show calls sees those of
    // the latest.
    FavouritesUser user(std::move(main), std::move(edits));
    auto dialog = std::make_unique<TfmFavourite>(nullptr, file);
    TModalResult r = dialog->ShowModal();
    chosen = dialog->ChosenDirectory();
    editsShown = user.EditsShown;
    return r;
  }
  // Declared before pics and sounds, whose initialisers use it to build their paths.
  ScratchDir scratch{"favouritesdialog"};
  std::string file;
  std::string pics = scratch / "Pics", sounds = scratch / "Sounds";
  std::string chosen;
  int editsShown = 0;
};

}  // namespace

TEST_F(FavouritesDialog, TheDialogsAsMade) {
  auto dialog = std::make_unique<TfmFavourite>(nullptr, file);
  EXPECT_EQ(dialog->Caption(), "Favourites");
  EXPECT_EQ(dialog->grpFravourite->Caption(), "Favourites:");
  EXPECT_EQ(dialog->grpDirectory->Caption(), "Directory:");
  EXPECT_EQ(dialog->lblDirectory->Caption(), "");
  const std::pair<TButton*, const char*> buttons[] = {{dialog->btnNew, "&New"}, {dialog->btnModify, "&Modify"},
                                                      {dialog->btnDelete, "&Delete"}, {dialog->btnUse, "&Use"},
                                                      {dialog->btnClose, "&Close"}};
  for (auto [button, caption] : buttons) EXPECT_EQ(button->Caption(), caption);
  EXPECT_TRUE(dialog->btnNew->Default);
  EXPECT_TRUE(dialog->btnClose->Cancel);
  // A button with a ModalResult closes its modal form when clicked. Use and Close can therefore
  // end the dialog by themselves, while OK of the maintenance dialog has none and closes only once
  // its checks have passed.
  EXPECT_EQ(dialog->btnUse->ModalResult, mrOk);
  EXPECT_EQ(dialog->btnClose->ModalResult, mrCancel);
  EXPECT_FALSE(GetWindowLongA(dialog->Handle(), GWL_STYLE) & WS_THICKFRAME);

  TFavourite store(file);
  TfmFavouriteMaintenance edit(nullptr, "", &store);
  EXPECT_EQ(edit.Caption(), "New Favourite");
  EXPECT_EQ(edit.lblName->Caption(), "Name:");
  EXPECT_EQ(edit.Label1->Caption(), "Directory:");
  EXPECT_EQ(edit.sbtnBrowse->Caption(), "...");
  EXPECT_EQ(edit.edtName->Text(), "");
  EXPECT_EQ(edit.edtDirectory->Text(), "");
  EXPECT_TRUE(edit.btnOK->Default);
  EXPECT_TRUE(edit.btnCancel->Cancel);
  EXPECT_EQ(edit.btnOK->ModalResult, mrNone);  // its handler decides
  EXPECT_TRUE(GetWindowLongA(edit.Handle(), GWL_STYLE) & WS_THICKFRAME) << "resizable";
  EXPECT_EQ(edit.bsBrowse->Flags, TBrowseInfoFlagSet{});
  EXPECT_FALSE(edit.bsBrowse->ShowPathInStatusArea);
  EXPECT_FALSE(edit.bsBrowse->CustomButtonVisible);
}

TEST_F(FavouritesDialog, AMissingFileOpensEmptyAndCloseWritesZeroBytes) {
  // modify, del, use and close start opposite to what is expected, and line and rows start as "?".
  // If the scripted action never ran, the checks after Show would fail instead of passing on
  // defaults.
  bool modify = true, del = true, use = true, fresh = true, close = false;
  std::string line = "?", focused;
  Rows rows{"?"};
  TModalResult r = Show([&](TfmFavourite& d) {
    rows = RowsOf(d.lbFavourite);
    line = d.lblDirectory->Caption();
    focused = FocusedName();
    modify = d.btnModify->Enabled();
    del = d.btnDelete->Enabled();
    use = d.btnUse->Enabled();
    fresh = d.btnNew->Enabled();
    close = d.btnClose->Enabled();
    POINT p = RowPoint(d.lbFavourite, 0);
    DoubleClickAt(d.lbFavourite->Handle(), p.x, p.y);  // nothing on an empty list
    Pump();
    // mrNone means the dialog is still open. With a favourite under the pointer, the same double
    // click ends it with mrOk.
    EXPECT_EQ(d.ModalResult, mrNone);
    Click(d.btnClose);
  });
  EXPECT_EQ(r, mrCancel);
  EXPECT_TRUE(rows.empty());
  EXPECT_EQ(line, "");
  EXPECT_EQ(focused, "lbFavourite");
  EXPECT_FALSE(modify);
  EXPECT_FALSE(del);
  EXPECT_FALSE(use);
  EXPECT_TRUE(fresh);
  EXPECT_TRUE(close);
  EXPECT_EQ(ReadFileBytes(file), "");
  EXPECT_EQ(chosen, "");
}

TEST_F(FavouritesDialog, TheListIsSortedRowZeroIsSelectedAndAClickShowsItsFolder) {
  // The file order differs from the sorted order on purpose. "Sounds" is first in the file but
  // lands in row 2, so the folder shown after the click is right only if the row is traced to its
  // favourite and not used as an index into the file. "beach" before "Sounds" shows that sorting
  // ignores case, as a byte order would put the capital S first.
  WriteFileBytes(file, "Sounds;" + sounds + "\r\nbeach;" + pics + "\r\nAttic;C:\\attic\r\n");
  Rows rows;
  std::string first, afterClick;
  int selected = -1;
  Show([&](TfmFavourite& d) {
    rows = RowsOf(d.lbFavourite);
    selected = d.lbFavourite->ItemIndex();
    first = d.lblDirectory->Caption();
    ClickRow(d.lbFavourite, 2);
    afterClick = d.lblDirectory->Caption();
    Click(d.btnClose);
  });
  EXPECT_EQ(rows, (Rows{"Attic", "beach", "Sounds"}));
  EXPECT_EQ(selected, 0);
  EXPECT_EQ(first, "C:\\attic");
  EXPECT_EQ(afterClick, sounds);
}

// Every way out: only Close (button or Escape) writes the changes, only Use (button or a
// double click) gives the folder.
TEST_F(FavouritesDialog, OnlyCloseWritesAndOnlyUseGivesTheFolder) {
  enum Way { CloseButton, EscapeKey, UseButton, DoubleClick, CloseBox };
  struct Case {
    Way way;
    TModalResult result;
    bool written;
    bool gives;
  };
  const Case cases[] = {
      {CloseButton, mrCancel, true, false}, {EscapeKey, mrCancel, true, false}, {UseButton, mrOk, false, true},
      {DoubleClick, mrOk, false, true},     {CloseBox, mrCancel, false, false},
  };
  const std::string before = "Attic;C:\\attic\r\nPics;" + pics + "\r\n";
  for (const Case& c : cases) {
    // Written anew for each way, since Close and Escape leave the file without "Attic".
    WriteFileBytes(file, before);
    // Made inside the loop so that its Requests hold this case's messages only; the check below
    // expects exactly one.
    ScriptedMessageBoxes yes(IDYES);
    TModalResult r = Show([&](TfmFavourite& d) {
      Click(d.btnDelete);  // deletes "Attic", the selected row 0, after Yes
      ASSERT_EQ(RowsOf(d.lbFavourite), Rows{"Pics"});
      switch (c.way) {
        case CloseButton: Click(d.btnClose); break;
        // The key goes to the list, not to the button: Escape reaches Close because that is the
        // form's Cancel button.
        case EscapeKey: PressKey(d.lbFavourite->Handle(), VK_ESCAPE); break;
        case UseButton: Click(d.btnUse); break;
        case DoubleClick: {
          POINT p = RowPoint(d.lbFavourite, 0);
          DoubleClickAt(d.lbFavourite->Handle(), p.x, p.y);
          break;
        }
        // The close box gives mrCancel just as Close does, but the deletion is not written. The
        // result alone does not tell a caller whether the file was saved.
        case CloseBox: SendMessageA(d.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); break;
      }
    });
    EXPECT_EQ(r, c.result) << c.way;
    EXPECT_EQ(ReadFileBytes(file), c.written ? "Pics;" + pics + "\r\n" : before) << c.way;
    EXPECT_EQ(chosen, c.gives ? pics : "") << c.way;
    ASSERT_EQ(yes.Requests.size(), 1u);
    EXPECT_EQ(yes.Requests[0].Text, "Really delete: 'Attic'");
  }
}

TEST_F(FavouritesDialog, DeleteAsksAndNoKeepsTheFavouriteDeletingTheLastEmptiesTheDialog) {
  WriteFileBytes(file, "Pics;" + pics + "\r\n");
  Rows afterNo, afterYes;
  bool modify = true, del = true, use = true;
  std::string line = "?";
  Show([&](TfmFavourite& d) {
    {
      // The inner block ends this script before the one that answers Yes is made, so the two are
      // never active together and the second click gets the other answer.
      ScriptedMessageBoxes no(IDNO);
      Click(d.btnDelete);
      afterNo = RowsOf(d.lbFavourite);
    }
    ScriptedMessageBoxes yes(IDYES);
    Click(d.btnDelete);
    afterYes = RowsOf(d.lbFavourite);
    // Read while the dialog is still open. With no row left there is nothing to modify, delete or
    // use, so these buttons go off and the folder line is cleared.
    modify = d.btnModify->Enabled();
    del = d.btnDelete->Enabled();
    use = d.btnUse->Enabled();
    line = d.lblDirectory->Caption();
    Click(d.btnClose);
  });
  EXPECT_EQ(afterNo, Rows{"Pics"});
  EXPECT_TRUE(afterYes.empty());
  EXPECT_FALSE(modify || del || use);
  EXPECT_EQ(line, "");
  EXPECT_EQ(ReadFileBytes(file), "");
}

TEST_F(FavouritesDialog, EnterOnTheListOpensNewWhichAddsTheTrimmedFavourite) {
  WriteFileBytes(file, "Pics;" + pics + "\r\n");
  std::string caption, nameText = "?", dirText = "?";
  Rows rows;
  int selected = -1;
  Show(
      [&](TfmFavourite& d) {
        // Enter in the list presses New, the form's default button. The maintenance dialog is
        // modal, so the call comes back after it has closed and the rows read next include the
        // added favourite.
        PressKey(d.lbFavourite->Handle(), VK_RETURN);
        rows = RowsOf(d.lbFavourite);
        selected = d.lbFavourite->ItemIndex();
        Click(d.btnClose);
      },
      {[&](TfmFavouriteMaintenance& e) {
        caption = e.Caption();
        nameText = e.edtName->Text();
        dirText = e.edtDirectory->Text();
        TypeInto(e.edtName, "  Pics  ");  // a second favourite of an existing name is added
        // The tab and the space around the folder have to be trimmed before the existence check,
        // and the saved line shows that the trimmed texts are what is stored.
        TypeInto(e.edtDirectory, "\t" + sounds + " ");
        PressKey(e.edtName->Handle(), VK_RETURN);
      }});
  EXPECT_EQ(editsShown, 1);
  EXPECT_EQ(caption, "New Favourite");
  EXPECT_EQ(nameText, "");
  EXPECT_EQ(dirText, "");
  EXPECT_EQ(rows, (Rows{"Pics", "Pics"}));
  EXPECT_EQ(selected, 0);
  EXPECT_EQ(ReadFileBytes(file), "Pics;" + pics + "\r\nPics;" + sounds + "\r\n");
}

// Each check shows its message and keeps the dialog open with the trimmed texts; a name with
// ";" is refused, since the file cannot keep it whole.
TEST_F(FavouritesDialog, TheChecksOfOkInTheirOrder) {
  struct Case {
    std::string name, directory;
    std::string message, nameAfter, dirAfter;
  };
  const std::string missing = scratch / "Not there";
  // Two cases have two faults each and so fix the order. Blanks with no directory give the message
  // about the name, and ";" with no directory gives the one about the semicolon, so both name
  // checks come before the directory checks. The texts are trimmed first: " two;parts " is left as
  // "two;parts" in the field.
  const Case cases[] = {
      {"", pics, "You must enter a name for this favourite", "", pics},
      {" \t  ", "", "You must enter a name for this favourite", "", ""},
      {" two;parts ", pics, "Name cannot contain ';'", "two;parts", pics},
      {";", "", "Name cannot contain ';'", ";", ""},
      {"Pics", "   ", "You must enter a directory", "Pics", ""},
      {" Pics", " " + missing + " ", "Directory does not exist", "Pics", missing},
  };
  for (const Case& c : cases) {
    WriteFileBytes(file, "");
    std::string nameAfter, dirAfter;
    bool open = false;
    ScriptedMessageBoxes boxes;
    // The click on New returns only when the maintenance dialog has closed, so Close is then
    // pressed on the favourites dialog.
    Show([&](TfmFavourite& d) { Click(d.btnNew); Click(d.btnClose); },
         {[&](TfmFavouriteMaintenance& e) {
           TypeInto(e.edtName, c.name);
           TypeInto(e.edtDirectory, c.directory);
           Click(e.btnOK);
           // Has to be read before Cancel is pressed, which sets a result and closes the dialog.
           open = e.ModalResult == mrNone && IsWindowVisible(e.Handle());
           nameAfter = e.edtName->Text();
           dirAfter = e.edtDirectory->Text();
           // The refused OK leaves the dialog open, so the action has to close it itself or the
           // modal call would not return.
           Click(e.btnCancel);
         }});
    EXPECT_TRUE(open) << c.message;
    EXPECT_EQ(nameAfter, c.nameAfter);
    EXPECT_EQ(dirAfter, c.dirAfter);
    // Exactly one message, even where both texts are wrong: the first failed check ends the
    // handling of OK.
    ASSERT_EQ(boxes.Requests.size(), 1u) << c.name;
    EXPECT_EQ(boxes.Requests[0].Text, c.message);
    EXPECT_EQ(boxes.Requests[0].Caption, "Error");
    // Close writes the store, so a favourite added in spite of the refusal would show up in the
    // file here.
    EXPECT_EQ(ReadFileBytes(file), "") << "nothing added after Cancel";
  }
}

// Two names that differ only in case: each row reaches its own favourite, in the folder line,
// Modify, Use and Delete.
TEST_F(FavouritesDialog, RowsOfNamesDifferingInCaseEachReachTheirOwnFavourite) {
  const std::string attic = scratch / "Attic";
  CreateDirectoryA(attic.c_str(), nullptr);
  // The store's lookup ignores case and takes the first match, so asking it for "beach" would give
  // the folder of "BEACH". The dialog has to tell the two rows apart in another way, and the
  // different folders show whether it does.
  WriteFileBytes(file, "BEACH;" + pics + "\r\nbeach;" + sounds + "\r\n");
  struct Seen {
    Rows rows;
    int row = -1;
    std::string line, editName, editDir;
  };
  // Finds the row of that exact text.
  auto rowOf = [](TfmFavourite& d, const std::string& text) {
    Rows rows = RowsOf(d.lbFavourite);
    // Searches for the row instead of assuming one, since names equal but for case could sort
    // either way round. The comparison is case-sensitive, and -1 means that no row has the text.
    for (size_t i = 0; i < rows.size(); ++i)
      if (rows[i] == text) return static_cast<int>(i);
    return -1;
  };

  Seen seen;
  Show(
      [&](TfmFavourite& d) {
        int row = rowOf(d, "beach");
        ASSERT_GE(row, 0);
        ClickRow(d.lbFavourite, row);
        seen.line = d.lblDirectory->Caption();
        Click(d.btnModify);
        seen.rows = RowsOf(d.lbFavourite);
        seen.row = d.lbFavourite->ItemIndex();
        Click(d.btnClose);
      },
      {[&](TfmFavouriteMaintenance& e) {
        seen.editName = e.edtName->Text();
        seen.editDir = e.edtDirectory->Text();
        TypeInto(e.edtName, "Beach hut");
        // This folder was created above; OK would otherwise refuse it and the dialog would stay
        // open.
        TypeInto(e.edtDirectory, attic);
        Click(e.btnOK);
      }});
  EXPECT_EQ(seen.line, sounds);
  EXPECT_EQ(seen.editName, "beach");
  EXPECT_EQ(seen.editDir, sounds);
  EXPECT_EQ(seen.rows, (Rows{"BEACH", "Beach hut"}));
  EXPECT_EQ(ReadFileBytes(file), "BEACH;" + pics + "\r\nBeach hut;" + attic + "\r\n");

  // Close in the first part rewrote the file, so both favourites are put back. Use writes nothing,
  // so the third part starts from the same two lines.
  WriteFileBytes(file, "BEACH;" + pics + "\r\nbeach;" + sounds + "\r\n");
  Show([&](TfmFavourite& d) {
    ClickRow(d.lbFavourite, rowOf(d, "beach"));
    Click(d.btnUse);
  });
  EXPECT_EQ(chosen, sounds);

  ScriptedMessageBoxes yes(IDYES);
  Show([&](TfmFavourite& d) {
    ClickRow(d.lbFavourite, rowOf(d, "beach"));
    Click(d.btnDelete);
    Click(d.btnClose);
  });
  ASSERT_EQ(yes.Requests.size(), 1u);
  EXPECT_EQ(yes.Requests[0].Text, "Really delete: 'beach'");
  // "BEACH" has to be the one left. A delete by name alone would have taken it, as the first
  // match, and kept "beach".
  EXPECT_EQ(ReadFileBytes(file), "BEACH;" + pics + "\r\n");
}

TEST_F(FavouritesDialog, ModifySelectsTheRowAtItsOldPlaceAndTheFavouriteMovesToTheEnd) {
  WriteFileBytes(file, "Attic;C:\\attic\r\nPics;" + pics + "\r\nZoo;C:\\zoo\r\n");
  Rows rows;
  int row = -1;
  std::string line, caption;
  Show(
      [&](TfmFavourite& d) {
        ClickRow(d.lbFavourite, 1);  // "Pics"
        Click(d.btnModify);
        rows = RowsOf(d.lbFavourite);
        row = d.lbFavourite->ItemIndex();
        line = d.lblDirectory->Caption();
        Click(d.btnClose);
      },
      {[&](TfmFavouriteMaintenance& e) {
        caption = e.Caption();
        // Only the name is changed. The directory keeps the text the dialog was opened with, which
        // passes the existence check because the fixture made that folder.
        TypeInto(e.edtName, "Aardvark");
        Click(e.btnOK);
      }});
  EXPECT_EQ(caption, "Modify Favourite");
  EXPECT_EQ(rows, (Rows{"Aardvark", "Attic", "Zoo"}));
  // The rows were Attic, Pics, Zoo with row 1 selected. "Aardvark" sorts to row 0 and pushes
  // "Attic" down to row 1, so the selection keeps its place and not its favourite.
  EXPECT_EQ(row, 1);
  EXPECT_EQ(line, "C:\\attic") << "the row at the old place now holds another favourite";
  // The renamed favourite is first among the rows but last in the file: the sorting is for
  // display, while the file keeps the store's order, where a modified favourite goes to the end.
  EXPECT_EQ(ReadFileBytes(file), "Attic;C:\\attic\r\nZoo;C:\\zoo\r\nAardvark;" + pics + "\r\n");
}

TEST_F(FavouritesDialog, CancelOfTheMaintenanceDialogChangesNothingAndUseAfterChangesKeepsTheFile) {
  const std::string before = "Pics;" + pics + "\r\n";
  WriteFileBytes(file, before);
  Rows rows;
  TModalResult r = Show(
      [&](TfmFavourite& d) {
        // The three clicks use up the three edit actions in order: Modify is left with Escape, the
        // first New with its close box, and the second New with OK.
        Click(d.btnModify);
        Click(d.btnNew);
        Click(d.btnNew);
        rows = RowsOf(d.lbFavourite);
        Click(d.btnUse);
      },
      {[&](TfmFavouriteMaintenance& e) {
         TypeInto(e.edtName, "Changed");
         PressKey(e.edtName->Handle(), VK_ESCAPE);
       },
       [&](TfmFavouriteMaintenance& e) {
         TypeInto(e.edtName, "Other");
         SendMessageA(e.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
       },
       [&](TfmFavouriteMaintenance& e) {
         TypeInto(e.edtName, "Added");
         TypeInto(e.edtDirectory, sounds);
         Click(e.btnOK);
       }});
  EXPECT_EQ(editsShown, 3);
  EXPECT_EQ(rows, (Rows{"Added", "Pics"}));
  EXPECT_EQ(r, mrOk);
  // The chosen folder belongs to "Added", which exists only in the open dialog: Use gives a
  // favourite that has not been saved and then leaves the file as it was.
  EXPECT_EQ(chosen, sounds) << "row 0 after the refresh";
  EXPECT_EQ(ReadFileBytes(file), before);
}

TEST_F(FavouritesDialog, TheBrowseButtonOpensThePickerAtTheTypedFolderAndOkWritesTheChoice) {
  // Folders the shell's tree is sent to lie out of the shared temporary folder.
  const std::string base = "C:\\Favourites dialog tests", start = base + "\\Start", other = base + "\\Other";
  // The base has to come first, as CreateDirectoryA does not make missing parents. If the folders
  // are still there from an earlier run the calls just fail, and their results are not looked at.
  CreateDirectoryA(base.c_str(), nullptr);
  CreateDirectoryA(start.c_str(), nullptr);
  CreateDirectoryA(other.c_str(), nullptr);
  TFavourite store(file);
  for (bool ok : {true, false}) {
    TfmFavouriteMaintenance edit(nullptr, "", &store);
    // Shown without a modal loop, so control returns here and the test itself types and clicks.
    edit.Show();
    TypeInto(edit.edtDirectory, start);
    std::string preselected;
    // Set up before the click, because the picker is modal and the click does not return until it
    // has closed. The steps note the starting folder, make sure of the selection, then press OK or
    // Cancel.
    browsetest::ScriptedBrowseDialog user({
        [&](TBrowseFolder& p, HWND dlg) {
          // The folder the dialog gave the picker (whether Wine's tree has reached it yet is
          // the picker's own matter, tested with it).
          preselected = p.Directory;
          p.SetSelection(dlg, other);
        },
        // Wine's tree may drop a selection made while it is still filling: the user picks again.
        [&](TBrowseFolder& p, HWND dlg) {
          if (p.SelectedPath != other) p.SetSelection(dlg, other);
        },
        [&](TBrowseFolder&, HWND dlg) { ok ? browsetest::PressOK(dlg) : browsetest::PressCancel(dlg); },
    });
    ClickAt(edit.sbtnBrowse->Handle(), 5, 5);
    EXPECT_EQ(user.Shown, 1);
    EXPECT_FALSE(user.LeftOpen);
    EXPECT_EQ(preselected, start) << ok;
    // OK replaces the typed folder with the choice. Cancel leaves the typed one, although another
    // folder had been selected in the picker.
    EXPECT_EQ(edit.edtDirectory->Text(), ok ? other : start) << ok;
  }
}

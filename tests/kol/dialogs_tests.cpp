// The edit, rename, add-favourite and about dialogs, shown modally and worked by the scripted
// user through their controls.
#include "mainwindow_fixture.h"
#include "aboutbox.h"
#include "addfavourite.h"
#include "editdialogue.h"
#include "scriptedboxes.h"
#include "testfiles.h"

using namespace uitest;

namespace {

// The characters go in as WM_CHAR messages, the way the keyboard delivers them, because the edit
// control applies its length limit to typing but not to SetWindowTextA. The cast keeps a char
// above 127 from being sign-extended in the WPARAM. The messages are posted, so Pump has to run
// before a caller reads the text.
void TypeChars(HWND edit, const std::string& text) {
  for (char c : text) PostMessageA(edit, WM_CHAR, static_cast<unsigned char>(c), 1);
  Pump();
}

// What the scripted user saw of the edit dialog when it opened.
struct EditDialogSeen {
  std::string caption, text;
  bool editFocused = false;
  int limit = 0;
};

// Has to be called while the dialog is open and before the script changes anything, since focus,
// text and limit are read from the live controls.
EditDialogSeen Look(TfmEditDialogue& dialog) {
  EditDialogSeen seen;
  seen.caption = dialog.Caption();
  seen.text = dialog.GetText();
  seen.editFocused = GetFocus() == dialog.edtText->Handle();
  seen.limit = static_cast<int>(SendMessageA(dialog.edtText->Handle(), EM_GETLIMITTEXT, 0, 0));
  return seen;
}

}  // namespace

// EditText does not return until the dialog closes, so the work happens in the lambda, which fills
// the captured variables. They are compared only after the call.
TEST(EditDialog, EveryWayOfClosingGivesItsResult) {
  enum Way { OkButton, EnterKey, CancelButton, EscapeKey, CloseBox, UndoThenOk };
  // The result is what EditText returns, and the text is what the caller's string holds
  // afterwards.
  struct Case {
    Way way;
    bool typed;
    bool result;
    const char* text;
  };
  const Case cases[] = {
      {OkButton, false, true, "start"},  {OkButton, true, true, "typed"},   {EnterKey, true, true, "typed"},
      {CancelButton, true, false, "start"}, {EscapeKey, true, false, "start"}, {CloseBox, true, false, "start"},
      {UndoThenOk, true, true, "start"},
  };
  for (const Case& c : cases) {
    EditDialogSeen seen;
    bool openAfterUndo = false;
    std::string afterUndo;
    ScriptedModalForms user([&](TForm& form) {
      auto& dialog = dynamic_cast<TfmEditDialogue&>(form);
      seen = Look(dialog);
      if (c.typed) SetWindowTextA(dialog.edtText->Handle(), "typed");
      switch (c.way) {
        case OkButton: Click(dialog.btnOK); break;
        case EnterKey: PressKey(dialog.edtText->Handle(), VK_RETURN); break;
        case CancelButton: Click(dialog.btnCancel); break;
        case EscapeKey: PressKey(dialog.edtText->Handle(), VK_ESCAPE); break;
        // SC_CLOSE is the system command that a click on the title bar's close box produces.
        case CloseBox: SendMessageA(dialog.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); break;
        case UndoThenOk:
          Click(dialog.btnUndo);
          Pump();
          afterUndo = dialog.GetText();
          // Undo must only put the text back. A ModalResult other than mrNone would mean that the
          // dialog had been told to close.
          openAfterUndo = dialog.ModalResult == mrNone && IsWindowVisible(dialog.Handle());
          Click(dialog.btnOK);
          break;
      }
    });
    // The string is both input and output. After Cancel it must still read "start", although the
    // edit control held "typed" when the dialog closed.
    std::string text = "start";
    EXPECT_EQ(EditText("Name the thing", text), c.result) << c.way;
    EXPECT_EQ(text, c.text) << c.way;
    EXPECT_EQ(seen.caption, "Name the thing");
    EXPECT_EQ(seen.text, "start");
    EXPECT_TRUE(seen.editFocused) << c.way;
    EXPECT_EQ(seen.limit, 260);
    if (c.way == UndoThenOk) {
      EXPECT_EQ(afterUndo, "start");
      EXPECT_TRUE(openAfterUndo);
    }
  }
}

TEST(EditDialog, TheLimitAppliesToTypingOnly) {
  // At 300 characters the text is longer than the 260 allowed for typing, and its letter differs
  // from the typed one, so leftovers would show in the result.
  const std::string longText(300, 'g');
  size_t shown = 0;
  ScriptedModalForms user([&](TForm& form) {
    auto& dialog = dynamic_cast<TfmEditDialogue&>(form);
    shown = dialog.GetText().size();
    // The box is emptied first, because an edit control that already holds more than its limit
    // takes no further typed characters.
    SetWindowTextA(dialog.edtText->Handle(), "");
    // Of the 265 typed characters the first 260 are kept and the last 5 are dropped.
    TypeChars(dialog.edtText->Handle(), std::string(265, 't'));
    Click(dialog.btnOK);
  });
  std::string text = longText;
  ASSERT_TRUE(EditText("Long", text));
  EXPECT_EQ(shown, 300u);
  EXPECT_EQ(text, std::string(260, 't'));
}

TEST(EditDialog, TheRenameDialogIsTheEditDialogUnderItsOwnCaption) {
  TfmEditDialogue edit(nullptr);
  TfmRenameFile rename(nullptr);
  EXPECT_EQ(edit.Caption(), "Edit Dialog");
  EXPECT_EQ(rename.Caption(), "Rename File");
  // A braced list needs one element type, hence the cast of the second pointer to the base class.
  for (TfmEditDialogue* dialog : {&edit, static_cast<TfmEditDialogue*>(&rename)}) {
    EXPECT_EQ(dialog->btnOK->Caption(), "&OK");
    EXPECT_EQ(dialog->btnUndo->Caption(), "&Undo");
    EXPECT_EQ(dialog->btnCancel->Caption(), "&Cancel");
    EXPECT_TRUE(dialog->btnOK->Default);
    EXPECT_TRUE(dialog->btnCancel->Cancel);
    // SetText also sets the text that Undo returns to, while SetWindowTextA changes only what the
    // control shows. So Undo leads from "changed" back to "given".
    dialog->SetText("given");
    SetWindowTextA(dialog->edtText->Handle(), "changed");
    Click(dialog->btnUndo);
    EXPECT_EQ(dialog->GetText(), "given");
    dialog->SetText("  untrimmed  ");
    EXPECT_EQ(dialog->GetText(), "  untrimmed  ");
  }
}

namespace {
struct AddFavouriteTest : ::testing::Test {
  ScratchDir scratch{"addfavourite"};
  std::string file = scratch / "Logo.fav";
};
}  // namespace

// AddFavourite proposes the folder's last part as the name, and "C:\" has none, so a plain OK
// there is refused as blank. Blanks alone are refused too, yet "  Summer  " keeps its spaces in
// the file. A semicolon separates name from folder in a line, which is why a name may not hold
// one. A refused or cancelled name leaves the old content as it was.
TEST_F(AddFavouriteTest, TheNameIsProposedAskedForAndTheFileAlwaysRewritten) {
  const char* kOld = "Old;C:\\old\r\n";
  struct Case {
    const char* before;  // nullptr: no file
    const char* directory;
    const char* typed;   // nullptr: OK with the proposed name; "<cancel>": Cancel
    const char* proposed;
    const char* after;
    const char* message;
  };
  const Case cases[] = {
      {nullptr, "C:\\windows\\system32", nullptr, "system32", "system32;C:\\windows\\system32\r\n", nullptr},
      {kOld, "D:\\Pics\\Holiday", "  Summer  ", "Holiday", "Old;C:\\old\r\n  Summer  ;D:\\Pics\\Holiday\r\n", nullptr},
      {kOld, "C:\\", nullptr, "", kOld, "Name cannot be blank"},
      {kOld, "C:\\x", " \t ", "x", kOld, "Name cannot be blank"},
      {kOld, "C:\\x", "two;parts", "x", kOld, "Name cannot contain ';'"},
      {nullptr, "C:\\x", "<cancel>", "x", "", nullptr},
      {kOld, "C:\\x", "<cancel>", "x", kOld, nullptr},
  };
  for (const Case& c : cases) {
    // The cases share one scratch folder, so the file of the case before has to go first.
    DeleteFileA(file.c_str());
    if (c.before) WriteFileBytes(file, c.before);
    EditDialogSeen seen;
    ScriptedModalForms user([&](TForm& form) {
      auto& dialog = dynamic_cast<TfmEditDialogue&>(form);
      seen = Look(dialog);
      if (c.typed && std::string(c.typed) == "<cancel>") {
        Click(dialog.btnCancel);
        return;
      }
      if (c.typed) SetWindowTextA(dialog.edtText->Handle(), c.typed);
      Click(dialog.btnOK);
    });
    ScriptedMessageBoxes boxes;
    AddFavourite(file, c.directory);
    EXPECT_EQ(seen.caption, "Enter a name for this favourite");
    EXPECT_EQ(seen.text, c.proposed) << c.directory;
    EXPECT_EQ(ReadFileBytes(file), c.after) << c.directory << " " << (c.typed ? c.typed : "");
    // This is an ASSERT because the lines below read Requests[0], which must exist.
    ASSERT_EQ(boxes.Requests.size(), c.message ? 1u : 0u) << c.directory;
    if (c.message) {
      EXPECT_EQ(boxes.Requests[0].Text, c.message);
      EXPECT_EQ(boxes.Requests[0].Caption, "Error");
    }
  }
}

TEST_F(MainWindowTest, TheAboutButtonShowsTheAboutBoxWhichOnlyOkAndEnterClose) {
  Open();
  EXPECT_EQ(form->btnAbout->Caption(), "A&bout");
  EXPECT_EQ(form->btnAbout->Hint, "Program information");
  for (bool byEnter : {false, true}) {
    // These are set while the box is open and checked after Click returns, when the box has
    // closed.
    bool seen = false, focusOnOk = false, openAfterEscape = false;
    DWORD style = 0;
    std::string caption;
    ScriptedModalForms user([&](TForm& box) {
      auto* about = dynamic_cast<TAboutBox*>(&box);
      ASSERT_NE(about, nullptr);
      seen = true;
      caption = box.Caption();
      style = GetWindowLongA(box.Handle(), GWL_STYLE);
      focusOnOk = GetFocus() == about->btnOK->Handle();
      // Escape is tried first, and the box has to survive it for the closing step below to have
      // something to close.
      PressKey(about->btnOK->Handle(), VK_ESCAPE);
      openAfterEscape = box.ModalResult == mrNone && IsWindowVisible(box.Handle());
      if (byEnter) PressKey(about->btnOK->Handle(), VK_RETURN);
      else Click(about->btnOK);
    });
    Click(form->btnAbout);
    EXPECT_TRUE(seen);
    EXPECT_EQ(caption, "About");
    EXPECT_EQ(style & WS_SYSMENU, 0u);  // no title-bar button at all
    EXPECT_TRUE(focusOnOk);
    EXPECT_TRUE(openAfterEscape);
  }
  // A modal box disables the main window while it is open, and closing it must enable the window
  // again.
  EXPECT_TRUE(IsWindowEnabled(form->Handle()));
}

// The class library's user interface, driven through real windows.
#include <gtest/gtest.h>
#include "listbox_com.h"
#include "memmgr.h"
#include <windows.h>
#include <commctrl.h>
#include <memory>
#include "eventrules.h"
#include "extctrls.h"
#include "filectrl.h"
#include "forms.h"
#include "menus.h"
#include "stdctrls.h"
#include "uitest.h"

using namespace uitest;

namespace {

// A form with one of each control the tests need. It records its own events in Log, and its
// description is found by the name given to the base constructor.
class TfmUiTest : public TForm {
public:
  explicit TfmUiTest(TComponent* owner);
  // FormDestroy writes to Log, so the form must be destroyed while the members of this class still
  // exist.
  ~TfmUiTest() override { DestroyForm(); }

  TEdit* edtName = Field("edtName");
  TButton* btnOK = Field("btnOK");
  TButton* btnCancel = Field("btnCancel");
  TButton* btnPlain = Field("btnPlain");
  TCheckBox* cbFlag = Field("cbFlag");
  TSpinEdit* spnCount = Field("spnCount");
  TComboBox* cmbChoice = Field("cmbChoice");
  TListBox* lbItems = Field("lbItems");
  TGroupBox* grpOptions = Field("grpOptions");
  TCheckBox* cbInner = Field("cbInner");
  TTabControl* tcPages = Field("tcPages");
  TSpeedButton* sbtnToggle = Field("sbtnToggle");
  TSpeedButton* sbtnA = Field("sbtnA");
  TSpeedButton* sbtnB = Field("sbtnB");
  TImage* imgPicture = Field("imgPicture");
  TFileListBox* flbFiles = Field("flbFiles");
  TDirectoryListBox* dlbDirs = Field("dlbDirs");
  TDriveComboBox* dcbDrive = Field("dcbDrive");
  TStatusBar* sbStatus = Field("sbStatus");
  TPopupMenu* pmItems = Field("pmItems");
  TProgressBar* pbProgress = Field("pbProgress");
  std::vector<std::string> Log;
  // Log dies with the form, so a test that wants to see the destroy event points this at a vector
  // of its own, which must outlive the form.
  std::vector<std::string>* DestroyLog = nullptr;

  void FormCreate(TObject*) { Log.push_back("create"); }
  void FormShow(TObject*) { Log.push_back("show"); }
  // The close action is left as it came in, so this handler only records the event and never stops
  // a close.
  void FormClose(TObject*, TCloseAction&) { Log.push_back("close"); }
  void FormDestroy(TObject*) {
    Log.push_back("destroy");
    if (DestroyLog) DestroyLog->push_back("destroy");
  }

private:
  static const TFormHandler Handlers[];
};

// The table ties handler names to member functions. It is static because the base constructor
// receives it before any member of the form has been built.
const TFormHandler TfmUiTest::Handlers[] = {
    {"FormCreate", &TfmUiTest::FormCreate},
    {"FormShow", &TfmUiTest::FormShow},
    {"FormClose", &TfmUiTest::FormClose},
    {"FormDestroy", &TfmUiTest::FormDestroy},
};

// Loaded() is called in the body, when the control pointers and Log are ready for any handler that
// it sets off.
TfmUiTest::TfmUiTest(TComponent* owner) : TForm(owner, "TFMUITEST", Handlers) { Loaded(); }

struct Form : ::testing::Test {
  void SetUp() override {
    // The title is also the caption expected of the error boxes further down. The form is built
    // but not shown; tests that need it on the screen call Show themselves.
    Application->SetTitle("UI test");
    form = std::make_unique<TfmUiTest>(nullptr);
  }
  void TearDown() override {
    form.reset();
    Pump();
  }
  std::unique_ptr<TfmUiTest> form;
};

// GetTempPathA ends its path with a backslash, so the name is added directly, but the result has
// none and callers add their own. The outcome of CreateDirectoryA is not looked at, so a folder
// that already exists is used again.
std::string MakeTempDir(const char* name) {
  char tmp[MAX_PATH];
  GetTempPathA(MAX_PATH, tmp);
  std::string dir = std::string(tmp) + name;
  CreateDirectoryA(dir.c_str(), nullptr);
  return dir;
}

// Makes an empty file; CREATE_ALWAYS cuts an existing one down to nothing.
void Touch(const std::string& path) {
  HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  CloseHandle(h);
}

}  // namespace

// --- the table of changes made by code ---------------------------------------------------------

TEST_F(Form, CodeChangesFireEventsExactlyAsTheTableSays) {
  for (const TCodeChangeRule& rule : CodeChangeRules) {
    // Every rule gets a new form, so handlers and values from the previous rule cannot count. The
    // new form is built before the assignment destroys the old one.
    form = std::make_unique<TfmUiTest>(nullptr);
    TfmUiTest& f = *form;
    int fired = 0;
    // One counter serves all events with the plain signature. Each case does its preparation
    // first, then sets the handler and makes the one change, so that only this change can be
    // counted.
    auto count = [&fired](TObject*) { ++fired; };
    switch (rule.change) {
      case TCodeChange::CheckBoxChecked:
        f.cbFlag->OnClick = count;
        f.cbFlag->SetChecked(true);
        break;
      case TCodeChange::SpinEditValue:
        f.spnCount->OnChange = count;
        f.spnCount->SetValue(5);
        break;
      case TCodeChange::EditText:
        f.edtName->OnChange = count;
        f.edtName->SetText("abc");
        break;
      case TCodeChange::ComboBoxItemIndex:
        // Both events are counted together, so the rule's answer holds for either of them.
        f.cmbChoice->OnChange = count;
        f.cmbChoice->OnClick = count;
        f.cmbChoice->SetItemIndex(1);
        break;
      case TCodeChange::ListBoxItemIndex:
        f.lbItems->Items.Add("a");
        f.lbItems->Items.Add("b");
        f.lbItems->OnClick = count;
        f.lbItems->SetItemIndex(1);
        break;
      case TCodeChange::ListBoxSelected:
        f.lbItems->Items.Add("a");
        f.lbItems->OnClick = count;
        f.lbItems->SetSelected(0, true);
        break;
      case TCodeChange::TabControlTabIndex:
        f.tcPages->OnChange = count;
        // OnChanging also takes a flag by reference, so it needs a lambda of its own. The flag is
        // not touched and the change is free to go on.
        f.tcPages->OnChanging = [&fired](TObject*, bool&) { ++fired; };
        f.tcPages->SetTabIndex(2);
        break;
      case TCodeChange::TabControlTabs:
        f.tcPages->OnChange = count;
        f.tcPages->OnChanging = [&fired](TObject*, bool&) { ++fired; };
        f.tcPages->SetTabs({"X", "Y"});
        break;
      case TCodeChange::SpeedButtonDown:
        f.sbtnB->OnClick = count;
        f.sbtnB->SetDown(true);
        break;
      case TCodeChange::DirectoryListBoxDirectory: {
        f.dlbDirs->OnChange = count;
        f.dlbDirs->SetDirectory(MakeTempDir("pavora_ui_dir"));
        break;
      }
      case TCodeChange::DriveComboBoxDrive:
        f.dcbDrive->OnChange = count;
        // The drive chosen must differ from the current one, or there would be no change to
        // observe: from C it goes to Z, from any other drive to C.
        f.dcbDrive->SetDrive(f.dcbDrive->Drive() == 'C' ? 'Z' : 'C');
        break;
    }
    // Events may come through posted messages, so the queue is emptied before the count is read.
    // The table says whether an event fires and not how often, hence the comparison with zero.
    Pump();
    EXPECT_EQ(fired > 0, rule.fires) << rule.property << " -> " << rule.event;
  }
}

TEST_F(Form, UserActionsFireTheEvents) {
  form->Show();
  int checkClicks = 0, comboChanges = 0, tabChanges = 0, tabChangings = 0;
  form->cbFlag->OnClick = [&](TObject*) { ++checkClicks; };
  form->cmbChoice->OnChange = [&](TObject*) { ++comboChanges; };
  form->tcPages->OnChange = [&](TObject*) { ++tabChanges; };
  form->tcPages->OnChanging = [&](TObject*, bool&) { ++tabChangings; };

  Click(form->cbFlag);
  EXPECT_EQ(checkClicks, 1);
  EXPECT_TRUE(form->cbFlag->Checked());

  ChooseByKeyboard(form->cmbChoice->Handle(), 1);
  EXPECT_EQ(form->cmbChoice->ItemIndex(), 1);
  // At least one change is asked for and not exactly one, because choosing by keyboard may pass
  // through more than one change. The tab click below has to give exactly one of each event.
  EXPECT_GE(comboChanges, 1);

  ClickTab(form->tcPages->Handle(), 2);
  EXPECT_EQ(form->tcPages->TabIndex(), 2);
  EXPECT_EQ(tabChanges, 1);
  EXPECT_EQ(tabChangings, 1);
}

TEST_F(Form, TabChangingCanRefuseTheChange) {
  form->Show();
  // The flag comes by reference, and setting it to false refuses the change, so the index stays at
  // its starting value of 0.
  form->tcPages->OnChanging = [](TObject*, bool& allow) { allow = false; };
  ClickTab(form->tcPages->Handle(), 1);
  EXPECT_EQ(form->tcPages->TabIndex(), 0);
}

// --- forms: events, modal showing, keys ------------------------------------------------------

TEST_F(Form, EventsRunInTheirOrder) {
  std::vector<std::string> destroyed;
  form->DestroyLog = &destroyed;
  form->Show();
  form->Close();
  EXPECT_EQ(form->Log, (std::vector<std::string>{"create", "show", "close"}));
  // Close only hides the form: its window handle is still there to be asked. The destroy event
  // comes with the reset below.
  EXPECT_FALSE(IsWindowVisible(form->Handle()));
  form.reset();
  EXPECT_EQ(destroyed, (std::vector<std::string>{"destroy"}));
}

TEST_F(Form, ShowModalEndsWithTheButtonsModalResultAndKeepsTheControls) {
  // A second visible form stands behind the modal one, to show that it is disabled during the
  // modal loop and enabled again afterwards.
  auto owner = std::make_unique<TfmUiTest>(nullptr);
  owner->Show();
  bool ownerDisabled = false;
  // The script has to be in place before ShowModal, which does not return until the form closes.
  // The cast holds because the form shown modally here is a TfmUiTest.
  ScriptedModalForms user([&](TForm& f) {
    auto& dlg = static_cast<TfmUiTest&>(f);
    ownerDisabled = !IsWindowEnabled(owner->Handle());
    EXPECT_TRUE(IsWindowVisible(dlg.Handle()));
    // The text is set through the window, as typing would do it, and read back after the showing
    // has ended. This proves that closing does not destroy the controls.
    SetWindowTextA(dlg.edtName->Handle(), "typed");
    Application->ProcessMessages();  // never ends the modal loop
    EXPECT_EQ(dlg.ModalResult, mrNone);
    Click(dlg.btnOK);
  });
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_TRUE(ownerDisabled);
  EXPECT_TRUE(IsWindowEnabled(owner->Handle()));
  EXPECT_FALSE(IsWindowVisible(form->Handle()));
  EXPECT_EQ(form->edtName->Text(), "typed");
  EXPECT_EQ(form->Log.back(), "close");
}

TEST_F(Form, CloseBoxAndEscapeGiveCancelEnterGivesTheDefault) {
  struct Case {
    const char* what;
    std::function<void(TfmUiTest&)> act;
    TModalResult expected;
  };
  const Case cases[] = {
      {"close box", [](TfmUiTest& f) { SendMessageA(f.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }, mrCancel},
      {"escape", [](TfmUiTest& f) { PressKey(f.edtName->Handle(), VK_ESCAPE); }, mrCancel},
      {"enter", [](TfmUiTest& f) { PressKey(f.edtName->Handle(), VK_RETURN); }, mrOk},
      {"enter on a focused button", [](TfmUiTest& f) {
         // Without a handler, only the button's own modal result can close the form. Enter on this
         // focused button must press it and not the default button, so the result is Cancel where
         // the case above gives OK.
         f.btnCancel->OnClick = nullptr;
         PressKey(f.btnCancel->Handle(), VK_RETURN);
       }, mrCancel},
  };
  // The same form is shown four times, so a result left over from one showing must not end or
  // colour the next. Each script lives for one pass only.
  for (const Case& c : cases) {
    ScriptedModalForms user([&](TForm& f) { c.act(static_cast<TfmUiTest&>(f)); });
    EXPECT_EQ(form->ShowModal(), c.expected) << c.what;
  }
}

TEST_F(Form, EscapeDoesNothingWhileTheCancelButtonIsDisabled) {
  form->Show();
  form->btnCancel->SetEnabled(false);
  int clicks = 0;
  // The handler would count a press from either way in, the key or the mouse, so a count of zero
  // covers both.
  form->btnCancel->OnClick = [&](TObject*) { ++clicks; };
  PressKey(form->edtName->Handle(), VK_ESCAPE);
  Click(form->btnCancel);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(form->ModalResult, mrNone);
}

TEST_F(Form, ACloseHandlerCanKeepTheModalFormOpen) {
  int closes = 0;
  form->OnClose = [&](TObject*, TCloseAction& action) {
    // Only the first close is refused. The form stays open, the script is called again, and its
    // second step presses OK; the final mrOk shows that the refused Cancel left no result behind.
    if (++closes == 1) action = caNone;
  };
  int step = 0;
  ScriptedModalForms user([&step](TForm& f) {
    auto& dlg = static_cast<TfmUiTest&>(f);
    EXPECT_TRUE(IsWindowVisible(dlg.Handle()));
    Click(++step == 1 ? dlg.btnCancel : dlg.btnOK);
  });
  EXPECT_EQ(form->ShowModal(), mrOk);
  EXPECT_EQ(closes, 2);
}

TEST_F(Form, AScriptThatLeavesTheFormOpenFailsTheShowing) {
  // This script does nothing. The showing must then end with an error and not wait forever, and
  // the form must come out hidden and no longer modal.
  ScriptedModalForms user([](TForm&) {});
  try {
    form->ShowModal();
    FAIL() << "no error";
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, "Scripted user left form fmUiTest open");
  }
  EXPECT_FALSE(IsWindowVisible(form->Handle()));
  EXPECT_FALSE(form->Modal());
}

// --- the default error display ---------------------------------------------------------------

TEST_F(Form, AnErrorInAHandlerIsShownWithTheTitleAndAFullStop) {
  struct Case {
    const char* message;
    const char* shown;
  };
  // The last character decides by its place in the character order. A slash is 47, one above the
  // full stop's 46, and gets a stop added; "!" is 33 and ")" is 41, so they get none. An empty
  // message stays empty.
  const Case cases[] = {
      {"Cannot read registry: HKEY_CURRENT_USER", "Cannot read registry: HKEY_CURRENT_USER."},
      {"Already ends.", "Already ends."},
      {"Sorts before a full stop!", "Sorts before a full stop!"},
      {"Ends in a bracket)", "Ends in a bracket)"},
      {"Ends in a slash/", "Ends in a slash/."},
      {"", ""},
  };
  form->Show();
  for (const Case& c : cases) {
    // A new recorder for every case starts its list at zero, so exactly one box must come from
    // each click. The ASSERT on the size protects the reads of element 0.
    ScriptedMessageBoxes boxes;
    form->btnPlain->OnClick = [&](TObject*) { throw Exception(c.message); };
    Click(form->btnPlain);
    ASSERT_EQ(boxes.Requests.size(), 1u) << c.message;
    EXPECT_EQ(boxes.Requests[0].Text, c.shown);
    EXPECT_EQ(boxes.Requests[0].Caption, "UI test");
    EXPECT_EQ(boxes.Requests[0].Style, static_cast<UINT>(MB_OK | MB_ICONSTOP));
  }
}

// A memory error left pending while a message ran (operator delete cannot raise it) is shown
// after that message, once.
TEST_F(Form, AMemoryErrorLeftPendingInAMessageIsShownAfterIt) {
  form->Show();
  ScriptedMessageBoxes boxes;
  form->btnPlain->OnClick = [](TObject*) {
    // The handler throws nothing itself. It leaves behind a function that throws, to be called
    // once the message is done.
    SetPendingMemoryError([] { throw Exception("Block damaged"); });
  };
  // The click is posted and not sent, so it runs as a message taken from the queue by
  // ProcessMessages, the place where the pending error is picked up.
  PostMessageA(form->btnPlain->Handle(), BM_CLICK, 0, 0);
  Application->ProcessMessages();
  ASSERT_EQ(boxes.Requests.size(), 1u);
  EXPECT_EQ(boxes.Requests[0].Text, "Block damaged.");
  EXPECT_FALSE(MemoryErrorPending());
  // A second round with nothing pending must not show the box again.
  Application->ProcessMessages();
  EXPECT_EQ(boxes.Requests.size(), 1u);
}

TEST_F(Form, ErrorsInCreateAndShowHandlersAreShownAndTheFormIsShownAllTheSame) {
  ScriptedMessageBoxes boxes;
  form->OnShow = [](TObject*) { throw Exception("show failed"); };
  form->Show();
  // The exception from the handler must not leave Show or stop it: the form is visible and the
  // error has become one message box.
  EXPECT_TRUE(IsWindowVisible(form->Handle()));
  ASSERT_EQ(boxes.Requests.size(), 1u);
  EXPECT_EQ(boxes.Requests[0].Text, "show failed.");
}

// --- hints, menus, help ----------------------------------------------------------------------

TEST_F(Form, TheHintHandlerGetsTheLongHintOfTheControlUnderTheMouse) {
  form->Show();
  Application->OnHint = [&](TObject*) { form->sbStatus->SetSimpleText(Application->Hint()); };
  HoverOver(form->edtName);
  EXPECT_EQ(form->sbStatus->SimpleText(), "The name of the thing");
  HoverOver(form->lbItems);
  EXPECT_EQ(form->sbStatus->SimpleText(), "Right click to display menu");
  HoverOver(form->cbInner);  // no hint of its own, nor its group's
  EXPECT_EQ(form->sbStatus->SimpleText(), "");
  // Application lives longer than this test, and the handler reaches the form through the fixture,
  // so it is removed before the form is destroyed.
  Application->OnHint = nullptr;
}

TEST_F(Form, AFormWithHintsOnShowsTheShortHintsAsTips) {
  ASSERT_NE(form->HintWindow(), nullptr);
  EXPECT_EQ(SendMessageA(form->HintWindow(), TTM_GETTOOLCOUNT, 0, 0), 2);  // the edit and the list
  char text[80] = {};
  TOOLINFOA ti{};
  ti.cbSize = TTTOOLINFOA_V2_SIZE;
  ti.hwnd = form->Handle();
  // A tip is identified by the owner window together with an id, and here the id is the control's
  // own window handle. Both must match for the text to be found.
  ti.uId = reinterpret_cast<UINT_PTR>(form->edtName->Handle());
  ti.lpszText = text;
  SendMessageA(form->HintWindow(), TTM_GETTEXTA, sizeof(text), reinterpret_cast<LPARAM>(&ti));
  EXPECT_STREQ(text, "Name");
}

TEST_F(Form, PopupShortcutsActWhileTheirControlHasTheFocus) {
  form->Show();
  std::vector<std::string> ran;
  // Every item gets a handler, the hidden and disabled ones too, so a wrong shortcut would show up
  // by name. The item is captured by value because the loop variable moves on.
  for (TMenuItem* item : form->pmItems->Items)
    item->OnClick = [&ran, item](TObject*) { ran.push_back(item->Name); };
  PressKey(form->lbItems->Handle(), 'P', true);   // Preview
  PressKey(form->lbItems->Handle(), 'C', true);   // hidden, still enabled
  PressKey(form->lbItems->Handle(), 'D', true);   // disabled
  PressKey(form->lbItems->Handle(), VK_F5);       // Update
  PressKey(form->edtName->Handle(), 'P', true);   // another control: not this menu
  EXPECT_EQ(ran, (std::vector<std::string>{"miPreview", "miHidden", "miUpdate"}));
  EXPECT_EQ(TextToShortCut("Ctrl+P"), scCtrl | 'P');
  EXPECT_EQ(ShortCutToText(TextToShortCut("F5")), "F5");
}

TEST_F(Form, F1AsksForThePopupTopicOfTheControlsHelpContextOnly) {
  form->Show();
  std::vector<std::pair<std::string, ULONG_PTR>> asked;
  std::vector<ULONG_PTR> placed;
  // Stands in for the help program. A request for help comes as two calls, one with the position
  // and one with the topic, and both are answered with true.
  HelpViewer old = SetHelpViewer([&](HWND, const std::string& file, UINT cmd, ULONG_PTR data) {
    if (cmd == HELP_SETPOPUP_POS) {
      placed.push_back(data);
      return true;
    }
    EXPECT_EQ(cmd, static_cast<UINT>(HELP_CONTEXTPOPUP));
    asked.push_back({file, data});
    return true;
  });
  PressKey(form->btnOK->Handle(), VK_F1);
  PressKey(form->edtName->Handle(), VK_F1);
  // The old viewer is put back before the first ASSERT, because a failing ASSERT leaves the test
  // at once and would leave behind a viewer that refers to its local variables.
  SetHelpViewer(std::move(old));
  // F1 was pressed on two controls, but only the button has a help context, so the edit must add
  // no request.
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].first, " uitest.hlp");
  EXPECT_EQ(asked[0].second, 7u);
  // Placed at the control: the middle of the button on the screen.
  RECT r{};
  GetWindowRect(form->btnOK->Handle(), &r);
  ASSERT_EQ(placed.size(), 1u);
  // The position is packed with x in the low half and y in the high half. A button from 100 to 180
  // across and 200 to 225 down would give 140 and 212.
  EXPECT_EQ(placed[0], static_cast<ULONG_PTR>(MAKELONG((r.left + r.right) / 2, (r.top + r.bottom) / 2)));
}

TEST_F(Form, TheGroupsEnterEventFiresWhenTheFocusMovesIntoIt) {
  form->Show();
  int enters = 0;
  form->grpOptions->OnEnter = [&](TObject*) { ++enters; };
  form->edtName->SetFocus();
  form->cbInner->SetFocus();
  // The focus is already there, so this call is no entry. The two moves from the edit into the
  // group are the ones that count.
  form->cbInner->SetFocus();
  form->edtName->SetFocus();
  form->cbInner->SetFocus();
  EXPECT_EQ(enters, 2);
}

// --- controls ----------------------------------------------------------------------------------

TEST_F(Form, SpinEditHoldsItsValueInRangeAndLength) {
  struct Case {
    int set;
    int shown;
  };
  // The range is 0 to 999: 1500 comes down to 999, -4 goes up to 0, and 7 stays. The length limit
  // of 3 checked below is just enough for 999.
  for (Case c : {Case{1500, 999}, Case{-4, 0}, Case{7, 7}}) {
    form->spnCount->SetValue(c.set);
    EXPECT_EQ(form->spnCount->Value(), c.shown) << c.set;
  }
  EXPECT_EQ(SendMessageA(form->spnCount->Handle(), EM_GETLIMITTEXT, 0, 0), 3);
  // Text set through the window does not pass through SetValue, so Value must cope with whatever
  // it finds; an empty box reads as 0.
  SetWindowTextA(form->spnCount->Handle(), "");
  EXPECT_EQ(form->spnCount->Value(), 0);
  SetWindowTextA(form->spnCount->Handle(), "-5");  // typed text is held in range too
  EXPECT_EQ(form->spnCount->Value(), 0);
  form->spnCount->SetValue(998);
  PressKey(form->spnCount->Handle(), VK_UP);
  // The first key goes from 998 to 999, and the second must stop at the upper limit.
  PressKey(form->spnCount->Handle(), VK_UP);
  EXPECT_EQ(form->spnCount->Value(), 999);
}

TEST_F(Form, SpeedButtonsToggleByGroup) {
  form->Show();
  EXPECT_TRUE(form->sbtnA->Down());
  Click(form->sbtnB);
  EXPECT_TRUE(form->sbtnB->Down());
  EXPECT_FALSE(form->sbtnA->Down());
  Click(form->sbtnB);  // group 2 does not allow all up
  EXPECT_TRUE(form->sbtnB->Down());
  Click(form->sbtnToggle);
  EXPECT_TRUE(form->sbtnToggle->Down());
  Click(form->sbtnToggle);  // group 1 may be released
  EXPECT_FALSE(form->sbtnToggle->Down());
  int clicks = 0;
  form->sbtnToggle->OnClick = [&](TObject*) { ++clicks; };
  form->sbtnToggle->SetEnabled(false);
  Click(form->sbtnToggle);
  EXPECT_EQ(clicks, 0);
}

TEST_F(Form, ListBoxRoutinesSelectUnselectAndDeleteTheSelectedRows) {
  ListBoxSelectAll(form->lbItems);  // an empty box: nothing to do
  ListBoxDeleteSelected(form->lbItems);
  EXPECT_EQ(form->lbItems->Items.Count(), 0);
  // Each text equals its row number, so the rows left at the end tell which were deleted. Removing
  // row 1 moves "3" up to row 2, a shift the deletion has to allow for.
  for (const char* s : {"0", "1", "2", "3", "4"}) form->lbItems->Items.Add(s);
  ListBoxSelectAll(form->lbItems);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(form->lbItems->Selected(i)) << i;
  ListBoxUnselectAll(form->lbItems);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(form->lbItems->Selected(i)) << i;
  form->lbItems->SetSelected(1, true);
  form->lbItems->SetSelected(3, true);
  ListBoxDeleteSelected(form->lbItems);
  EXPECT_EQ(form->lbItems->Items.ToVector(), (std::vector<std::string>{"0", "2", "4"}));
}

TEST_F(Form, ProgressBarStepsWithinItsRange) {
  EXPECT_EQ(form->pbProgress->Position(), 0);
  form->pbProgress->StepIt();
  form->pbProgress->StepIt();
  // Two steps from 0 arrive at 10, so one step is 5 here.
  EXPECT_EQ(form->pbProgress->Position(), 10);
  form->pbProgress->SetRange(0, 3);
  form->pbProgress->SetPosition(2);
  EXPECT_EQ(form->pbProgress->Position(), 2);
}

TEST_F(Form, ListBoxSelectionFocusedRowAndTopRow) {
  for (int i = 0; i < 30; ++i) form->lbItems->Items.Add("item " + std::to_string(i));
  form->lbItems->SetSelected(3, true);
  form->lbItems->SetSelected(5, true);
  form->lbItems->SetItemIndex(5);
  // Moving the focused row to 5, which is already selected, must leave both selections standing.
  EXPECT_EQ(form->lbItems->SelCount(), 2);
  EXPECT_EQ(form->lbItems->ItemIndex(), 5);
  form->lbItems->SetTopIndex(10);
  EXPECT_EQ(form->lbItems->TopIndex(), 10);
  form->lbItems->SetScrollWidth(1000);
  EXPECT_EQ(SendMessageA(form->lbItems->Handle(), LB_GETHORIZONTALEXTENT, 0, 0), 1000);
  // With 30 rows the last index is 29, so 30 is the first that does not exist and must throw.
  EXPECT_THROW(form->lbItems->Items.Delete(30), Exception);
}

TEST_F(Form, FileBoxListsTheDirectoryBoxsFolderUnderAMaskOfSeveralPatterns) {
  std::string dir = MakeTempDir("pavora_ui_files");
  // The endings mix upper and lower case on purpose, because the masks must match without regard
  // to it. The .jpeg file tells *.JPG and *.JPEG apart, and the .txt file must never be listed.
  for (const char* name : {"a.bmp", "b.JPG", "c.txt", "d.jpeg"}) Touch(dir + "\\" + name);
  CreateDirectoryA((dir + "\\sub").c_str(), nullptr);
  form->flbFiles->SetMask("*.BMP;*.JPG");
  int changes = 0;
  form->dlbDirs->OnChange = [&](TObject*) { ++changes; };
  // One call moves the whole group: the file box follows to the same folder, the drive box shows
  // its drive, and OnChange fires once.
  form->dlbDirs->SetDirectory(dir);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(form->flbFiles->Directory(), form->dlbDirs->Directory());
  EXPECT_EQ(form->flbFiles->Items.ToVector(), (std::vector<std::string>{"a.bmp", "b.JPG"}));
  // A new mask lists the files again at once, without the directory being set a second time.
  form->flbFiles->SetMask("*.JPG;*.JPEG");
  EXPECT_EQ(form->flbFiles->Items.ToVector(), (std::vector<std::string>{"b.JPG", "d.jpeg"}));
  // The folder just set contains one subfolder, shown last. Its name has three letters, so the
  // first character that is not a space must stand three from the end.
  EXPECT_EQ(form->dlbDirs->Items.Get(form->dlbDirs->Items.Count() - 1).find_first_not_of(' '),
            form->dlbDirs->Items.Get(form->dlbDirs->Items.Count() - 1).size() - 3);  // "sub", indented
  EXPECT_EQ(toupper(form->dcbDrive->Drive()), toupper(dir[0]));

  try {
    form->dlbDirs->SetDirectory(dir + "\\missing");
    FAIL() << "no error";
  } catch (const EInOutError& e) {
    EXPECT_TRUE(e.ErrorCode == ERROR_FILE_NOT_FOUND || e.ErrorCode == ERROR_PATH_NOT_FOUND) << e.ErrorCode;
  }
  // The failed change must not have fired OnChange, so the count is still that of the first one.
  EXPECT_EQ(changes, 1);
  // Only the folder part of the path is used to move both boxes. The file named need not exist,
  // and the folder is empty, so the list is too.
  form->flbFiles->ApplyFilePath(dir + "\\sub\\x.bmp");
  EXPECT_EQ(form->dlbDirs->Directory(), form->flbFiles->Directory());
  EXPECT_EQ(form->flbFiles->Items.Count(), 0);
}

TEST_F(Form, ApplicationCreatesTheMainFormAndFinalizeFreesIt) {
  TfmUiTest* main = Application->CreateForm<TfmUiTest>();
  EXPECT_EQ(Application->MainForm, main);
  std::vector<std::string> destroyed;
  main->DestroyLog = &destroyed;
  main->Show();
  // The form is closed before the loop starts, so Run must notice this and return by itself;
  // otherwise the test would hang here.
  main->Close();  // closing the main form ends the loop
  Application->Run();
  EXPECT_TRUE(Application->Terminated);
  // The Application object is shared by all tests, so the flag is put back for those that run
  // later.
  Application->Terminated = false;
  // Finalize destroys the form and writes to the local list, after which the pointer in main must
  // not be used again.
  Application->Finalize();
  EXPECT_EQ(destroyed, (std::vector<std::string>{"destroy"}));
  EXPECT_EQ(Application->MainForm, nullptr);
}

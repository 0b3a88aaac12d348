// The keyboard as Windows users expect it, driven with key messages through the class
// library's message loop: the Tab walk with tab rows, Ctrl+Tab, mnemonics, the focus after a
// message box, and a list box refilled.
#include <gtest/gtest.h>
#include <windows.h>
#include <map>
#include <memory>
#include "dialogs.h"
#include "extctrls.h"
#include "forms.h"
#include "stdctrls.h"
#include "uitest.h"

using namespace uitest;

namespace {

class TfmKeys : public TForm {
public:
  explicit TfmKeys(TComponent* owner) : TForm(owner, "TFMKEYS") { Loaded(); }
};

void AltKey(char letter) { PressKey(static_cast<WORD>(letter), false, false, true); }

struct Keys : ::testing::Test {
  void SetUp() override {
    form = std::make_unique<TfmKeys>(nullptr);
    form->Show();
    SetForegroundWindow(form->Handle());
    SetActiveWindow(form->Handle());
    Pump();
    ASSERT_TRUE(form->Active());
  }
  void TearDown() override {
    form.reset();
    Pump();
  }
  template <class T>
  T* Get(const char* name) {
    auto* c = dynamic_cast<T*>(form->FindComponent(name));
    EXPECT_NE(c, nullptr) << name;
    return c;
  }
  // Counts the clicks of every button and check box of the form by name.
  std::map<std::string, int>& CountClicks() {
    for (const char* name : {"btnInside", "cbCheck", "btnChange", "btnHelp", "btnGone", "btnZulu", "btnLast"})
      Get<TControl>(name)->OnClick = [this, name](TObject*) { ++clicks[name]; };
    return clicks;
  }
  std::unique_ptr<TfmKeys> form;
  std::map<std::string, int> clicks;
};

}  // namespace

TEST_F(Keys, TabAndShiftTabReachEveryControlInLayoutOrderTabRowsToo) {
  Get<TEdit>("edtFirst")->SetFocus();
  std::vector<std::string> forward, back;
  for (int i = 0; i < 11; ++i) {
    PressKey(VK_TAB);
    forward.push_back(FocusedName());
  }
  EXPECT_EQ(forward, (std::vector<std::string>{"tcOuter", "tcInner", "lbInner", "btnInside", "edtName", "cbCheck",
                                               "btnChange", "btnHelp", "btnZulu", "btnLast", "edtFirst"}));
  for (int i = 0; i < 11; ++i) {
    PressKey(VK_TAB, false, true);
    back.push_back(FocusedName());
  }
  EXPECT_EQ(back, (std::vector<std::string>{"btnLast", "btnZulu", "btnHelp", "btnChange", "cbCheck", "edtName",
                                            "btnInside", "lbInner", "tcInner", "tcOuter", "edtFirst"}));
}

TEST_F(Keys, AnEditReachedByTabHasItsTextSelected) {
  SetWindowTextA(Get<TEdit>("edtName")->Handle(), "abc");
  Get<TButton>("btnInside")->SetFocus();
  PressKey(VK_TAB);
  ASSERT_EQ(FocusedName(), "edtName");
  DWORD from = 0, to = 0;
  SendMessageA(Get<TEdit>("edtName")->Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&from), reinterpret_cast<LPARAM>(&to));
  EXPECT_EQ(from, 0u);
  EXPECT_EQ(to, 3u);
}

TEST_F(Keys, TheFocusedPushButtonShowsAsTheDefaultOneAndElsewhereTheDefaultButtonDoes) {
  auto shownDefault = [this] {
    std::vector<std::string> names;
    for (const char* name : {"btnInside", "btnChange", "btnHelp", "btnZulu", "btnLast"})
      if ((GetWindowLongA(Get<TButton>(name)->Handle(), GWL_STYLE) & 0x0F) == BS_DEFPUSHBUTTON) names.push_back(name);
    return names;
  };
  Get<TEdit>("edtName")->SetFocus();
  EXPECT_EQ(shownDefault(), (std::vector<std::string>{"btnLast"}));
  PressKey(VK_TAB);
  PressKey(VK_TAB);
  ASSERT_EQ(FocusedName(), "btnChange");
  EXPECT_EQ(shownDefault(), (std::vector<std::string>{"btnChange"}));
  PressKey(VK_TAB);
  EXPECT_EQ(shownDefault(), (std::vector<std::string>{"btnHelp"}));
  PressKey(VK_TAB, false, true);
  PressKey(VK_TAB, false, true);
  ASSERT_EQ(FocusedName(), "cbCheck");
  EXPECT_EQ(shownDefault(), (std::vector<std::string>{"btnLast"}));
}

TEST_F(Keys, CtrlTabTurnsThePagesOfTheTabRowThatHasOrHoldsTheFocus) {
  auto* outer = Get<TTabControl>("tcOuter");
  auto* inner = Get<TTabControl>("tcInner");
  std::vector<std::string> events;
  outer->OnChanging = [&](TObject*, bool&) { events.push_back("changing " + std::to_string(outer->TabIndex())); };
  outer->OnChange = [&](TObject*) { events.push_back("change " + std::to_string(outer->TabIndex())); };
  inner->OnChange = [&](TObject*) { events.push_back("inner " + std::to_string(inner->TabIndex())); };

  outer->SetFocus();
  PressKey(VK_TAB, true);
  PressKey(VK_TAB, true, true);
  PressKey(VK_TAB, true, true);  // from the first page back to the last
  PressKey(VK_TAB, true);        // and on to the first again
  EXPECT_EQ(events, (std::vector<std::string>{"changing 0", "change 1", "changing 1", "change 0", "changing 0",
                                              "change 2", "changing 2", "change 0"}));
  EXPECT_EQ(FocusedName(), "tcOuter");

  events.clear();
  Get<TListBox>("lbInner")->SetFocus();  // inside the inner row: that row turns
  PressKey(VK_TAB, true);
  Get<TButton>("btnInside")->SetFocus();  // inside the outer row only
  PressKey(VK_TAB, true);
  EXPECT_EQ(events, (std::vector<std::string>{"inner 1", "changing 0", "change 1"}));
  EXPECT_EQ(FocusedName(), "btnInside");
}

TEST_F(Keys, ARefusedPageChangeKeepsThePage) {
  auto* outer = Get<TTabControl>("tcOuter");
  int changes = 0;
  outer->OnChanging = [](TObject*, bool& allow) { allow = false; };
  outer->OnChange = [&](TObject*) { ++changes; };
  outer->SetFocus();
  PressKey(VK_TAB, true);
  EXPECT_EQ(outer->TabIndex(), 0);
  EXPECT_EQ(changes, 0);
}

TEST_F(Keys, CtrlTabOutsideEveryTabRowMovesOnAsTabDoes) {
  Get<TEdit>("edtName")->SetFocus();
  PressKey(VK_TAB, true);
  EXPECT_EQ(FocusedName(), "cbCheck");
  EXPECT_EQ(Get<TTabControl>("tcOuter")->TabIndex(), 0);
}

TEST_F(Keys, ASharedMnemonicMovesTheFocusToTheNextHolderAndClicksNothing) {
  auto& clicked = CountClicks();
  Get<TEdit>("edtFirst")->SetFocus();
  std::vector<std::string> focus;
  for (int i = 0; i < 3; ++i) {
    AltKey('H');
    focus.push_back(FocusedName());
  }
  EXPECT_EQ(focus, (std::vector<std::string>{"btnChange", "btnHelp", "btnChange"}));
  // Typed without Alt while a button has the focus, the letter is a mnemonic too.
  PressKey('H');
  EXPECT_EQ(FocusedName(), "btnHelp");
  EXPECT_TRUE(clicked.empty());
  // An edit takes it as text.
  Get<TEdit>("edtName")->SetFocus();
  PressKey('H');
  EXPECT_EQ(FocusedName(), "edtName");
  EXPECT_EQ(Get<TEdit>("edtName")->Text(), "h");
}

TEST_F(Keys, AMnemonicHeldByOneControlAloneClicksIt) {
  struct Case {
    char key;
    const char* clicked;  // nullptr: nothing
    const char* focus;
  };
  const Case cases[] = {
      {'Z', "btnZulu", "btnZulu"},      // the disabled "&Zap" does not share it
      {'K', "cbCheck", "cbCheck"},      // a check box
      {'I', "btnInside", "btnInside"},  // inside a tab row
      {'N', nullptr, "edtName"},        // a label hands the focus to the control after it
  };
  for (const Case& c : cases) {
    auto& clicked = CountClicks();
    clicked.clear();
    Get<TEdit>("edtFirst")->SetFocus();
    AltKey(c.key);
    std::map<std::string, int> expected;
    if (c.clicked) expected[c.clicked] = 1;
    EXPECT_EQ(clicked, expected) << c.key;
    EXPECT_EQ(FocusedName(), c.focus) << c.key;
  }
  EXPECT_TRUE(Get<TCheckBox>("cbCheck")->Checked());
}

TEST_F(Keys, AfterAMessageBoxTheFocusReturnsToTheControlThatHadIt) {
  ScriptedMessageBoxes boxes;
  auto* help = Get<TButton>("btnHelp");
  Get<TButton>("btnLast")->OnClick = [](TObject*) { MessageDlg("Done", mtInformation, mbOK, 0); };
  help->OnClick = [help](TObject*) {
    help->SetEnabled(false);
    MessageDlg("Busy", mtInformation, mbOK, 0);
  };
  Get<TButton>("btnLast")->SetFocus();
  PressKey(VK_RETURN);
  EXPECT_EQ(FocusedName(), "btnLast");
  // The button disabled itself: the focus goes to the next control in Tab order.
  help->SetFocus();
  PressKey(VK_RETURN);
  EXPECT_EQ(boxes.Requests.size(), 2u);
  EXPECT_EQ(FocusedName(), "btnZulu");
}

TEST_F(Keys, AControlDisabledWhileFocusedHandsTheFocusOnInTabOrder) {
  auto* help = Get<TButton>("btnHelp");
  help->SetFocus();
  help->SetEnabled(false);
  // The window activated again.
  HWND other = CreateWindowExA(0, "STATIC", "other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                               nullptr, nullptr);
  SetActiveWindow(other);
  Pump();
  SetActiveWindow(form->Handle());
  Pump();
  DestroyWindow(other);
  EXPECT_EQ(FocusedName(), "btnZulu");
  // Tab pressed while no control has the focus.
  Get<TButton>("btnChange")->SetFocus();
  Get<TButton>("btnChange")->SetEnabled(false);
  ASSERT_EQ(GetFocus(), nullptr);
  PressKey(VK_TAB);
  EXPECT_EQ(FocusedName(), "btnZulu");
}

TEST_F(Keys, AListBoxRefilledStartsAtItsLeftEdge) {
  auto* box = Get<TListBox>("lbInner");
  box->SetScrollWidth(1000);
  auto fill = [box] {
    box->Items.Clear();
    for (int i = 0; i < 20; ++i) box->Items.Add(std::string(80, 'w') + std::to_string(i));
  };
  fill();
  for (int i = 0; i < 3; ++i) SendMessageA(box->Handle(), WM_HSCROLL, SB_PAGERIGHT, 0);
  ASSERT_GT(GetScrollPos(box->Handle(), SB_HORZ), 0);
  fill();
  EXPECT_EQ(GetScrollPos(box->Handle(), SB_HORZ), 0);
}

TEST_F(Keys, AFreedRowOfTabsTakesItsFocusedControlOutOfTheFormsMemory) {
  auto* inner = Get<TTabControl>("tcInner");
  auto* list = Get<TListBox>("lbInner");
  list->SetFocus();
  ASSERT_EQ(form->ActiveControl(), list);
  delete inner;  // the list box inside is cut loose, still alive
  EXPECT_NE(form->ActiveControl(), list);
  delete list;
  PressKey(VK_TAB);  // walks from what the form remembers, which must not be the freed box
  EXPECT_NE(FocusedName(), "lbInner");
}

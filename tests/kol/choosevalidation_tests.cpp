// The choice of check, worked by the scripted user through its controls' messages.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "choosevalidation.h"
#include "uitest.h"

using namespace uitest;

namespace {

// Sends the command that the close box itself gives. SendMessage returns only after the form has
// handled it.
void CloseBox(TForm& form) { SendMessageA(form.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }

std::vector<std::string> Lines(const TRadioGroup* group) { return group->Items(); }

// --- the choice of check ------------------------------------------------------------------------

TEST(ChooseValidation, OneLinePerSetBitInBitOrderWithTheFirstSelected) {
  struct Case {
    TValidationKind kinds;
    std::vector<std::string> lines;
  } cases[] = {
      {vkFilesExist | vkFilesAreImages | vkLogoSize,
       {"Check Files exist", "Check files are images", "Check Logos are correct 400x320 size"}},
      {vkFilesExist | vkFilesAreImages, {"Check Files exist", "Check files are images"}},
      {vkFilesExist, {"Check Files exist"}},
      {vkFilesAreImages, {"Check files are images"}},
      {vkLogoSize | vkFilesExist, {"Check Files exist", "Check Logos are correct 400x320 size"}},
  };
  // The last case leaves out the middle check, so the lines must close up without a gap for it.
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.kinds));
    std::vector<std::string> shown, buttons;
    // No button has the index -2, so it stays if none is found checked.
    int selected = -2;
    std::string caption;
    // Set up before the dialog opens, because ChooseValidation returns only once the dialog is
    // closed. The script stores what it sees, and the expectations follow after the call.
    ScriptedModalForms user([&](TForm& form) {
      auto& dialog = static_cast<TfmChooseValidation&>(form);
      caption = dialog.Caption();
      shown = Lines(dialog.rgrpValidation);
      for (int i = 0; i < dialog.rgrpValidation->ItemCount(); ++i) {
        HWND b = dialog.rgrpValidation->Button(i)->Handle();
        // Read from the button windows as well as from the group's list, so the lines shown and
        // the lines stored can't drift apart unnoticed.
        buttons.push_back(WindowText(b));
        if (SendMessageA(b, BM_GETCHECK, 0, 0) == BST_CHECKED) selected = i;
      }
      Click(dialog.btnOK);
    });
    EXPECT_EQ(ChooseValidation(c.kinds), 0);
    EXPECT_EQ(caption, "Choose Validation");
    EXPECT_EQ(shown, c.lines);
    EXPECT_EQ(buttons, c.lines);
    EXPECT_EQ(selected, 0);
  }
}

TEST(ChooseValidation, TheLinePickedIsTheAnswerWhetherClosedWithOKOrTheCloseBox) {
  for (bool withOK : {true, false})
    for (int pick : {0, 1, 2}) {
      SCOPED_TRACE(std::to_string(pick) + (withOK ? " OK" : " close box"));
      ScriptedModalForms user([&](TForm& form) {
        auto& dialog = static_cast<TfmChooseValidation&>(form);
        // Picked before either way of closing, so the close box must give the picked line and not
        // count as a cancel.
        Click(dialog.rgrpValidation->Button(pick));
        if (withOK) Click(dialog.btnOK);
        else CloseBox(form);
      });
      EXPECT_EQ(ChooseValidation(vkFilesExist | vkFilesAreImages | vkLogoSize), pick);
    }
}

TEST(ChooseValidation, EnterAndEscapeDoNotCloseItAndTheArrowKeysMoveTheChoice) {
  bool openAfterKeys = false;
  std::string focused;
  ScriptedModalForms user([&](TForm& form) {
    auto& dialog = static_cast<TfmChooseValidation&>(form);
    focused = FocusedName();
    PressKey(VK_RETURN);
    PressKey(VK_ESCAPE);
    // Read before the arrow keys and OK. A key that closed the form would have set ModalResult by
    // now.
    openAfterKeys = form.ModalResult == mrNone;
    // The choice goes from 0 to 1, 2, back to 1, 0, and then round to 2, which is the answer
    // expected below.
    PressKey(VK_DOWN);
    PressKey(VK_DOWN);
    PressKey(VK_UP);
    PressKey(VK_UP);
    PressKey(VK_UP);  // wraps to the last
    Click(dialog.btnOK);
  });
  EXPECT_EQ(ChooseValidation(vkFilesExist | vkFilesAreImages | vkLogoSize), 2);
  EXPECT_TRUE(openAfterKeys);
  EXPECT_EQ(focused, "");  // the selected line's button, which has no name of its own
}

TEST(ChooseValidation, NothingToOfferAnswersNoLine) {
  ScriptedModalForms user([](TForm& form) { CloseBox(form); });
  // An empty dialog must not answer 0, since that is the first line's answer.
  EXPECT_EQ(ChooseValidation(0), 255);  // no check runs for it
}

}  // namespace

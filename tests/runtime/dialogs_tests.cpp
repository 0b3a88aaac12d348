/*
 * Checks the caption, text, style and result of the message boxes that MessageDlg and
 * ShowException put up. A ScriptedMessageBoxes object records each request and supplies the
 * answer, and a new one per case keeps the counts separate. The application title is shared state,
 * so tests that set it clear it again.
 */
#include <gtest/gtest.h>
#include <windows.h>
#include <vector>
#include "dialogs.h"
#include "msgbox.h"
#include "scriptedboxes.h"

TEST(Dialogs, MessageDlgKinds) {
  struct Case {
    TMsgDlgType type;
    const char* caption;
    UINT icon;
  };
  // mtCustom has no caption of its own and shows this title instead.
  SetApplicationTitle("Pavora");
  const Case cases[] = {
      {mtWarning, "Warning", MB_ICONWARNING},
      {mtError, "Error", MB_ICONERROR},
      {mtInformation, "Information", MB_ICONINFORMATION},
      {mtConfirmation, "Confirm", MB_ICONQUESTION},
      {mtCustom, "Pavora", 0},
  };
  for (const auto& c : cases) {
    ScriptedMessageBoxes user(IDOK);
    EXPECT_EQ(MessageDlg("text", c.type, mbOK, 5), mrOk);
    ASSERT_EQ(user.Requests.size(), 1u);
    EXPECT_EQ(user.Requests[0].Caption, c.caption);
    EXPECT_EQ(user.Requests[0].Style & MB_ICONMASK, c.icon);
    EXPECT_EQ(user.Requests[0].Text, "text");
    EXPECT_EQ(user.Requests[0].HelpContext, 5);
  }
  SetApplicationTitle("");
}

TEST(Dialogs, MessageDlgButtonsAndAnswers) {
  struct Case {
    TMsgDlgButtons buttons;
    UINT style;
    int answer;
    TModalResult result;
  };
  const Case cases[] = {
      {mbOK, MB_OK, IDOK, mrOk},
      {mbYes | mbNo, MB_YESNO, IDYES, mrYes},
      {mbYes | mbNo, MB_YESNO, IDNO, mrNo},
      {mbYes | mbNo, MB_YESNO, IDCANCEL, mrCancel},  // the close box
      {mbYesNoCancel, MB_YESNOCANCEL, IDCANCEL, mrCancel},
      {mbOKCancel, MB_OKCANCEL, IDOK, mrOk},
      {mbRetry | mbCancel, MB_RETRYCANCEL, IDRETRY, mrRetry},
      {mbAbortRetryIgnore, MB_ABORTRETRYIGNORE, IDIGNORE, mrIgnore},
  };
  for (const auto& c : cases) {
    // The scripted answer is the button the user pressed, which MessageDlg must turn into its own
    // result: IDCANCEL gives mrCancel even for a Yes/No box.
    ScriptedMessageBoxes user(c.answer);
    EXPECT_EQ(MessageDlg("q", mtConfirmation, c.buttons, 0), c.result);
    EXPECT_EQ(user.Requests.at(0).Style & MB_TYPEMASK, c.style);
  }
}

TEST(Dialogs, ErrorDisplayAddsAFullStop) {
  struct Case {
    std::string message, shown;
  };
  const Case cases[] = {
      {"Cannot create file C:\\a.dat", "Cannot create file C:\\a.dat."},
      {"Done.", "Done."},
      {"Really?", "Really?."},            // "?" sorts after "."
      {"List (3)", "List (3)"},           // ")" sorts before "."
      {"Stop!", "Stop!"},
      {"x-", "x-"},
      {"caf\xE9", "caf\xE9."},
      {"", ""},
  };
  SetApplicationTitle("Pavora");
  for (const auto& c : cases) {
    ScriptedMessageBoxes user(IDOK);
    // A full stop is added only if the last character sorts after ".", which is 46: "?" is 63 and
    // gets one, "!" is 33 and does not. The \xE9 case needs an unsigned comparison, since as a
    // signed char it would be negative.
    ShowException(c.message);
    ASSERT_EQ(user.Requests.size(), 1u);
    EXPECT_EQ(user.Requests[0].Text, c.shown);
    EXPECT_EQ(user.Requests[0].Caption, "Pavora");
    EXPECT_EQ(user.Requests[0].Style, static_cast<UINT>(MB_OK | MB_ICONERROR));
  }
  // The caption check below depends on the title being empty again.
  SetApplicationTitle("");
  ScriptedMessageBoxes user(IDOK);
  ShowException(std::runtime_error("boom"));
  EXPECT_EQ(user.Requests.at(0).Caption, "runtime_tests");  // the program's name until a title is set
  EXPECT_EQ(user.Requests.at(0).Text, "boom.");
}

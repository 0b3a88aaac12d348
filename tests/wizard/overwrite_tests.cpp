// The overwrite question through its window: its layout, the two files it shows, and each way
// of answering it.
#include <gtest/gtest.h>
#include <windows.h>
#include <memory>
#include "install_engine.h"
#include "overwrite_form.h"
#include "setup_test_support.h"
#include "uitest.h"

using namespace uitest;
using setuptest::TempFolder;

namespace {

struct OverwriteQuestion : ::testing::Test {
  void TearDown() override {
    ReadLocaleDateFormat();
    Pump();
  }
};

LONG FontWeight(TControl* c) {
  LOGFONTA lf{};
  GetObjectA(reinterpret_cast<HFONT>(SendMessageA(c->Handle(), WM_GETFONT, 0, 0)), sizeof(lf), &lf);
  return lf.lfWeight;
}

// Shows the question for two files and answers it with one action of the scripted user; the
// answer read after the window has closed.
uint8_t Answer(const std::function<void(TfmOverWrite&)>& action, bool* stayedOpen = nullptr) {
  TempFolder dir("overwrite_answer");
  setuptest::WriteBytes(dir / "a.exe", "new");
  setuptest::WriteBytes(dir / "b.exe", "old");
  int shown = 0;
  ScriptedModalForms user([&](TForm& f) {
    ++shown;
    auto& q = dynamic_cast<TfmOverWrite&>(f);
    action(q);
    if (stayedOpen) *stayedOpen = q.ModalResult == mrNone && IsWindowVisible(q.Handle());
    if (q.ModalResult == mrNone) Click(q.btnNo);  // the action left it open: close it
  });
  uint8_t answer = AskOverwrite(dir / "a.exe", dir / "b.exe");
  EXPECT_EQ(shown, 1);
  return answer;
}

}  // namespace

TEST_F(OverwriteQuestion, TheWindowShowsBothFilesInTwoBlocksAndFourAnswersInARow) {
  TempFolder dir("overwrite_window");
  const std::string installing = dir / "Setup1.0\\pvsample.exe", existing = dir / "pvsample.exe";
  CreateDirectoryA((dir / "Setup1.0").c_str(), nullptr);
  setuptest::WriteBytes(installing, "older");
  setuptest::WriteBytes(existing, "newer");
  setuptest::SetModified(installing, 1998, 3, 3);
  setuptest::SetModified(existing, 2010, 11, 24);
  DateSeparator = '.';

  TfmOverWrite q(nullptr);
  EXPECT_EQ(q.Caption(), "The file being installed is older than an existing file");
  EXPECT_EQ(q.ClientWidth(), 350);
  EXPECT_EQ(q.ClientHeight(), 215);
  // Design texts, replaced before the window is shown.
  EXPECT_EQ(q.lblInstallFile->Caption(), "InstallFile");
  EXPECT_EQ(q.lblExistingDate->Caption(), "File Date");
  q.SetInstallFile(installing);
  q.SetExistingFile(existing);
  EXPECT_EQ(q.lblInstallFile->Caption(), "pvsample.exe");
  EXPECT_EQ(q.lblInstallDate->Caption(), "03.03.1998");
  EXPECT_EQ(q.lblExistingFile->Caption(), "pvsample.exe");
  EXPECT_EQ(q.lblExistingDate->Caption(), "24.11.2010");
  EXPECT_EQ(q.lblFileName->Caption(), "File:");
  EXPECT_EQ(q.Label2->Caption(), "Date:");
  EXPECT_EQ(q.fiFile->FileName(), existing);  // one file information, used by both in turn
  // The values in regular type under the bold headings.
  EXPECT_EQ(FontWeight(q.lblInstallFile), FW_NORMAL);
  EXPECT_EQ(FontWeight(q.lblExistingDate), FW_NORMAL);
  EXPECT_EQ(FontWeight(q.lblFileName), FW_BOLD);
  // The "Using:" block lies above the "Overwrite:" block.
  EXPECT_LT(q.lblInstallDate->Top(), q.lblExistingFile->Top());

  TButton* row[] = {q.btnYes, q.btnNo, q.btnYesToAll, q.btnNoToAll};
  const char* captions[] = {"&Yes", "&No", "Yes to &All", "N&o To All"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(row[i]->Caption(), captions[i]);
    EXPECT_EQ(row[i]->Top(), q.btnYes->Top());
    if (i > 0) {
      EXPECT_GE(row[i]->Left(), row[i - 1]->Left() + row[i - 1]->Width());
    }
  }
  EXPECT_TRUE(q.btnYes->Default);
  EXPECT_EQ(q.GetAnswer(), oaYes);
}

TEST_F(OverwriteQuestion, FilesWithoutDatesOrNamesShowTheNullDateAndAnEmptyName) {
  TempFolder dir("overwrite_missing");
  TfmOverWrite q(nullptr);
  q.SetInstallFile(dir / "missing.exe");
  q.SetExistingFile(dir.Path() + "\\");
  EXPECT_EQ(q.lblInstallFile->Caption(), "missing.exe");
  EXPECT_EQ(q.lblInstallDate->Caption(), Format("01%c01%c0001", DateSeparator, DateSeparator));
  EXPECT_EQ(q.lblExistingFile->Caption(), "");
  // A name with "&" shows as it is.
  q.SetInstallFile(dir / "R&D.exe");
  EXPECT_EQ(q.lblInstallFile->Caption(), "R&D.exe");
  EXPECT_TRUE(GetWindowLongA(q.lblInstallFile->Handle(), GWL_STYLE) & SS_NOPREFIX);
}

TEST_F(OverwriteQuestion, EachButtonGivesItsAnswerAndClosesTheWindow) {
  struct Case {
    TButton* TfmOverWrite::*button;
    uint8_t answer;
  } cases[] = {
      {&TfmOverWrite::btnYes, oaYes},
      {&TfmOverWrite::btnNo, oaNo},
      {&TfmOverWrite::btnYesToAll, oaYesToAll},
      {&TfmOverWrite::btnNoToAll, oaNoToAll},
  };
  for (const Case& c : cases) {
    bool open = true;
    EXPECT_EQ(Answer([&](TfmOverWrite& q) { Click(q.*(c.button)); }, &open), c.answer);
    EXPECT_FALSE(open);
  }
}

TEST_F(OverwriteQuestion, TheCloseBoxCountsAsYesEnterPressesYesAndEscapeDoesNothing) {
  bool open = true;
  EXPECT_EQ(Answer([](TfmOverWrite& q) { SendMessageA(q.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }, &open), oaYes);
  EXPECT_FALSE(open);

  // Yes has the focus when the window opens: Enter answers Yes.
  std::string focused;
  EXPECT_EQ(Answer([&](TfmOverWrite& q) {
              TControl* c = TControl::ControlAt(GetFocus());
              focused = c ? c->Name : "<none>";
              PressKey(GetFocus(), VK_RETURN);
            },
                   &open),
            oaYes);
  EXPECT_EQ(focused, "btnYes");
  EXPECT_FALSE(open);

  // Escape leaves the question open; the scripted user then answers No.
  EXPECT_EQ(Answer([](TfmOverWrite& q) { PressKey(GetFocus(), VK_ESCAPE); }, &open), oaNo);
  EXPECT_TRUE(open);
}

// The find dialog over fixture trees: searching, stopping, closing during a search, the start
// folder through the options dialog, selection, hints and cursors.
#include <gtest/gtest.h>
#include <windows.h>
#include <memory>
#include <string>
#include <vector>
#include "findfiles.h"
#include "searchoptions.h"
#include "testfiles.h"
#include "uitest.h"

using namespace uitest;

namespace {

void MakeTree(const std::string& root, const std::vector<std::string>& entries) {
  for (const std::string& e : entries) {
    if (e.back() == '\\') ASSERT_TRUE(CreateDirectoryA((root + e).c_str(), nullptr)) << e;
    else WriteFileBytes(root + e, e);
  }
}

struct FindFiles : ::testing::Test {
  void SetUp() override {
    Application->OnHint = nullptr;
    MakeTree(tree.Path(), {"b.wav", "A.WAV", "note.txt", "One\\", "One\\c.wav", "One\\Deep\\", "One\\Deep\\d.wav",
                           "Two\\", "Two\\e.wav", "Two\\f.wav", "Three\\"});
    Make();
  }
  void TearDown() override {
    dialog.reset();
    Application->OnHint = nullptr;
    Pump();
  }
  // As the main window makes it.
  void Make() {
    dialog = std::make_unique<TfmFindFiles>(nullptr);
    dialog->SetCaption("Find Sounds");
    dialog->SetFileMask("*.WAV");
    dialog->SetMultiSelect(true);
    dialog->tsFindFile->InitialDirectory = tree.Path();
  }
  std::vector<std::string> Rows() const { return dialog->lbFound->Items.ToVector(); }
  std::vector<std::string> Paths(const std::vector<std::string>& rel) const {
    std::vector<std::string> v;
    for (const std::string& r : rel) v.push_back(tree / r);
    return v;
  }
  std::string Status() const { return dialog->sbStatus->SimpleText(); }
  // Which of Find, Stop, Select All, Unselect All, Options, Close are enabled.
  std::string Enabled() const {
    std::string s;
    for (TButton* b : {dialog->btnFind, dialog->btnStop, dialog->btnSelectAll, dialog->btnUnselectAll,
                       dialog->btnOptions, dialog->btnClose})
      s += IsWindowEnabled(b->Handle()) ? "1" : "0";
    return s;
  }
  // Runs action whenever the search reports the folder that ends in name.
  void AtFolder(const std::string& name, std::function<void()> action) {
    dialog->tsFindFile->OnDirectoryFound = [this, name, action](TObject*) {
      const std::string& f = dialog->tsFindFile->FileFound();
      if (f.size() >= name.size() && f.compare(f.size() - name.size(), name.size(), name) == 0) action();
    };
  }
  bool SelectedAny() const {
    for (int i = 0; i < dialog->lbFound->Items.Count(); ++i)
      if (dialog->lbFound->Selected(i)) return true;
    return false;
  }
  ScratchDir tree{"find-dialog"};
  std::unique_ptr<TfmFindFiles> dialog;
};

const std::vector<std::string> kAllWav = {"A.WAV", "b.wav", "One\\c.wav", "One\\Deep\\d.wav", "Two\\e.wav",
                                          "Two\\f.wav"};

}  // namespace

TEST_F(FindFiles, TheDialogIdleAsMade) {
  EXPECT_EQ(dialog->Caption(), "Find Sounds");
  EXPECT_EQ(dialog->grpFindFiles->Caption(), "Files Found:");
  EXPECT_EQ(dialog->btnFind->Caption(), "&Find");
  EXPECT_EQ(dialog->btnStop->Caption(), "&Stop");
  EXPECT_EQ(dialog->btnSelectAll->Caption(), "Select &All");
  EXPECT_EQ(dialog->btnUnselectAll->Caption(), "&Unselect All");
  EXPECT_EQ(dialog->btnOptions->Caption(), "&Options");
  EXPECT_EQ(dialog->btnClose->Caption(), "&Close");
  EXPECT_EQ(Enabled(), "101111");
  EXPECT_EQ(dialog->lbFound->Hint, "Files found");
  EXPECT_EQ(SendMessageA(dialog->lbFound->Handle(), LB_GETHORIZONTALEXTENT, 0, 0), 1000);
  EXPECT_TRUE(GetWindowLongA(dialog->lbFound->Handle(), GWL_STYLE) & LBS_EXTENDEDSEL);
  EXPECT_TRUE(dialog->btnFind->Default);
  EXPECT_EQ(dialog->HintWindow(), nullptr) << "no tooltips";
  EXPECT_FALSE(GetWindowLongA(dialog->sbStatus->Handle(), GWL_STYLE) & SBARS_SIZEGRIP);
  EXPECT_EQ(dialog->tsFindFile->FileMask, "*.WAV");
  EXPECT_TRUE(dialog->tsFindFile->Recursive);
  // The dialog is the application's hint handler.
  Application->SetHint("a hint");
  EXPECT_EQ(Status(), "a hint");
}

TEST_F(FindFiles, FindListsTheFilesInSearchOrderWithTheCountAsTheListsHint) {
  dialog->Show();
  Pump();
  Click(dialog->btnFind);
  EXPECT_EQ(Rows(), Paths(kAllWav));
  EXPECT_EQ(dialog->lbFound->Hint, "6 files found.");
  EXPECT_EQ(Status(), "");
  EXPECT_EQ(Enabled(), "101111");
  EXPECT_EQ(dialog->Cursors(), crDefault);
  EXPECT_FALSE(SelectedAny());
  EXPECT_EQ(dialog->tsFindFile->InitialDirectory, tree.Path());
  // The status line shows the count over the list, the buttons' hints over them.
  HoverOver(dialog->btnFind);
  EXPECT_EQ(Status(), "Start search");
  HoverOver(dialog->lbFound);
  EXPECT_EQ(Status(), "6 files found.");
  HoverOver(dialog->btnClose);
  EXPECT_EQ(Status(), "Close dialog");
}

TEST_F(FindFiles, WhileSearchingOnlyStopIsEnabledUnderTheAppStartingCursor) {
  dialog->Show();
  Pump();
  std::string enabled, status;
  LRESULT overList = 0, overButton = 1;
  HCURSOR cursor = nullptr;
  AtFolder("One\\", [&] {
    enabled = Enabled();
    status = Status();
    overList = SendMessageA(dialog->Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(dialog->lbFound->Handle()),
                            MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    cursor = GetCursor();
    overButton = SendMessageA(dialog->Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(dialog->btnStop->Handle()),
                              MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  });
  Click(dialog->btnFind);
  EXPECT_EQ(enabled, "010000");
  EXPECT_EQ(status, "Searching... please wait.");
  EXPECT_TRUE(overList);
  EXPECT_EQ(cursor, LoadCursorA(nullptr, IDC_APPSTARTING));
  EXPECT_FALSE(overButton) << "the buttons keep their own cursor";
  EXPECT_EQ(dialog->Cursors(), crDefault);
  EXPECT_FALSE(SendMessageA(dialog->Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(dialog->lbFound->Handle()),
                            MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
}

TEST_F(FindFiles, ASecondFindEmptiesTheListFirstAndNothingStaysSelected) {
  dialog->Show();
  Click(dialog->btnFind);
  Click(dialog->btnSelectAll);
  EXPECT_EQ(dialog->lbFound->SelCount(), 6);
  Click(dialog->btnUnselectAll);
  EXPECT_EQ(dialog->lbFound->SelCount(), 0);
  dialog->lbFound->SetSelected(2, true);
  DeleteFileA((tree / "b.wav").c_str());
  Click(dialog->btnFind);
  std::vector<std::string> rest = kAllWav;
  rest.erase(rest.begin() + 1);
  EXPECT_EQ(Rows(), Paths(rest));
  EXPECT_FALSE(SelectedAny());
  EXPECT_EQ(dialog->lbFound->Hint, "5 files found.");
}

TEST_F(FindFiles, ASearchThatFindsNothing) {
  dialog->SetFileMask("*.SCR");
  dialog->Show();
  Click(dialog->btnFind);
  EXPECT_EQ(Rows(), std::vector<std::string>{});
  EXPECT_EQ(Status(), "");
  EXPECT_EQ(dialog->lbFound->Hint, "0 files found.");
}

TEST_F(FindFiles, TwoPatternsFindBothKindsInOneSearch) {
  MakeTree(tree.Path(), {"arrow.cur", "One\\busy.ANI", "Two\\x.ani"});
  dialog->SetFileMask("*.CUR;*.ANI");
  dialog->Show();
  Click(dialog->btnFind);
  EXPECT_EQ(Rows(), Paths({"arrow.cur", "One\\busy.ANI", "Two\\x.ani"}));
}

TEST_F(FindFiles, StopKeepsTheRowsReadAndFindComesBackOnlyWhenTheSearchHasReturned) {
  dialog->Show();
  Pump();
  int searches = 0;
  std::string afterStop;
  dialog->tsFindFile->OnDirectoryFound = [&](TObject*) {
    if (dialog->tsFindFile->FileFound() == tree.Path()) ++searches;
    if (dialog->tsFindFile->FileFound() == tree / "One\\Deep\\")
      PostMessageA(dialog->btnStop->Handle(), BM_CLICK, 0, 0);  // delivered before the next folder
  };
  dialog->tsFindFile->OnDirectoryDone = [&](TObject*) {
    if (!dialog->tsFindFile->ContinueSearch && afterStop.empty()) {
      afterStop = Enabled();
      // Find pressed while the stopped search is still returning starts nothing.
      Click(dialog->btnFind);
      dialog->btnFindClick(dialog->btnFind);
      PostMessageA(dialog->btnFind->Handle(), BM_CLICK, 0, 0);
    }
  };
  Click(dialog->btnFind);
  EXPECT_EQ(afterStop, "000000");
  EXPECT_EQ(searches, 1);
  EXPECT_EQ(Rows(), Paths({"A.WAV", "b.wav", "One\\c.wav", "One\\Deep\\d.wav"}));
  EXPECT_EQ(dialog->lbFound->Hint, "4 files found.");
  EXPECT_EQ(Status(), "");
  EXPECT_EQ(Enabled(), "101111");
  // The Find click posted meanwhile came when the search had returned: a new search, whole.
  dialog->tsFindFile->OnDirectoryFound = nullptr;
  dialog->tsFindFile->OnDirectoryDone = nullptr;
  Pump();
  EXPECT_EQ(Rows(), Paths(kAllWav));
}

TEST_F(FindFiles, StopBeforeTheFirstFolderLeavesAnEmptyList) {
  dialog->Show();
  Pump();
  PostMessageA(dialog->btnStop->Handle(), BM_CLICK, 0, 0);  // reaches Stop once the search runs
  Click(dialog->btnFind);
  EXPECT_EQ(Rows(), std::vector<std::string>{});
  EXPECT_EQ(dialog->lbFound->Hint, "0 files found.");
  EXPECT_EQ(Enabled(), "101111");
}

TEST_F(FindFiles, TheCloseBoxDuringASearchStopsItAndEndsTheDialogAfterward) {
  bool visibleAfterClose = false;
  AtFolder("One\\", [&] { PostMessageA(dialog->Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); });
  dialog->tsFindFile->OnDirectoryDone = [&](TObject*) {
    if (!dialog->tsFindFile->ContinueSearch) visibleAfterClose = IsWindowVisible(dialog->Handle());
  };
  std::string focused;
  ScriptedModalForms user([&](TForm&) {
    focused = FocusedName();
    Click(dialog->btnFind);
  });
  dialog->ShowModal();
  EXPECT_EQ(focused, "lbFound");
  EXPECT_TRUE(visibleAfterClose) << "the dialog stays while the search returns";
  EXPECT_FALSE(IsWindowVisible(dialog->Handle()));
  // The close box came before the folder under One was read.
  EXPECT_EQ(Rows(), Paths({"A.WAV", "b.wav", "One\\c.wav"}));
  EXPECT_FALSE(SelectedAny());
  EXPECT_FALSE(dialog->tsFindFile->SearchInProgress());
}

TEST_F(FindFiles, TheResultIsTheSelectionWhicheverWayTheDialogWasClosed) {
  struct Case {
    const char* how;
    std::function<void(TfmFindFiles&)> close;
  } cases[] = {
      {"Close", [](TfmFindFiles& d) { Click(d.btnClose); }},
      {"close box", [](TfmFindFiles& d) { PostMessageA(d.Handle(), WM_CLOSE, 0, 0); }},
  };
  for (const Case& c : cases) {
    Make();
    bool escapeLeftItOpen = false;
    ScriptedModalForms user([&](TForm&) {
      Click(dialog->btnFind);
      dialog->lbFound->SetSelected(1, true);
      dialog->lbFound->SetSelected(3, true);
      PressKey(dialog->lbFound->Handle(), VK_ESCAPE);
      escapeLeftItOpen = dialog->ModalResult == mrNone;
      c.close(*dialog);
    });
    dialog->ShowModal();
    EXPECT_TRUE(escapeLeftItOpen) << c.how;
    EXPECT_EQ(dialog->lbFound->SelCount(), 2) << c.how;
    EXPECT_TRUE(dialog->lbFound->Selected(1) && dialog->lbFound->Selected(3)) << c.how;
  }
}

TEST_F(FindFiles, EnterInTheListSearches) {
  ScriptedModalForms user([&](TForm&) {
    PressKey(dialog->lbFound->Handle(), VK_RETURN);
    Click(dialog->btnClose);
  });
  dialog->ShowModal();
  EXPECT_EQ(Rows(), Paths(kAllWav));
}

TEST_F(FindFiles, OptionsSetTheStartFolderOnlyOnOk) {
  dialog->tsFindFile->InitialDirectory.clear();
  std::vector<std::string> shown;
  std::string answerPath;
  bool answerOk = false;
  ScriptedModalForms user([&](TForm& f) {
    auto& options = dynamic_cast<TfmOptions&>(f);
    shown.push_back(options.SearchPath());
    SetWindowTextA(options.edtSearch->Handle(), answerPath.c_str());
    Click(answerOk ? options.btnOK : options.btnCancel);
  });
  dialog->Show();
  answerPath = "C:\\Not taken";
  Click(dialog->btnOptions);
  EXPECT_EQ(dialog->tsFindFile->InitialDirectory, "");
  answerPath = tree / "Two";
  answerOk = true;
  Click(dialog->btnOptions);
  EXPECT_EQ(dialog->tsFindFile->InitialDirectory, tree / "Two");
  Click(dialog->btnFind);
  EXPECT_EQ(Rows(), Paths({"Two\\e.wav", "Two\\f.wav"}));
  // The search stores its start in full form: the options show that next time.
  answerOk = false;
  Click(dialog->btnOptions);
  EXPECT_EQ(shown, (std::vector<std::string>{"", "", tree / "Two\\"}));
}

TEST_F(FindFiles, ASingleSelectListKeepsSelectAllAndUnselectAllDisabled) {
  dialog->SetMultiSelect(false);
  EXPECT_FALSE(GetWindowLongA(dialog->lbFound->Handle(), GWL_STYLE) & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL));
  EXPECT_EQ(Enabled(), "100011");
  dialog->Show();
  Click(dialog->btnFind);
  EXPECT_EQ(Enabled(), "100011");
  EXPECT_EQ(Rows().size(), 6u);
  EXPECT_EQ(SendMessageA(dialog->lbFound->Handle(), LB_GETHORIZONTALEXTENT, 0, 0), 1000);
  dialog->SetMultiSelect(true);
  EXPECT_EQ(Enabled(), "101111");
  EXPECT_EQ(Rows().size(), 6u) << "the rows survive the list's new window";
}

TEST_F(FindFiles, TheHintHandlerGoesWithTheDialogUnlessAnotherTookItsPlace) {
  dialog.reset();
  EXPECT_FALSE(Application->OnHint);
  Make();
  bool mainShown = false;
  Application->OnHint = [&](TObject*) { mainShown = true; };
  dialog.reset();
  ASSERT_TRUE(Application->OnHint);
  Application->SetHint("after");
  EXPECT_TRUE(mainShown);
}

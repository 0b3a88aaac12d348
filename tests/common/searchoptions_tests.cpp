// The search options dialog, shown modally and worked by the scripted user, with the shell's
// real folder picker behind its "..." button.
#include <gtest/gtest.h>
#include <windows.h>
#include <memory>
#include <string>
#include "scriptedbrowse.h"
#include "searchoptions.h"
#include "uitest.h"

using namespace uitest;
using namespace browsetest;

namespace {

// Folders the picker is sent to lie on the prefix's drive, out of the shared temporary folder
// (the shell's tree misses folders while other programs change the folders on its way).
std::string PickerFolder(const std::string& name) {
  const std::string base = "C:\\Search options tests";
  CreateDirectoryA(base.c_str(), nullptr);
  std::string dir = base + "\\" + name;
  CreateDirectoryA(dir.c_str(), nullptr);
  return dir;
}

struct Options : ::testing::Test {
  static void SetUpTestSuite() { OleInitialize(nullptr); }
  void SetUp() override { dialog = std::make_unique<TfmOptions>(nullptr); }
  void TearDown() override {
    dialog.reset();
    Pump();
  }
  // Shows the dialog modally; the action runs once it is up.
  TModalResult ShowWith(std::function<void(TfmOptions&)> action) {
    ScriptedModalForms user([&](TForm& f) { action(dynamic_cast<TfmOptions&>(f)); });
    return dialog->ShowModal();
  }
  void ClickSearchButton() { ClickAt(dialog->sbtnSearch->Handle(), 5, 5); }
  std::unique_ptr<TfmOptions> dialog;
};

}  // namespace

TEST_F(Options, TheDialogAsMade) {
  EXPECT_EQ(dialog->Caption(), "Search Options");
  EXPECT_EQ(dialog->lblPath->Caption(), "Search Path:");
  EXPECT_EQ(dialog->sbtnSearch->Caption(), "...");
  EXPECT_EQ(dialog->btnOK->Caption(), "&OK");
  EXPECT_EQ(dialog->btnCancel->Caption(), "&Cancel");
  EXPECT_EQ(dialog->SearchPath(), "");
  EXPECT_TRUE(dialog->btnOK->Default);
  EXPECT_TRUE(dialog->btnCancel->Cancel);
  EXPECT_EQ(dialog->btnOK->ModalResult, mrOk);
  EXPECT_EQ(dialog->btnCancel->ModalResult, mrCancel);
  LONG style = GetWindowLongA(dialog->Handle(), GWL_STYLE);
  EXPECT_FALSE(style & WS_THICKFRAME) << "fixed size";
  EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX));
  TBrowseFolder& picker = *dialog->bsPath;
  EXPECT_EQ(picker.Flags, TBrowseInfoFlagSet{});
  EXPECT_FALSE(picker.ShowPathInStatusArea);
  EXPECT_FALSE(picker.SyncCustomButton);
  EXPECT_FALSE(picker.CustomButtonVisible);
  EXPECT_EQ(picker.RootFolder, foDesktopExpanded);
  EXPECT_EQ(picker.Title, "");
}

TEST_F(Options, OkGivesTheEditsTextCancelLeavesTheCallersValue) {
  dialog->SetSearchPath("C:\\Sounds");
  std::string shown, focused;
  TModalResult r = ShowWith([&](TfmOptions& d) {
    shown = d.edtSearch->Text();
    focused = FocusedName();
    SetWindowTextA(d.edtSearch->Handle(), "D:\\Typed in");  // as typed: no check of the text
    Click(d.btnOK);
  });
  EXPECT_EQ(r, mrOk);
  EXPECT_EQ(shown, "C:\\Sounds");
  EXPECT_EQ(focused, "edtSearch");
  EXPECT_EQ(dialog->SearchPath(), "D:\\Typed in");

  std::string caller = "C:\\Kept";
  dialog->SetSearchPath(caller);
  r = ShowWith([&](TfmOptions& d) {
    SetWindowTextA(d.edtSearch->Handle(), "C:\\Changed");
    Click(d.btnCancel);
  });
  EXPECT_EQ(r, mrCancel);
  if (r == mrOk) caller = dialog->SearchPath();  // the caller reads the path only after OK
  EXPECT_EQ(caller, "C:\\Kept");
}

TEST_F(Options, EnterIsOkEscapeIsCancelTabWalksEditOkCancel) {
  std::vector<std::string> walk;
  TModalResult r = ShowWith([&](TfmOptions&) {
    for (int i = 0; i < 3; ++i) {
      walk.push_back(FocusedName());
      PressKey(VK_TAB);
    }
    PressKey(VK_ESCAPE);
  });
  EXPECT_EQ(r, mrCancel);
  EXPECT_EQ(walk, (std::vector<std::string>{"edtSearch", "btnOK", "btnCancel"}));
  r = ShowWith([&](TfmOptions&) { PressKey(VK_RETURN); });
  EXPECT_EQ(r, mrOk);
}

TEST_F(Options, TheSearchButtonOpensThePickerAtTheEditsFolderAndOkWritesTheChoiceBack) {
  std::string start = PickerFolder("Start"), other = PickerFolder("Other");
  dialog->Show();
  dialog->SetSearchPath(start);
  std::string preselected;
  ScriptedBrowseDialog user({
      [&](TBrowseFolder& p, HWND d) {
        preselected = p.SelectedPath;
        p.SetSelection(d, other);
      },
      [&](TBrowseFolder&, HWND d) { PressOK(d); },
  });
  ClickSearchButton();
  EXPECT_EQ(user.Shown, 1);
  EXPECT_TRUE(user.AllStepsRan());
  EXPECT_EQ(preselected, start);
  EXPECT_EQ(dialog->SearchPath(), other);
}

TEST_F(Options, CancelInThePickerLeavesTheEdit) {
  std::string start = PickerFolder("Start"), other = PickerFolder("Other");
  dialog->Show();
  dialog->SetSearchPath(start);
  ScriptedBrowseDialog user({
      [&](TBrowseFolder& p, HWND d) { p.SetSelection(d, other); },
      [&](TBrowseFolder&, HWND d) { PressCancel(d); },
  });
  ClickSearchButton();
  EXPECT_TRUE(user.AllStepsRan());
  EXPECT_EQ(dialog->SearchPath(), start);
}

TEST_F(Options, AnEditFolderThatDoesNotExistIsKeptAfterCancel) {
  const std::string missing = PickerFolder("Start") + "\\not here";
  dialog->Show();
  dialog->SetSearchPath(missing);
  std::string preselected = "unset";
  ScriptedBrowseDialog user({[&](TBrowseFolder& p, HWND d) {
    preselected = p.SelectedPath;
    PressCancel(d);
  }});
  ClickSearchButton();
  EXPECT_NE(preselected, missing);
  EXPECT_EQ(dialog->SearchPath(), missing);
}

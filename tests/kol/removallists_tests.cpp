// The removal lists, worked by the scripted user through their controls' messages.
#include <gtest/gtest.h>
#include <windows.h>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "filevalidation.h"
#include "listdialog.h"
#include "stringlist.h"
#include "uitest.h"

using namespace uitest;

namespace {

const std::vector<std::string> kFive = {"C:\\a.bmp", "C:\\b.bmp", "C:\\c.bmp", "C:\\d.bmp", "C:\\e.bmp"};

void CloseBox(TForm& form) { SendMessageA(form.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); }

void SelectRows(TListBox* box, std::initializer_list<int> rows) {
  SendMessageA(box->Handle(), LB_SETSEL, FALSE, -1);
  for (int r : rows) SendMessageA(box->Handle(), LB_SETSEL, TRUE, r);
}

void DoubleClickRow(TListBox* box, int row) {
  RECT r{};
  SendMessageA(box->Handle(), LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&r));
  DoubleClickAt(box->Handle(), r.left + 5, (r.top + r.bottom) / 2);
  Pump();
}

// --- the removal list of missing files ----------------------------------------------------------

using FileScript = std::function<void(TfmFileValidation&)>;

std::vector<std::string> RunFileValidation(const std::vector<std::string>& files, const FileScript& script) {
  ScriptedModalForms user([&](TForm& form) { script(static_cast<TfmFileValidation&>(form)); });
  TStringList list;
  for (const auto& f : files) list.Add(f);
  TStringList& returned = ValidateFileLinks(list);
  EXPECT_EQ(&returned, &list);
  return list.Items();
}

TEST(FileValidation, TheRowsLeftWhenDeleteIsPressedAreReturnedInTheirOrder) {
  std::vector<std::string> shown;
  std::string focused;
  auto removed = RunFileValidation(kFive, [&](TfmFileValidation& d) {
    shown = d.lbFiles->Items.ToVector();
    focused = FocusedName();
    SelectRows(d.lbFiles, {1, 3});
    Click(d.btnKeep);
    Click(d.btnDelete);
  });
  EXPECT_EQ(shown, kFive);
  EXPECT_EQ(focused, "lbFiles");
  EXPECT_EQ(removed, (std::vector<std::string>{kFive[0], kFive[2], kFive[4]}));
}

TEST(FileValidation, CancelEscapeAndTheCloseBoxRemoveNothing) {
  const std::vector<std::pair<const char*, FileScript>> ways = {
      {"Cancel", [](TfmFileValidation& d) { Click(d.btnCancel); }},
      {"Escape", [](TfmFileValidation&) { PressKey(VK_ESCAPE); }},
      {"close box", [](TfmFileValidation& d) { CloseBox(d); }},
  };
  for (const auto& [name, close] : ways) {
    SCOPED_TRACE(name);
    auto removed = RunFileValidation(kFive, [&](TfmFileValidation& d) {
      SelectRows(d.lbFiles, {0});
      Click(d.btnKeep);
      SelectRows(d.lbFiles, {1, 2});
      close(d);
    });
    EXPECT_TRUE(removed.empty());
  }
}

TEST(FileValidation, EnterInTheListKeepsWhileRowsRemainAndEverythingButTheSelectionButtonsGoesOffAtTheEnd) {
  std::vector<bool> enabledAtEnd;
  std::vector<std::string> afterEnter;
  bool openAfterEnter = false;
  auto removed = RunFileValidation({"C:\\x.bmp", "C:\\y.bmp"}, [&](TfmFileValidation& d) {
    SelectRows(d.lbFiles, {1});
    d.lbFiles->SetFocus();
    PressKey(VK_RETURN);
    afterEnter = d.lbFiles->Items.ToVector();
    openAfterEnter = d.ModalResult == mrNone;
    Click(d.btnSelectAll);
    d.lbFiles->SetFocus();  // the click took the focus to the button, which Enter would press
    PressKey(VK_RETURN);
    enabledAtEnd = {d.btnDelete->Enabled(),       d.btnKeep->Enabled(),       d.miKeepSelected->Enabled,
                    d.miDelete->Enabled,          d.miSelectAll->Enabled,     d.miUnSelectAll->Enabled,
                    d.btnSelectAll->Enabled(),    d.btnUnselectAll->Enabled()};
    PressKey(VK_RETURN);  // no default button left: nothing happens
    PressKey('D', true);  // nor from the disabled menu item
    EXPECT_EQ(d.ModalResult, mrNone);
    Click(d.btnCancel);
  });
  EXPECT_EQ(afterEnter, std::vector<std::string>{"C:\\x.bmp"});
  EXPECT_TRUE(openAfterEnter);
  EXPECT_EQ(enabledAtEnd, (std::vector<bool>{false, false, false, false, false, false, true, true}));
  EXPECT_TRUE(removed.empty());
}

TEST(FileValidation, TheListsMenuKeysActWhileTheListHasTheFocus) {
  std::vector<int> selCounts;
  std::vector<std::string> afterKeep;
  auto removed = RunFileValidation(kFive, [&](TfmFileValidation& d) {
    d.lbFiles->SetFocus();
    PressKey('S', true);  // Select All
    selCounts.push_back(d.lbFiles->SelCount());
    PressKey('A', true);  // UnSelect All
    selCounts.push_back(d.lbFiles->SelCount());
    SelectRows(d.lbFiles, {0, 4});
    PressKey('K', true);  // Keep Selected
    afterKeep = d.lbFiles->Items.ToVector();
    PressKey('D', true);  // Delete File Links Shown: closes as Delete does
  });
  EXPECT_EQ(selCounts, (std::vector<int>{5, 0}));
  EXPECT_EQ(afterKeep, (std::vector<std::string>{kFive[1], kFive[2], kFive[3]}));
  EXPECT_EQ(removed, afterKeep);
}

TEST(FileValidation, TheMenusDeleteEntryClosesAsTheDeleteButtonDoes) {
  std::vector<std::string> captions;
  auto removed = RunFileValidation(kFive, [&](TfmFileValidation& d) {
    for (TMenuItem* item : d.pmFileListBox->Items) captions.push_back(item->Caption);
    SelectRows(d.lbFiles, {2});
    d.miDelete->Click();
  });
  EXPECT_EQ(captions, (std::vector<std::string>{"Keep Selected", "Delete File Links Shown", "-", "Select All",
                                                "UnSelect All"}));
  EXPECT_EQ(removed, kFive);
}

TEST(FileValidation, ADoubleClickKeepsTheClickedRow) {
  auto removed = RunFileValidation(kFive, [&](TfmFileValidation& d) {
    DoubleClickRow(d.lbFiles, 3);
    Click(d.btnDelete);
  });
  EXPECT_EQ(removed, (std::vector<std::string>{kFive[0], kFive[1], kFive[2], kFive[4]}));
}

TEST(FileValidation, AnEmptyDialogOpensAndDeleteIsOff) {
  bool deleteOn = true;
  auto removed = RunFileValidation({}, [&](TfmFileValidation& d) {
    deleteOn = d.btnDelete->Enabled();
    CloseBox(d);
  });
  EXPECT_FALSE(deleteOn);
  EXPECT_TRUE(removed.empty());
}

TEST(FileValidation, LongPathsScrollSidewaysHintsGoToTheApplicationAndTheButtonsFollowTheRightEdge) {
  std::string hint;
  int extent = 0, gap = -1;
  std::string caption;
  RunFileValidation(kFive, [&](TfmFileValidation& d) {
    caption = d.Caption();
    extent = static_cast<int>(SendMessageA(d.lbFiles->Handle(), LB_GETHORIZONTALEXTENT, 0, 0));
    HoverOver(d.btnKeep);
    hint = Application->Hint();
    SetWindowPos(d.Handle(), nullptr, 0, 0, 700, 500, SWP_NOMOVE | SWP_NOZORDER);
    RECT button, client;
    GetWindowRect(d.btnCancel->Handle(), &button);
    MapWindowPoints(nullptr, d.Handle(), reinterpret_cast<POINT*>(&button), 2);
    GetClientRect(d.Handle(), &client);
    gap = client.right - button.right;
    Click(d.btnCancel);
  });
  EXPECT_EQ(caption, "File Validation");
  EXPECT_EQ(extent, 1000);
  EXPECT_EQ(hint, "Keep selected file links");
  EXPECT_EQ(gap, 4);
}

// --- the removal lists of failed picture checks ---------------------------------------------

struct RemovalKind {
  const char* name;
  std::function<TfmItemListDialogExt*()> make;
  const char* caption;
  const char* groupCaption;
  const char* label;
  const char* okHint;
  const char* keepHint;
};

const RemovalKind kRemovalKinds[] = {
    {"TfmRemoveImages", [] { return new TfmRemoveImages(nullptr); }, "Invalid Images", "",
     "Any files in the list will be removed from KOL when OK is clicked.", "", "Keep selected files within Pavora"},
    {"TfmInvalidLogos", [] { return new TfmInvalidLogos(nullptr); }, "Incorrect logo resolutions", "Logos:",
     "Remaining logos will be removed from KOL when OK is clicked.", "Any files remaining will be removed from KOL",
     "Ensures selected files are kept within KOL"},
};

void PrintTo(const RemovalKind& kind, std::ostream* os) { *os << kind.name; }

struct RemovalList : ::testing::TestWithParam<RemovalKind> {
  void TearDown() override {
    Application->OnHint = nullptr;
    Pump();
  }
  // Shows the dialog filled with rows as the main window does; the script works it.
  TModalResult Show(const std::vector<std::string>& rows, const std::function<void(TfmItemListDialogExt&)>& script,
                    std::vector<std::string>* left = nullptr) {
    std::unique_ptr<TfmItemListDialogExt> dialog(GetParam().make());
    dialog->lbFiles->Items.Assign(rows);
    ScriptedModalForms user([&](TForm&) { script(*dialog); });
    TModalResult result = dialog->ShowModal();
    if (left) *left = dialog->lbFiles->Items.ToVector();
    return result;
  }
};

TEST_P(RemovalList, ItsTextsAndTheRowsInTheOrderGiven) {
  const RemovalKind& kind = GetParam();
  std::vector<std::string> shown;
  std::vector<std::string> buttons;
  std::string status = "?";
  std::string label;
  Show({"C:\\z.bmp", "C:\\a.bmp", "C:\\z.bmp"}, [&](TfmItemListDialogExt& d) {
    shown = d.lbFiles->Items.ToVector();
    for (TButton* b : {d.btnOK, d.btnKeep, d.btnSelectAll, d.btnUnselectAll, d.btnCancel})
      buttons.push_back(b->Caption());
    status = d.sbStatus->SimpleText();
    auto* l = dynamic_cast<TLabel*>(d.FindComponent("Label1"));
    if (l) label = l->Caption();
    EXPECT_EQ(d.Caption(), kind.caption);
    EXPECT_EQ(d.gbFiles->Caption(), kind.groupCaption);
    EXPECT_EQ(d.btnOK->Hint, kind.okHint);
    EXPECT_EQ(d.btnKeep->Hint, kind.keepHint);
    EXPECT_EQ(FocusedName(), "lbFiles");
    EXPECT_EQ(SendMessageA(d.lbFiles->Handle(), LB_GETHORIZONTALEXTENT, 0, 0), 1000);
    Click(d.btnOK);
  });
  EXPECT_EQ(shown, (std::vector<std::string>{"C:\\z.bmp", "C:\\a.bmp", "C:\\z.bmp"}));  // unsorted, twice
  EXPECT_EQ(buttons, (std::vector<std::string>{"&OK", "&Keep", "&Select All", "&Unselect All", "&C&ancel"}));
  EXPECT_EQ(status, "");
  EXPECT_EQ(label, kind.label);
}

TEST_P(RemovalList, KeepTakesTheSelectedRowsOutAndOKLeavesTheRest) {
  std::vector<std::string> left;
  EXPECT_EQ(Show(kFive,
                 [](TfmItemListDialogExt& d) {
                   SelectRows(d.lbFiles, {0, 3});
                   Click(d.btnKeep);
                   Click(d.btnOK);
                 },
                 &left),
            mrOk);
  EXPECT_EQ(left, (std::vector<std::string>{kFive[1], kFive[2], kFive[4]}));
}

TEST_P(RemovalList, EnterIsOKEscapeDoesNothingAndTheCloseBoxIsCancel) {
  bool openAfterEscape = false;
  EXPECT_EQ(Show(kFive,
                 [&](TfmItemListDialogExt& d) {
                   PressKey(VK_ESCAPE);
                   openAfterEscape = d.ModalResult == mrNone;
                   PressKey(VK_RETURN);
                 }),
            mrOk);
  EXPECT_TRUE(openAfterEscape);
  EXPECT_EQ(Show(kFive, [](TfmItemListDialogExt& d) { CloseBox(d); }), mrCancel);
  EXPECT_EQ(Show(kFive, [](TfmItemListDialogExt& d) { Click(d.btnCancel); }), mrCancel);
}

TEST_P(RemovalList, SelectAllUnselectAllAndADoubleClick) {
  std::vector<int> counts;
  std::vector<std::string> left;
  Show(kFive,
       [&](TfmItemListDialogExt& d) {
         Click(d.btnSelectAll);
         counts.push_back(d.lbFiles->SelCount());
         Click(d.btnUnselectAll);
         counts.push_back(d.lbFiles->SelCount());
         DoubleClickRow(d.lbFiles, 2);
         Click(d.btnOK);
       },
       &left);
  EXPECT_EQ(counts, (std::vector<int>{5, 0}));
  EXPECT_EQ(left, (std::vector<std::string>{kFive[0], kFive[1], kFive[3], kFive[4]}));
}

TEST_P(RemovalList, OnceEmptyOnlyOKAndCancelStayOnAndOKStillCloses) {
  std::vector<bool> atStart, atEnd;
  auto states = [](TfmItemListDialogExt& d) {
    return std::vector<bool>{d.btnKeep->Enabled(), d.btnSelectAll->Enabled(), d.btnUnselectAll->Enabled(),
                             d.btnOK->Enabled(), d.btnCancel->Enabled()};
  };
  std::vector<std::string> left;
  EXPECT_EQ(Show({"C:\\one.bmp"},
                 [&](TfmItemListDialogExt& d) {
                   atStart = states(d);
                   Click(d.btnSelectAll);
                   Click(d.btnKeep);
                   atEnd = states(d);
                   Click(d.btnOK);
                 },
                 &left),
            mrOk);
  EXPECT_EQ(atStart, (std::vector<bool>{true, true, true, true, true}));
  EXPECT_EQ(atEnd, (std::vector<bool>{false, false, false, true, true}));
  EXPECT_TRUE(left.empty());
  EXPECT_EQ(Show({}, [&](TfmItemListDialogExt& d) { atStart = states(d), Click(d.btnOK); }), mrOk);
  EXPECT_EQ(atStart, (std::vector<bool>{false, false, false, true, true}));
}

TEST_P(RemovalList, ItsStatusLineShowsTheLongHintOfTheControlUnderTheMouse) {
  std::vector<std::string> seen;
  const std::string keepHint = GetParam().keepHint;
  Show(kFive, [&](TfmItemListDialogExt& d) {
    HoverOver(d.btnKeep);
    seen.push_back(d.sbStatus->SimpleText());
    HoverOver(d.btnSelectAll);
    seen.push_back(d.sbStatus->SimpleText());
    Click(d.btnCancel);
  });
  EXPECT_EQ(seen, (std::vector<std::string>{keepHint, ""}));
}

TEST_P(RemovalList, ItsHintHandlerIsInstalledAtCreationAndTakenOutWithTheDialog) {
  std::unique_ptr<TfmItemListDialogExt> dialog(GetParam().make());
  EXPECT_EQ(Application->OnHint.Target(), dialog.get());
  dialog.reset();
  EXPECT_FALSE(Application->OnHint);
  Application->SetHint("after");  // nothing calls into the freed dialog
  Application->SetHint("");

  // A handler installed since belongs to someone else and stays.
  dialog.reset(GetParam().make());
  int calls = 0;
  Application->OnHint = [&](TObject*) { ++calls; };
  dialog.reset();
  ASSERT_TRUE(Application->OnHint);
  Application->SetHint("mine");
  EXPECT_EQ(calls, 1);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RemovalList, ::testing::ValuesIn(kRemovalKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

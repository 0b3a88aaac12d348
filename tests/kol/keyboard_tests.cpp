// The main window from the keyboard, with key messages through the class library's message
// loop: Tab reaches the tab rows, Ctrl+Tab turns their pages, the shared Alt+H moves the focus
// and runs nothing, and input given while Change waits for the runner is not replayed.
#include <gtest/gtest.h>
#include <windows.h>
#include <shlwapi.h>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>
#include "mainwindow_fixture.h"

using namespace uitest;

namespace {

// The stand-in saver, put in the runner's place: it logs every start beside itself and does
// not end while its hold file lies there.
const char* const kRunnerFiles[] = {"Quillet.exe", "Quillet.log", "Quillet.hold"};

int Starts(const std::string& saver) {
  int n = 0;
  for (const auto& line : SaverLog(saver)) n += line.rfind("started|", 0) == 0;
  return n;
}

struct MainWindowKeys : MainWindowTest {
  void SetUp() override {
    MainWindowTest::SetUp();
    DeleteUserKey(kSettingsKey);
    DeleteRunnerFiles();
    SetUserValue(kDesktopKey, "WallPaper", "");
  }
  void TearDown() override {
    MainWindowTest::TearDown();
    DeleteRunnerFiles();
  }
  void DeleteRunnerFiles() {
    for (const char* name : kRunnerFiles) DeleteFileA((dir + name).c_str());
  }
};

}  // namespace

TEST_F(MainWindowKeys, TabAndShiftTabReachTheTabRowsAndEveryControlInLayoutOrder) {
  Open();
  const std::vector<std::string> order = {"dlbDirectory", "dcbDrive",  "chkFilePreview", "tcLogos",   "tcItem",
                                          "lbSelected",   "cmbRotation", "spnFrequency", "cbActive",  "cbGlobal",
                                          "cmbTile",      "btnOK",     "btnCancel",      "btnApply",  "btnChange",
                                          "btnHelp",      "btnAbout",  "btnFind",        "btnFavourite", "flbFiles"};
  form->flbFiles->SetFocus();
  std::vector<std::string> forward, back;
  for (size_t i = 0; i < order.size(); ++i) {
    PressKey(VK_TAB);
    forward.push_back(FocusedName());
  }
  EXPECT_EQ(forward, order);
  for (size_t i = 0; i < order.size(); ++i) {
    PressKey(VK_TAB, false, true);
    back.push_back(FocusedName());
  }
  std::vector<std::string> reversed(order.rbegin() + 1, order.rend());
  reversed.push_back(order.back());
  EXPECT_EQ(back, reversed);
}

TEST_F(MainWindowKeys, CtrlTabTurnsThePagesAndTheItemTabsAsAClickWould) {
  WriteFileBytes(dir + "Startup.dat", "C:\\l\\start.bmp\r\n");
  WriteFileBytes(dir + "ShutDown.dat", "C:\\l\\down.bmp\r\n");
  ScriptedMessageBoxes boxes;  // the list picture reports the made-up pictures missing
  Open();
  form->tcLogos->SetFocus();
  PressKey(VK_TAB, true);
  EXPECT_EQ(form->tcLogos->TabIndex(), 1);
  EXPECT_EQ(form->tcItem->Tabs(), (std::vector<std::string>{"Start Up", "Shutdown", "Wait"}));
  EXPECT_EQ(form->lbSelected->Items.ToVector(), (std::vector<std::string>{"start.bmp"}));
  EXPECT_EQ(form->flbFiles->Mask(), "*.SYS;*.BMP");

  form->lbSelected->SetFocus();  // in the item row: the item tabs turn
  PressKey(VK_TAB, true);
  EXPECT_EQ(form->tcLogos->TabIndex(), 1);
  EXPECT_EQ(form->tcItem->TabIndex(), 1);
  EXPECT_EQ(form->lbSelected->Items.ToVector(), (std::vector<std::string>{"down.bmp"}));
  EXPECT_EQ(FocusedName(), "lbSelected");

  form->tcLogos->SetFocus();
  PressKey(VK_TAB, true, true);
  PressKey(VK_TAB, true, true);  // back past the first page to the last
  EXPECT_EQ(form->tcLogos->TabIndex(), 3);
  EXPECT_EQ(form->tcItem->Tabs(), (std::vector<std::string>{"Normal"}));
  EXPECT_TRUE(form->boxConfigure->Visible);
  EXPECT_FALSE(form->cmbTile->Visible());
}

TEST_F(MainWindowKeys, AltHMovesBetweenChangeAndHelpAndRunsNeither) {
  std::vector<UINT> helpAsked;
  HelpViewer old = SetHelpViewer([&](HWND, const std::string&, UINT command, ULONG_PTR) {
    helpAsked.push_back(command);
    return true;
  });
  ScriptedMessageBoxes boxes;
  Open();
  form->btnOK->SetFocus();
  PressKey('H', false, false, true);  // Alt+H
  EXPECT_EQ(FocusedName(), "btnChange");
  PressKey('H', false, false, true);  // Alt+H
  EXPECT_EQ(FocusedName(), "btnHelp");
  PressKey('H', false, false, true);  // Alt+H
  EXPECT_EQ(FocusedName(), "btnChange");
  // Change would have saved every list first and, without a runner here, said so in a box.
  EXPECT_TRUE(boxes.Requests.empty());
  for (const TListEntry& list : ListCatalogue) EXPECT_FALSE(PathExists(dir + list.FileName)) << list.FileName;
  EXPECT_TRUE(helpAsked.empty());

  PressKey('A', false, false, true);  // Alt+A: "&Apply" alone holds it: it is pressed
  EXPECT_TRUE(PathExists(dir + "WallPaper.dat"));
  EXPECT_EQ(FocusedName(), "btnApply");
  SetHelpViewer(std::move(old));
}

TEST_F(MainWindowKeys, InputGivenWhileChangeWaitsForTheRunnerIsDropped) {
  ASSERT_TRUE(CopyFileA(HostPath(SAVER_FILE).c_str(), (dir + "Quillet.exe").c_str(), FALSE));
  const std::string log = dir + "Quillet.log", hold = dir + "Quillet.hold";
  // Where the input goes; found before the wait (asking a window of the waiting thread would
  // wait too).
  struct Targets {
    HWND change, tabs;
    LPARAM onSounds;
  };
  struct Case {
    const char* what;
    std::function<void(const Targets&)> give;  // from another thread, while the window waits
  };
  const Case cases[] = {
      {"Change clicked again",
       [](const Targets& t) {
         PostMessageA(t.change, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(4, 4));
         PostMessageA(t.change, WM_LBUTTONUP, 0, MAKELPARAM(4, 4));
       }},
      {"the Sounds tab clicked",
       [](const Targets& t) {
         PostMessageA(t.tabs, WM_LBUTTONDOWN, MK_LBUTTON, t.onSounds);
         PostMessageA(t.tabs, WM_LBUTTONUP, 0, t.onSounds);
       }},
      {"the right arrow pressed on the keyboard", [](const Targets&) { SystemKeyPress(VK_RIGHT); }},
  };
  for (const Case& c : cases) {
    DeleteFileA(log.c_str());
    WriteFileBytes(hold, "x");
    ScriptedMessageBoxes boxes;
    Open();
    ClickTab(form->tcLogos->Handle(), 1);  // the logos, with three item tabs
    form->tcItem->SetFocus();
    RECT sounds = TabItemRect(form->tcLogos->Handle(), 2);
    const Targets targets{form->btnChange->Handle(), form->tcLogos->Handle(),
                          MAKELPARAM((sounds.left + sounds.right) / 2, (sounds.top + sounds.bottom) / 2)};
    bool sawRunner = false;
    std::thread user([&] {
      for (int i = 0; i < 3000 && !sawRunner; ++i) {
        sawRunner = Starts(log) > 0;
        if (!sawRunner) Sleep(20);
      }
      c.give(targets);
      Sleep(100);  // the system's input reaches the queue
      DeleteFileA(hold.c_str());
    });
    form->btnChange->Click();  // the focus stays in the item row
    user.join();
    Pump();
    ASSERT_TRUE(sawRunner) << c.what;
    EXPECT_EQ(Starts(log), 1) << c.what;
    EXPECT_EQ(form->tcLogos->TabIndex(), 1) << c.what;
    EXPECT_EQ(form->tcItem->TabIndex(), 0) << c.what;
    EXPECT_TRUE(boxes.Requests.empty()) << c.what;
    EXPECT_TRUE(form->btnChange->Enabled()) << c.what;

    // Given after the wait, the same input is taken.
    c.give(targets);
    for (int i = 0; i < 100 && form->tcLogos->TabIndex() == 1 && form->tcItem->TabIndex() == 0 && Starts(log) == 1; ++i) {
      Sleep(10);
      Pump();
    }
    EXPECT_TRUE(form->tcLogos->TabIndex() == 2 || form->tcItem->TabIndex() == 1 || Starts(log) == 2) << c.what;
    form.reset();
  }
}

TEST_F(MainWindowKeys, AfterChangeReportsAMissingRunnerTheFocusGoesOnFromTheDisabledButton) {
  ScriptedMessageBoxes boxes;
  Open();
  form->btnChange->SetFocus();
  PressKey(VK_RETURN);
  ASSERT_EQ(boxes.Requests.size(), 1u);  // "Quillet.exe does not exist in: ..."
  EXPECT_EQ(FocusedName(), "btnHelp");
}

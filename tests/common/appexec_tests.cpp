#include <gtest/gtest.h>
#include <windows.h>
#include <atomic>
#include <thread>
#include "appexec.h"
#include "testfiles.h"
#include "msgbox.h"
#include "mvq_utilities.h"

namespace {
std::string CurrentDir() {
  char buf[MAX_PATH];
  // On success the returned count leaves out the closing null, so it is the string's length.
  DWORD n = GetCurrentDirectoryA(sizeof(buf), buf);
  return std::string(buf, n);
}

// Compares whole lines, so "ended" is not found inside a longer line; an empty log holds nothing
// and gives false.
bool Has(const std::vector<std::string>& lines, const std::string& line) {
  for (const auto& l : lines)
    if (l == line) return true;
  return false;
}

// Each test starts from the same current directory and leaves it so.
class AppExecTest : public ::testing::Test {
protected:
  void SetUp() override { saved_ = CurrentDir(); }
  void TearDown() override {
    // Execute leaves the process in the program's directory when ExePath is set, and the current
    // directory belongs to the whole process, so without this the next test would start somewhere
    // else.
    SetCurrentDirectoryA(saved_.c_str());
    // Takes away a handler a test has set: it may refer to that test's local variables, which are
    // gone by now.
    SetMessageBoxScript({});
  }
  // The stand-in saver copied to dir under name; its path.
  std::string PlaceSaver(const std::string& dir, const std::string& name) {
    // Makes one level only, so dir's parent must exist. A folder that is already there is fine, as
    // when one test places two savers.
    CreateDirectoryA(dir.c_str(), nullptr);
    std::string path = dir + "\\" + name;
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and cannot stand
    // in a function that returns a string.
    EXPECT_TRUE(CopyOver(HostPath(SAVER_FILE), path)) << path;
    return path;
  }
  std::string saved_;
};
}  // namespace

// Parameters are joined by one blank with no quoting. An empty parameter still brings its blank,
// so "x", "", "y" gives two blanks between x and y, and a single "" leaves one at the end.
TEST_F(AppExecTest, CommandLineIsNameAndParametersJoinedByBlanks) {
  struct Case { std::vector<std::string> params; const char* line; } cases[] = {
      {{"/a", "b c"}, "prog.exe /a b c"},
      {{}, "prog.exe"},
      {{""}, "prog.exe "},
      {{"x", "", "y"}, "prog.exe x  y"},
  };
  for (const Case& c : cases) {
    TAppExec exec;
    exec.ExeName = "prog.exe";
    for (const auto& p : c.params) exec.ExeParams()->Add(p);
    EXPECT_EQ(exec.CommandLine(), c.line);
  }
}

TEST_F(AppExecTest, FreshComponentAndProperties) {
  TAppExec exec;
  // -1 means that nothing has been executed yet, the same number LoaderErrorText words as "Pas
  // d'exécution".
  EXPECT_EQ(exec.ErrNo(), -1);
  EXPECT_TRUE(exec.ChangeDir);
  EXPECT_FALSE(exec.Wait);
  EXPECT_EQ(exec.WindowState(), wsNormal);
  EXPECT_EQ(exec.ShowCmd(), 1);
  EXPECT_EQ(exec.ExeParams()->Count(), 0);

  // The numbers are Win32's show commands: SW_SHOWNORMAL is 1, SW_SHOWMINIMIZED 2 and
  // SW_SHOWMAXIMIZED 3.
  exec.SetWindowState(wsMaximized);
  EXPECT_EQ(exec.ShowCmd(), 3);
  exec.SetWindowState(wsMinimized);
  EXPECT_EQ(exec.ShowCmd(), 2);
  exec.SetWindowState(wsNormal);
  EXPECT_EQ(exec.ShowCmd(), 1);

  TStringList given;
  given.Add("one");
  given.Add("two");
  exec.ExeParams()->Add("old");
  // Replaces the list instead of adding to it: "old" is gone and two entries are left.
  exec.SetExeParams(given);
  given.Add("three");  // a copy, not a reference
  ASSERT_EQ(exec.ExeParams()->Count(), 2);
  EXPECT_EQ(exec.ExeParams()->Strings(1), "two");

  // One closing backslash is dropped unless the path is a root, where it carries the meaning: "C:"
  // alone would be the drive's current directory. Just one goes, so a path ending in two keeps
  // one.
  struct Case { const char* in; const char* out; } paths[] = {
      {"C:\\Tools\\", "C:\\Tools"}, {"C:\\", "C:\\"}, {"\\", "\\"}, {"C:\\a\\\\", "C:\\a\\"},
      {"C:\\Tools", "C:\\Tools"}, {"", ""},
  };
  for (const Case& c : paths) {
    exec.SetExePath(c.in);
    EXPECT_EQ(exec.ExePath(), c.out) << c.in;
  }
}

TEST_F(AppExecTest, LoaderTextsByNumber) {
  // The texts are single-byte strings with E9 for the accented e. Two literals are split after it
  // because a hex escape swallows every hex digit that follows, and the "c" of the next syllable
  // is one. From 32 up a number reads as no error; numbers without a text, such as 7 or 31, give
  // "".
  struct Case { int no; const char* text; } cases[] = {
      {-1, "Pas d'ex\xE9" "cution"},
      {2, "Fichier non trouv\xE9"},
      {3, "Chemin non trouv\xE9"},
      {8, "M\xE9moire insuffisante pour d\xE9marrer l'application"},
      {21, "Application n\xE9" "cessitant des extensions 32-bit"},
      {32, "Pas d'erreur"},
      {193, "Pas d'erreur"},
      {7, ""}, {1, ""}, {-2, ""}, {22, ""}, {31, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TAppExec::LoaderErrorText(c.no), c.text) << c.no;
}

TEST_F(AppExecTest, PathWithBlanksStartsThatProgramWithTheUnquotedCommandLine) {
  ScratchDir dir("blanks");
  // Comes out as Program.exe beside the folder "Program Files". That is the file CreateProcess
  // tries first when it gets an unquoted path through "Program Files" and no separate program
  // name, so an empty decoy log shows that the right file was named.
  std::string decoy = PlaceSaver(dir.Path() + "Program Files", "..\\Program.exe");
  std::string real = PlaceSaver(dir.Path() + "Program Files", "My Saver.exe");
  TAppExec exec;
  exec.ExeName = real;
  exec.ExeParams()->Add("/S");
  exec.ExeParams()->Add("two words");
  exec.ChangeDir = false;
  exec.Wait = true;
  exec.Execute();
  EXPECT_EQ(exec.ErrNo(), 0);
  auto log = SaverLog(real);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "started|" + real + " /S two words|" + saved_);
  EXPECT_EQ(log[1], "ended");
  EXPECT_TRUE(SaverLog(decoy).empty());
  EXPECT_EQ(CurrentDir(), saved_);
}

TEST_F(AppExecTest, WaitingReallyWaitsForTheEnd) {
  ScratchDir dir("wait");
  std::string saver = PlaceSaver(dir.Path() + "s", "w.scr");
  std::string hold = dir.Path() + "s\\w.hold";
  // Must exist before the saver starts, or the saver could end at once.
  WriteFileBytes(hold, std::string("x"));
  std::atomic<bool> returned{false}, sawRunning{false};
  std::thread releaser([&] {
    // The order matters: whether Execute is still blocked is noted before the hold file goes,
    // since afterwards the saver may end at any moment. The file is deleted even when the log
    // never appears, so that Execute is not left waiting.
    if (WaitFor([&] { return !SaverLog(saver).empty(); })) sawRunning = !returned;
    DeleteFileA(hold.c_str());
  });
  TAppExec exec;
  exec.ExeName = saver;
  exec.Wait = true;
  exec.Execute();
  returned = true;
  releaser.join();
  EXPECT_TRUE(sawRunning);
  EXPECT_EQ(exec.ErrNo(), 0);
  auto log = SaverLog(saver);
  ASSERT_EQ(log.size(), 2u);  // it had ended before Execute returned
  EXPECT_EQ(log[1], "ended");
}

// A user's clicks and keys given while the caller waited are not run afterwards; the thread's
// other messages are.
TEST_F(AppExecTest, InputGivenDuringTheWaitIsDroppedOtherMessagesStay) {
  ScratchDir dir("waitinput");
  std::string saver = PlaceSaver(dir.Path() + "s", "i.scr");
  std::string hold = dir.Path() + "s\\i.hold";
  WriteFileBytes(hold, std::string("x"));
  MSG m;
  PeekMessageA(&m, nullptr, 0, 0, PM_NOREMOVE);  // the thread's queue exists before the posts
  // Read here and not in the lambda, where it would give the posting thread's own number.
  const DWORD waiter = GetCurrentThreadId();
  const UINT input[] = {WM_KEYDOWN, WM_CHAR, WM_SYSKEYDOWN, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_NCLBUTTONDOWN};
  std::thread user([&] {
    WaitFor([&] { return !SaverLog(saver).empty(); });
    for (UINT message : input) PostThreadMessageA(waiter, message, 0, 0);
    // Posted while the hold file still lies there, so the whole series is queued before the wait
    // can end.
    PostThreadMessageA(waiter, WM_APP + 1, 7, 0);
    DeleteFileA(hold.c_str());
  });
  TAppExec exec;
  exec.ExeName = saver;
  exec.Wait = true;
  exec.Execute();
  user.join();
  std::vector<UINT> left;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) left.push_back(m.message);
  // The loop empties the queue. That this one message survives shows that the input is picked out
  // by kind and the queue is not simply cleared.
  EXPECT_EQ(left, std::vector<UINT>{WM_APP + 1});
}

TEST_F(AppExecTest, WithoutWaitingReturnsWhileTheProgramRuns) {
  ScratchDir dir("nowait");
  std::string saver = PlaceSaver(dir.Path() + "s", "n.scr");
  std::string hold = dir.Path() + "s\\n.hold";
  WriteFileBytes(hold, std::string("x"));
  TAppExec exec;
  exec.ExeName = saver;
  exec.Execute();
  // Without waiting there is no result to store, so ErrNo keeps its starting value; a successful
  // waited run leaves 0.
  EXPECT_EQ(exec.ErrNo(), -1);
  // The program cannot end while the hold file lies there.
  EXPECT_FALSE(Has(SaverLog(saver), "ended"));
  DeleteFileA(hold.c_str());
  // Also needed for cleaning up: Windows does not delete the file of a running program, and the
  // scratch folder goes at the end of the test.
  EXPECT_TRUE(WaitFor([&] { return Has(SaverLog(saver), "ended"); }));
}

TEST_F(AppExecTest, ChangesDirectoryFirstAndLeavesItChanged) {
  ScratchDir dir("chdir");
  std::string saver = PlaceSaver(dir.Path() + "tools", "c.exe");
  TAppExec exec;
  exec.ExeName = "c.exe";  // found in the new current directory
  exec.SetExePath(dir.Path() + "tools\\");
  exec.Wait = true;
  exec.Execute();
  std::string tools = dir.Path() + "tools";
  EXPECT_EQ(CurrentDir(), tools);
  auto log = SaverLog(saver);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0], "started|c.exe|" + tools);

  // No directory: nothing changes.
  SetCurrentDirectoryA(saved_.c_str());
  // ChangeDir is still true by default here, but ExePath is empty, which means staying where we
  // are and is no error.
  TAppExec plain;
  plain.ExeName = saver;
  plain.Wait = true;
  plain.Execute();
  EXPECT_EQ(CurrentDir(), saved_);
}

TEST_F(AppExecTest, DirectoryThatCannotBeEnteredStartsNothing) {
  ScratchDir dir("badchdir");
  std::string saver = PlaceSaver(dir.Path() + "s", "b.exe");
  TAppExec exec;
  exec.ExeName = saver;
  exec.SetExePath(dir.Path() + "missing");
  exec.Wait = true;
  // The directory is changed before the start, so a failure there leaves no process, no log and
  // ErrNo at -1.
  EXPECT_THROW(exec.Execute(), EAppExecChDir);
  EXPECT_EQ(exec.ErrNo(), -1);
  EXPECT_EQ(CurrentDir(), saved_);
  EXPECT_TRUE(SaverLog(saver).empty());
}

TEST_F(AppExecTest, FailedStartsRaiseWithMeaningfulTexts) {
  ScratchDir dir("failstart");
  TAppExec missing;
  missing.ExeName = dir.Path() + "nothere.exe";
  try {
    missing.Execute();
    // FAIL returns from the test and throws nothing, so the catch below cannot swallow it.
    FAIL();
  } catch (const EAppExecWinExec& e) {
    EXPECT_EQ(missing.ErrNo(), 2);
    EXPECT_STREQ(e.what(), "Fichier non trouv\xE9");
  }

  // Not a program: the system's code is 32 or more; the text is the system's, never
  // the old loader's "no error".
  WriteFileBytes(dir / "text.exe", std::string("just some text, not a program at all\r\n"));
  TAppExec bad;
  bad.ExeName = dir / "text.exe";
  try {
    bad.Execute();
    FAIL();
  } catch (const EAppExecWinExec& e) {
    EXPECT_GE(bad.ErrNo(), 32);
    EXPECT_STRNE(e.what(), "Pas d'erreur");
    EXPECT_STRNE(e.what(), "");
  }
}

TEST_F(AppExecTest, LongCommandLinesArriveWhole) {
  ScratchDir dir("long");
  std::string saver = PlaceSaver(dir.Path() + "s", "l.exe");
  // Far longer than MAX_PATH (260) yet below the 32767 characters CreateProcess accepts, so a
  // fixed path-sized buffer on the way would show.
  std::string big(3000, 'q');
  TAppExec exec;
  exec.ExeName = saver;
  exec.ExeParams()->Add(big);
  exec.ExeParams()->Add("end");
  exec.Wait = true;
  exec.Execute();
  auto log = SaverLog(saver);
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log[0], "started|" + saver + " " + big + " end|" + saved_);
}

TEST_F(AppExecTest, ScreenSaverShowIsWaitedForFromItsOwnDirectory) {
  ScratchDir dir("savershow");
  std::string saver = PlaceSaver(dir.Path() + "My Savers", "Star field.scr");
  ExecuteScreenSaver(smShow, saver);
  auto log = SaverLog(saver);
  ASSERT_EQ(log.size(), 2u);
  // The saver's path is split: its folder becomes the current directory, and the command line
  // holds the bare file name and the switch.
  EXPECT_EQ(log[0], "started|Star field.scr /S|" + dir.Path() + "My Savers");
  EXPECT_EQ(log[1], "ended");
  EXPECT_EQ(CurrentDir(), dir.Path() + "My Savers");
}

TEST_F(AppExecTest, ScreenSaverConfigureIsNotWaitedFor) {
  ScratchDir dir("saverconf");
  std::string saver = PlaceSaver(dir.Path() + "s", "conf.scr");
  WriteFileBytes(dir.Path() + "s\\conf.hold", std::string("x"));
  ExecuteScreenSaver(smConfigure, saver);
  EXPECT_FALSE(Has(SaverLog(saver), "ended"));
  // The saver looks for the hold file by its own base name, conf; it can end once this is gone.
  DeleteFileA((dir.Path() + "s\\conf.hold").c_str());
  ASSERT_TRUE(WaitFor([&] { return Has(SaverLog(saver), "ended"); }));
  EXPECT_EQ(SaverLog(saver)[0], "started|conf.scr /C|" + dir.Path() + "s");
}

TEST_F(AppExecTest, ScreenSaverThatCannotStartIsReportedNotRaised) {
  std::vector<MessageBoxRequest> shown;
  SetMessageBoxScript([&](const MessageBoxRequest& r) {
    shown.push_back(r);
    return IDOK;
  });
  ExecuteScreenSaver(smShow, "C:\\no such folder\\gone.scr");
  ASSERT_EQ(shown.size(), 1u);
  // The box names the path as it was passed in, not the bare file name that goes into the command
  // line.
  EXPECT_EQ(shown[0].Text, "Error in starting: 'C:\\no such folder\\gone.scr'");
  EXPECT_EQ(shown[0].Caption, "Error");
}

TEST(SaverSwitches, TableInOrder) {
  const char* expected[] = {"", "/C", "/S", "/A", "/P"};
  for (int i = 0; i < 5; ++i) EXPECT_STREQ(SaverSwitches[i], expected[i]);
  // The modes index the table, so their numbers must match its order: smShow (2) picks "/S" and
  // smConfigure (1) picks "/C".
  EXPECT_EQ(int(smShow), 2);
  EXPECT_EQ(int(smConfigure), 1);
}

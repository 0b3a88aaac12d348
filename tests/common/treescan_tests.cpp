// The recursive file search over fixture trees made by the tests.
#include <gtest/gtest.h>
#include <windows.h>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>
#include "forms.h"
#include "sysutils.h"
#include "testfiles.h"
#include "treescan.h"

namespace {

// Makes the entries of a tree below root: a name ending in "\" is a folder, any other a file
// holding as many bytes as its name has characters.
void MakeTree(const std::string& root, const std::vector<std::string>& entries) {
  for (const std::string& e : entries) {
    if (e.back() == '\\') ASSERT_TRUE(CreateDirectoryA((root + e).c_str(), nullptr)) << e;
    else WriteFileBytes(root + e, e);
  }
}

// Runs a scanner and writes down its events, paths relative to the root:
// "dir X\", "file X\a.wav 7", "done X\c.wav" (what FileFound holds at the end of a folder).
struct Recorder {
  explicit Recorder(const std::string& root) : root(root) {
    scanner.OnDirectoryFound = [this](TObject*) { log.push_back("dir " + Rel() + Size()); };
    scanner.OnFileFound = [this](TObject*) {
      log.push_back("file " + Rel() + " " + std::to_string(scanner.FileSize()));
    };
    scanner.OnDirectoryDone = [this](TObject*) { log.push_back("done " + Rel()); };
    scanner.InitialDirectory = root;
  }
  std::string Rel() const {
    const std::string& p = scanner.FileFound();
    return p.compare(0, root.size(), root) == 0 ? p.substr(root.size()) : "<" + p + ">";
  }
  // A folder is reported with FileSize 0; anything else shows.
  std::string Size() const { return scanner.FileSize() ? " size " + std::to_string(scanner.FileSize()) : ""; }
  std::vector<std::string> Files() const {
    std::vector<std::string> files;
    for (const std::string& l : log)
      if (l.rfind("file ", 0) == 0) files.push_back(l.substr(5, l.rfind(' ') - 5));
    return files;
  }
  std::string root;
  TTreeScanner scanner;
  std::vector<std::string> log;
};

// A window whose messages the walk's message-queue step delivers.
struct QueueProbe {
  QueueProbe() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = Proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.lpszClassName = "TreeScanProbe";
    RegisterClassA(&wc);
    wnd = CreateWindowExA(0, "TreeScanProbe", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    SetWindowLongPtrA(wnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  ~QueueProbe() { DestroyWindow(wnd); }
  void Post() { PostMessageA(wnd, WM_APP, 0, 0); }
  static LRESULT CALLBACK Proc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_APP)
      if (auto* self = reinterpret_cast<QueueProbe*>(GetWindowLongPtrA(w, GWLP_USERDATA))) self->OnMessage();
    return DefWindowProcA(w, msg, wp, lp);
  }
  std::function<void()> OnMessage;
  HWND wnd = nullptr;
};

}  // namespace

// --- the pattern list ----------------------------------------------------------------------

TEST(TreeScannerMasks, PiecesBetweenSemicolonsLessTheEmptyOnes) {
  struct Case {
    std::string mask;
    std::vector<std::string> patterns;
  } cases[] = {
      {"*.SYS;*.BMP;*.JPG;*.JPEG", {"*.SYS", "*.BMP", "*.JPG", "*.JPEG"}},
      {"*.WAV", {"*.WAV"}},
      {"", {}},
      {"*.SYS;;*.BMP", {"*.SYS", "*.BMP"}},
      {";*.SYS;*.BMP;", {"*.SYS", "*.BMP"}},
      {";;;", {}},
      {" *.a ;*.B", {" *.a ", "*.B"}},  // nothing trimmed, case kept
  };
  for (const Case& c : cases) {
    TTreeScanner s;
    s.FileMask = c.mask;
    ASSERT_EQ(s.MaskCount(), static_cast<int>(c.patterns.size())) << c.mask;
    for (size_t i = 0; i < c.patterns.size(); ++i) EXPECT_EQ(s.GetMask(static_cast<int>(i)), c.patterns[i]) << c.mask;
    EXPECT_EQ(s.GetMask(static_cast<int>(c.patterns.size())), "") << c.mask;
  }
  EXPECT_EQ(TTreeScanner::GetToken("a,,b,c", 1, ','), "b");
  EXPECT_EQ(TTreeScanner::GetToken("a,,b,c", 2, ','), "c");
  EXPECT_EQ(TTreeScanner::GetToken("a,b", 5, ','), "");
}

TEST(TreeScannerMasks, CreatedIdle) {
  TTreeScanner s;
  EXPECT_FALSE(s.SearchInProgress());
  EXPECT_TRUE(s.Recursive);
  EXPECT_FALSE(s.ContinueSearch);
  EXPECT_EQ(s.FileFound(), "");
  EXPECT_EQ(s.FileSize(), 0);
  EXPECT_FALSE(s.OnFileFound || s.OnDirectoryFound || s.OnDirectoryDone);
}

// --- walks ---------------------------------------------------------------------------------

TEST(TreeScannerWalk, FilesSortedBeforeSubfoldersDepthFirst) {
  ScratchDir dir("scan-order");
  MakeTree(dir.Path(), {"b.wav", "A.wav", "x.txt", "X\\", "X\\c.wav", "a\\", "a\\z.WAV", "a\\d\\", "a\\d\\e.wav"});
  Recorder r(dir.Path());
  r.scanner.FileMask = "*.WAV";
  r.scanner.Execute();
  std::vector<std::string> expected = {
      "dir ",          "file A.wav 5",  "file b.wav 5",  "dir a\\", "file a\\z.WAV 7",  "dir a\\d\\",
      "file a\\d\\e.wav 9", "done a\\d\\e.wav", "done a\\d\\e.wav", "dir X\\", "file X\\c.wav 7",
      "done X\\c.wav", "done X\\c.wav"};
  EXPECT_EQ(r.log, expected);
  EXPECT_FALSE(r.scanner.SearchInProgress());
}

TEST(TreeScannerWalk, FilesComeInTheOrderOfTheLocalesComparisonWithoutCase) {
  ScratchDir dir("scan-locale");
  std::vector<std::string> names = {"a-b.wav", "ab.wav",   "a_b.wav", "A b.wav",  "a'b.wav", "\xE4.wav",
                                    "Z.wav",   "z1.wav",   "z10.wav", "z2.wav",   "co-op.wav", "coop.wav",
                                    "~x.wav",  "1.wav",    "B.WAV",   "b2.wav"};
  MakeTree(dir.Path(), names);
  std::vector<std::string> expected = names;
  std::stable_sort(expected.begin(), expected.end(),
                   [&](const std::string& a, const std::string& b) { return AnsiCompareText(dir / a, dir / b) < 0; });
  Recorder r(dir.Path());
  r.scanner.FileMask = "*.wav";
  r.scanner.Execute();
  EXPECT_EQ(r.Files(), expected);
}

TEST(TreeScannerWalk, PatternsMatchAnyCaseAndAFileMatchingTwoIsReportedOnce) {
  ScratchDir dir("scan-masks");
  MakeTree(dir.Path(), {"one.cur", "Two.ANI", "three.Cur", "four.bmp", "Sub\\", "Sub\\five.ani"});
  struct Case {
    std::string mask;
    std::vector<std::string> files;
  } cases[] = {
      {"*.CUR;*.ANI", {"one.cur", "three.Cur", "Two.ANI", "Sub\\five.ani"}},
      {"*.cur;;t*", {"one.cur", "three.Cur", "Two.ANI"}},  // three.Cur matches both
      {";*.ANI;", {"Two.ANI", "Sub\\five.ani"}},
      {"*.wav", {}},
  };
  for (const Case& c : cases) {
    Recorder r(dir.Path());
    r.scanner.FileMask = c.mask;
    r.scanner.Execute();
    EXPECT_EQ(r.Files(), c.files) << c.mask;
  }
}

TEST(TreeScannerWalk, AnEmptyMaskReportsEveryFolderAndNoFile) {
  ScratchDir dir("scan-nomask");
  MakeTree(dir.Path(), {"a.wav", "B\\", "B\\c.wav", "B\\D\\"});
  Recorder r(dir.Path());
  r.scanner.Execute();
  std::vector<std::string> expected = {"dir ", "dir B\\", "dir B\\D\\", "done B\\D\\", "done B\\D\\", "done B\\D\\"};
  EXPECT_EQ(r.log, expected);
}

TEST(TreeScannerWalk, NotRecursiveReportsTheSubfoldersAfterTheFilesWithoutEnteringThem) {
  ScratchDir dir("scan-flat");
  MakeTree(dir.Path(), {"b.wav", "Z\\", "Z\\in.wav", "y\\", "a.wav"});
  Recorder r(dir.Path());
  r.scanner.FileMask = "*.wav";
  r.scanner.Recursive = false;
  r.scanner.Execute();
  std::vector<std::string> expected = {"dir ", "file a.wav 5", "file b.wav 5", "dir y\\", "dir Z\\", "done Z\\"};
  EXPECT_EQ(r.log, expected);
}

TEST(TreeScannerWalk, HiddenAndSystemFoldersAreSkippedHiddenFilesAreNot) {
  ScratchDir dir("scan-hidden");
  MakeTree(dir.Path(), {"Hid\\", "Hid\\in.wav", "Sys\\", "Sys\\in.wav", "Open\\", "Open\\in.wav", "secret.wav",
                        "system.wav", "ro.wav"});
  ASSERT_TRUE(SetFileAttributesA((dir / "Hid").c_str(), FILE_ATTRIBUTE_HIDDEN));
  ASSERT_TRUE(SetFileAttributesA((dir / "Sys").c_str(), FILE_ATTRIBUTE_SYSTEM));
  ASSERT_TRUE(SetFileAttributesA((dir / "secret.wav").c_str(), FILE_ATTRIBUTE_HIDDEN));
  ASSERT_TRUE(SetFileAttributesA((dir / "system.wav").c_str(), FILE_ATTRIBUTE_SYSTEM));
  ASSERT_TRUE(SetFileAttributesA((dir / "ro.wav").c_str(), FILE_ATTRIBUTE_READONLY));
  // The fixture means something only where the file system keeps the attributes.
  ASSERT_TRUE(GetFileAttributesA((dir / "Hid").c_str()) & FILE_ATTRIBUTE_HIDDEN);
  ASSERT_TRUE(GetFileAttributesA((dir / "Sys").c_str()) & FILE_ATTRIBUTE_SYSTEM);
  Recorder r(dir.Path());
  r.scanner.FileMask = "*.wav";
  r.scanner.Execute();
  std::vector<std::string> expected = {"dir ",           "file ro.wav 6",       "file secret.wav 10",
                                       "file system.wav 10", "dir Open\\", "file Open\\in.wav 11",
                                       "done Open\\in.wav", "done Open\\in.wav"};
  EXPECT_EQ(r.log, expected);
  SetFileAttributesA((dir / "ro.wav").c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(TreeScannerWalk, AFolderThatCannotBeListedGetsItsTwoEventsOnly) {
  ScratchDir dir("scan-locked");
  MakeTree(dir.Path(), {"Locked\\", "Locked\\in.wav", "Next\\", "Next\\n.wav"});
  // Held open without sharing, the folder cannot be opened for listing.
  HANDLE hold = CreateFileA((dir / "Locked").c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  ASSERT_NE(hold, INVALID_HANDLE_VALUE);
  WIN32_FIND_DATAA data;
  HANDLE probe = FindFirstFileA((dir / "Locked\\*.*").c_str(), &data);
  if (probe != INVALID_HANDLE_VALUE) {
    FindClose(probe);
    CloseHandle(hold);
    GTEST_SKIP() << "this system lists a folder held open without sharing";
  }
  Recorder r(dir.Path());
  r.scanner.FileMask = "*.wav";
  r.scanner.Execute();
  CloseHandle(hold);
  std::vector<std::string> expected = {"dir ", "dir Locked\\", "done Locked\\", "dir Next\\", "file Next\\n.wav 10",
                                       "done Next\\n.wav", "done Next\\n.wav"};
  EXPECT_EQ(r.log, expected);
}

TEST(TreeScannerWalk, AStartingFolderThatDoesNotExist) {
  ScratchDir dir("scan-missing");
  Recorder r(dir.Path());
  r.scanner.InitialDirectory = dir / "not here";
  r.scanner.FileMask = "*.*";
  r.log.clear();
  r.scanner.Execute();
  EXPECT_EQ(r.log, (std::vector<std::string>{"dir not here\\", "done not here\\"}));
  EXPECT_EQ(r.scanner.InitialDirectory, dir / "not here\\");
}

TEST(TreeScannerWalk, InitialDirectoryIsNormalised) {
  ScratchDir dir("scan-initial");
  struct Case {
    std::string given, stored;
  } cases[] = {
      {dir / "Sounds", dir / "Sounds\\"},
      {dir / "Sounds\\", dir / "Sounds\\"},
      {dir / "Sounds\\\\", dir / "Sounds\\\\"},
      {"C:\\", "C:\\"},
      {"C:", "C:\\"},
  };
  for (const Case& c : cases) {
    TTreeScanner s;
    s.InitialDirectory = c.given;
    s.Recursive = false;
    s.Execute();
    EXPECT_EQ(s.InitialDirectory, c.stored) << c.given;
  }
}

TEST(TreeScannerWalk, AnEmptyStartSearchesTheCurrentFolder) {
  ScratchDir dir("scan-current");
  MakeTree(dir.Path(), {"here.wav"});
  char saved[MAX_PATH];
  GetCurrentDirectoryA(MAX_PATH, saved);
  ASSERT_TRUE(SetCurrentDirectoryA(dir.Path().c_str()));
  Recorder r(dir.Path());
  r.scanner.InitialDirectory.clear();
  r.scanner.FileMask = "*.wav";
  r.scanner.Execute();
  SetCurrentDirectoryA(saved);
  EXPECT_TRUE(AnsiSameText(r.scanner.InitialDirectory, dir.Path())) << r.scanner.InitialDirectory;
  EXPECT_EQ(r.Files(), std::vector<std::string>{"here.wav"});
}

// --- stopping, the message queue, errors ---------------------------------------------------

TEST(TreeScannerStop, ClearedInAFileEventTheFolderFinishesAndNoOtherIsEntered) {
  ScratchDir dir("scan-stop");
  MakeTree(dir.Path(), {"A\\", "A\\1.wav", "A\\2.wav", "A\\S\\", "A\\S\\3.wav", "B\\", "B\\4.wav"});
  Recorder r(dir.Path());
  r.scanner.FileMask = "*.wav";
  r.scanner.OnFileFound = [&](TObject*) {
    r.log.push_back("file " + r.Rel());
    r.scanner.ContinueSearch = false;
  };
  r.scanner.Execute();
  std::vector<std::string> expected = {"dir ",        "dir A\\", "file A\\1.wav", "file A\\2.wav",
                                       "done A\\2.wav", "done A\\2.wav"};
  EXPECT_EQ(r.log, expected);
  // The stop applies to one walk only.
  r.log.clear();
  r.scanner.OnFileFound = nullptr;
  r.scanner.Execute();
  EXPECT_EQ(r.log.size(), 8u);  // four folders, each found and done
}

TEST(TreeScannerStop, TheQueueRunsOncePerFolderBeforeTheFolderIsRead) {
  ScratchDir dir("scan-queue");
  MakeTree(dir.Path(), {"1.wav", "2.wav", "A\\", "A\\3.wav", "A\\4.wav", "B\\", "B\\5.wav", "C\\"});
  Recorder r(dir.Path());
  r.scanner.FileMask = "*.wav";
  QueueProbe probe;
  probe.OnMessage = [&] { r.log.push_back("queue"); };
  // One message waits after every folder reported; the walk delivers it before the next one.
  r.scanner.OnDirectoryFound = [&](TObject*) {
    r.log.push_back("dir " + r.Rel());
    probe.Post();
  };
  r.scanner.Execute();
  // The message posted in the last folder waits for whoever runs the queue next.
  std::vector<std::string> expected = {"dir ",  "file 1.wav 5",   "file 2.wav 5", "queue",
                                       "dir A\\", "file A\\3.wav 7", "file A\\4.wav 7", "done A\\4.wav", "queue",
                                       "dir B\\", "file B\\5.wav 7", "done B\\5.wav", "queue", "dir C\\",
                                       "done C\\", "done C\\"};
  EXPECT_EQ(r.log, expected);
}

TEST(TreeScannerStop, AStopDeliveredByTheQueueEndsTheWalkBeforeTheNextFolder) {
  ScratchDir dir("scan-queuestop");
  MakeTree(dir.Path(), {"1.wav", "A\\", "A\\2.wav", "B\\", "B\\3.wav"});
  Recorder r(dir.Path());
  r.scanner.FileMask = "*.wav";
  QueueProbe probe;
  probe.OnMessage = [&] { r.scanner.ContinueSearch = false; };
  r.scanner.OnFileFound = [&](TObject*) {
    r.log.push_back("file " + r.Rel());
    probe.Post();  // as a Stop click would arrive
  };
  r.scanner.Execute();
  EXPECT_EQ(r.log, (std::vector<std::string>{"dir ", "file 1.wav", "done 1.wav"}));
}

TEST(TreeScannerStop, AnErrorInAnEventReachesTheCallerAndEndsTheSearch) {
  ScratchDir dir("scan-error");
  MakeTree(dir.Path(), {"1.wav", "2.wav", "A\\", "A\\3.wav"});
  Recorder r(dir.Path());
  r.scanner.FileMask = "*.wav";
  bool inProgress = false;
  r.scanner.OnFileFound = [&](TObject*) {
    inProgress = r.scanner.SearchInProgress();
    throw Exception("stop here");
  };
  EXPECT_THROW(r.scanner.Execute(), Exception);
  EXPECT_TRUE(inProgress);
  EXPECT_FALSE(r.scanner.SearchInProgress());
  EXPECT_EQ(r.log, std::vector<std::string>{"dir "});
  // Nothing of the walk stays open: the folder can go at once.
  ASSERT_TRUE(DeleteFileA((dir / "A\\3.wav").c_str()));
  EXPECT_TRUE(RemoveDirectoryA((dir / "A").c_str()));
}

// The monitor inside a program built like kol, run under its switches.
#include <gtest/gtest.h>
#include <regex>
#include "monitor_test_util.h"
#include "peeko.h"
#include "sysutils.h"

namespace {
// The paths come from build macros and may hold forward slashes, while the tests extend them with
// "\\" and file names.
std::string Win(std::string p) {
  for (char& c : p)
    if (c == '/') c = '\\';
  return p;
}
// Keep TargetExe above TargetMap, which is derived from it: constants of one source file are
// initialised in the order they are written.
const std::string TargetExe = Win(PEEKO_TARGET_EXE);
const std::string TargetMap = ChangeFileExt(TargetExe, ".map");
const std::string ViewerExe = Win(PEEKO_VIEWER_EXE);
const std::string AppBuilderExe = Win(PEEKO_APPBUILDER_EXE);
const std::string Sources = Win(PEEKO_TARGET_SOURCES);

// Looks the line number up in the target's source at run time, so editing a target unit does not
// break the expected reports as long as its markers stay.
int Marker(const char* file, const char* marker) { return MarkerLine(Sources + "\\" + file, marker); }

// Builds one expected block line of the report. A name longer than eight characters is not cut but
// pushes the columns right: "leakmemory" takes ten. The contents argument brings its own leading
// blank, and trailing blanks count, since Has compares whole lines.
std::string BlockLine(const char* unit, int line, int size, const std::string& contents) {
  return Format("%-8s %8d %10d   %s", unit, line, size, contents.c_str());
}

std::string Repeat(const char* s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// The test program copied into a folder of its own, with its map unless told otherwise.
class Program : public ::testing::Test {
protected:
  // Must run first in a test: it sets dir and exe, on which the other helpers rely. The copies
  // keep their file times because the monitor refuses a map older than its program. The viewer
  // gets the name peekomonapp.exe, under which the program finds it in its own folder.
  void Prepare(const char* name, bool withMap = true, bool withViewer = false) {
    dir = TempFolder(name);
    exe = dir + "\\peekotarget.exe";
    CopyKeepingTime(TargetExe, exe);
    if (withMap) CopyKeepingTime(TargetMap, dir + "\\peekotarget.map");
    if (withViewer) CopyKeepingTime(ViewerExe, dir + "\\peekomonapp.exe");
  }
  DWORD Run(const std::string& args) { return RunProgramAndWait(exe, args); }
  std::vector<std::string> Report() { return Lines(ReadText(dir + "\\peekotarget.pko")); }
  // Each message box is expected as one line: its caption, a bar and its text. A test that wants
  // no box compares with the empty string.
  std::string Boxes() { return ReadText(dir + "\\boxes.txt"); }
  std::string Errors() { return ReadText(dir + "\\errors.txt"); }
  static bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }
  // Gives lines.size() when the line is absent, so a caller must check the result against the size
  // before indexing with it.
  static size_t IndexOf(const std::vector<std::string>& lines, const std::string& line) {
    return static_cast<size_t>(std::find(lines.begin(), lines.end(), line) - lines.begin());
  }
  std::string dir, exe;
};

void CloseProgramWindow(HWND w) {
  DWORD pid = 0;
  GetWindowThreadProcessId(w, &pid);
  // The handle is taken before WM_CLOSE is posted, while the process still exists; afterwards its
  // id might no longer lead to it. Waiting for the exit, for at most 10 seconds, keeps the window
  // from being found by a later test.
  HANDLE p = OpenProcess(SYNCHRONIZE, FALSE, pid);
  PostMessageA(w, WM_CLOSE, 0, 0);
  if (p) {
    WaitForSingleObject(p, 10000);
    CloseHandle(p);
  }
}

// A window of the viewer's class and title in this process, which is not the viewer program.
struct TImpostor {
  // Static because the window procedure has no object to write to. The count therefore outlives an
  // impostor, and a test must set it back to 0 itself.
  static inline int Received = 0;
  static LRESULT CALLBACK Proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_COPYDATA) {
      ++Received;
      // TRUE tells the sender that the data was taken, so a program fooled by this window would
      // count its report as delivered.
      return TRUE;
    }
    return DefWindowProcA(w, m, wp, lp);
  }
  TImpostor() {
    WNDCLASSA wc = {};
    wc.lpfnWndProc = Proc;
    wc.lpszClassName = "TPeekoMonitor";
    RegisterClassA(&wc);
    Window = CreateWindowExA(0, "TPeekoMonitor", "Peeko Monitor", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                             nullptr, nullptr);
  }
  ~TImpostor() {
    // The window goes first: Windows does not unregister a class that still has windows.
    DestroyWindow(Window);
    UnregisterClassA("TPeekoMonitor", nullptr);
  }
  HWND Window;
};

HWND OtherProcessViewer() {
  // Each search goes on behind the window found last, so the impostor of this process is passed
  // over and the loop ends at a foreign window or at null.
  for (HWND w = nullptr; (w = FindWindowExA(nullptr, w, "TPeekoMonitor", "Peeko Monitor"));) {
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    if (pid != GetCurrentProcessId()) return w;
  }
  return nullptr;
}
}  // namespace

TEST_F(Program, LeaksReportedByUnitLineCallerAndContents) {
  Prepare("leaks");
  // PEEKOALIVE switches the monitor on, and PEEKONOMONSHOW leaves the viewer out, so the report
  // file is the only output.
  ASSERT_EQ(Run("PEEKOALIVE PEEKONOMONSHOW leaks"), 0u);
  std::vector<std::string> r = Report();
  ASSERT_GT(r.size(), 10u);
  EXPECT_EQ(r[0], "PEEKO Report on peekotarget.exe");
  EXPECT_EQ(r[7], "Memory Not Freed:");
  int bytes = Marker("leakmemory.cpp", "@leak-bytes");
  int str = Marker("leakmemory.cpp", "@leak-string");
  // The block has 100 bytes, but the dump stops after 20.
  EXPECT_TRUE(Has(r, BlockLine("leakmemory", bytes, 100, " m: " + Repeat("00 ", 20)))) << ReadText(dir + "\\peekotarget.pko");
  size_t abc = IndexOf(r, BlockLine("leakmemory", bytes, 3, " m: 41 42 43 "));
  // One check covers two cases: IndexOf gives r.size() for a missing block line, and a block line
  // at the very end would have no caller line behind it.
  ASSERT_LT(abc + 1, r.size());
  EXPECT_EQ(r[abc + 1], Format(" %-8s %8d", "leakobjects", Marker("leakobjects.cpp", "@leak-caller")));
  // A long string's block has 8 bytes in front of the text and a zero behind it: 8 + 3 + 1 = 12
  // for "abc".
  EXPECT_TRUE(Has(r, BlockLine("leakmemory", str, 12, " s: abc")));
  // An object takes the place of the request before it: here the string's.
  EXPECT_TRUE(Has(r, BlockLine("leakmemory", str, 8, " o: TLeakedThing")));
  // A resized block is listed once, with its new size and the line of the ReallocMem call, not
  // that of the 16 bytes first asked for.
  EXPECT_TRUE(Has(r, BlockLine("leakmemory", Marker("leakmemory.cpp", "@leak-resized"), 4000, " m: " + Repeat("5A ", 20))));
  // FreedBytes gives its 64 bytes back, so no line may show that size.
  EXPECT_EQ(std::count_if(r.begin(), r.end(), [](auto& l) { return l.find(" 64 ") != std::string::npos; }), 0);
  size_t units = IndexOf(r, "Unit Map:");
  ASSERT_LT(units, r.size());
  std::regex unitLine("leakmemory +[A-Z]:\\\\.*\\\\leakmemory\\.cpp");
  EXPECT_TRUE(std::any_of(r.begin() + static_cast<long>(units), r.end(), [&](auto& l) { return std::regex_match(l, unitLine); }));
  EXPECT_EQ(Boxes(), "");
}

TEST_F(Program, BlockAskedForByInlinedLibraryCodeNamesTheCallingLine) {
  Prepare("inlined");
  ASSERT_EQ(Run("PEEKOALIVE PEEKONOMONSHOW leaks"), 0u);
  std::vector<std::string> r = Report();
  // The string's buffer: its first 20 bytes, whatever room the library gave it.
  std::string hex;
  for (char c : std::string("grown through the li")) hex += Format("%02X ", static_cast<unsigned char>(c));
  // The size is left open as [0-9]+ because the library decides how much room the string gets. The
  // dump holds only hex digits and blanks, so it can go into the pattern unescaped.
  std::regex buffer(Format("leakmemory %8d +[0-9]+    m: %s", Marker("leakmemory.cpp", "@leak-append"), hex.c_str()));
  EXPECT_EQ(std::count_if(r.begin(), r.end(), [&](auto& l) { return std::regex_match(l, buffer); }), 1)
      << ReadText(dir + "\\peekotarget.pko");
}

TEST_F(Program, GuardBytesBehindEachBlock) {
  Prepare("guards");
  // In a "$" parameter each letter is a switch: C turns the guard bytes on and A the monitor.
  ASSERT_EQ(Run("$CA PEEKONOMONSHOW leaks"), 0u);
  std::vector<std::string> r = Report();
  int bytes = Marker("leakmemory.cpp", "@leak-bytes");
  // Sizes include the four CC guard bytes: the 3 bytes asked for are listed as 7 and the 100 below
  // as 104. In the longer block the guards lie beyond the 20 dumped bytes.
  EXPECT_TRUE(Has(r, BlockLine("leakmemory", bytes, 7, " m: 41 42 43 CC CC CC CC "))) << ReadText(dir + "\\peekotarget.pko");
  EXPECT_TRUE(Has(r, BlockLine("leakmemory", bytes, 104, " m: " + Repeat("00 ", 20))));
}

TEST_F(Program, OverrunFoundOnFreeNamesItsPlaceAndEndsTheReport) {
  Prepare("overrun");
  // M keeps the report from the viewer, as PEEKONOMONSHOW does.
  EXPECT_EQ(Run("$CAM overrun"), 1u);
  std::smatch m;
  std::string errors = Errors();
  ASSERT_TRUE(std::regex_search(errors, m, std::regex("^Peeko detects corrupted memory in a block allocated at ([0-9A-F]{8})\n$")))
      << errors;
  // The block stays recorded with its broken guard: the report at the end fails the same way.
  EXPECT_EQ(Boxes(), "Error|" + errors);
  EXPECT_FALSE(PathExists(dir + "\\peekotarget.pko"));
  // The address is the allocating line's, in the program loaded at its preferred base.
  uint32_t address = std::stoul(m[1].str(), nullptr, 16);
  // From here the map is read into this test process, through the same variables the monitor uses
  // in the program.
  Peeko::MapFileName = dir + "\\peekotarget.map";
  ASSERT_EQ(ReadMapFile(), "");
  // Map offsets count from the start of the code at 0x401000, so an address such as 00401110 is
  // looked up as 0x110.
  const TMapObj* place = LineOfOffset(static_cast<int32_t>(address - 0x401000));
  ASSERT_NE(place, nullptr);
  EXPECT_STREQ(place->UnitName, "leakobjects");
  EXPECT_EQ(place->Line, Marker("leakobjects.cpp", "@overrun"));
  // The maps are globals shared with the other tests, so they are released and the pointer and
  // name reset.
  FreeLineMap();
  delete Peeko::UnitMap;
  Peeko::UnitMap = nullptr;
  Peeko::MapFileName.clear();
}

TEST_F(Program, OverrunFoundByDeleteRaisedAtTheNextSafePoint) {
  Prepare("overrun_delete");
  EXPECT_EQ(Run("$CAM overrun-delete"), 1u);
  std::string errors = Errors();
  // "no error yet" has to come first: the delete only notes the damage, and the error is raised
  // later.
  EXPECT_TRUE(std::regex_match(errors, std::regex("no error yet\nPeeko detects corrupted memory in a block allocated at [0-9A-F]{8}\n")))
      << errors;
}

TEST_F(Program, DeadWithoutSwitchesOrDevEnvironment) {
  // Without a map the program must still end with 0, which shows that an inactive monitor does not
  // even ask for one.
  Prepare("dead", false);
  EXPECT_EQ(Run("leaks"), 0u);
  EXPECT_FALSE(PathExists(dir + "\\peekotarget.pko"));
  EXPECT_EQ(Boxes(), "");
}

TEST_F(Program, DevEnvironmentRunningNeedsTheMap) {
  Prepare("devenv", false);
  HANDLE builder = StartProgram(AppBuilderExe, "");
  ASSERT_NE(builder, nullptr);
  // The program looks for this window when it starts, so it may run only once the window exists.
  // No switch is given: the window alone turns the monitor on.
  HWND w = WaitForWindow("TAppBuilder", nullptr);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Run("leaks"), 1u);
  EXPECT_EQ(Boxes(), "Peeko Error|Map File must be DETAILED\n");
  EXPECT_FALSE(PathExists(dir + "\\peekotarget.pko"));
  // A builder left running would also turn the monitor on in tests that count on its absence.
  CloseProgramWindow(w);
  CloseHandle(builder);
}

// The program's own map with another code length on its segment line (columns 16 to 23).
std::string WithCodeLength(const char* length) {
  std::string map = ReadText(TargetMap);
  size_t text = map.find(".text");
  // Goes back from ".text" to the start of its line. If that is the first line, rfind gives npos,
  // and adding 1 wraps to 0.
  size_t line = map.rfind('\n', text) + 1;
  // Column 16 is index 15. The new length must have exactly 8 characters, or the columns behind it
  // would move.
  return map.replace(line + 15, 8, length);
}

TEST_F(Program, BadMapsEndTheProgramAtItsStart) {
  struct {
    const char* name;
    // An empty text means that the real map is copied; any other text is written in its place.
    std::string map;
    // Counted in the 100 ns units of a file time, the stale map is one hour older than the
    // program: 3600 s times 10,000,000.
    LONGLONG shift;
    const char* box;
  } cases[] = {
      {"corrupt", "no map at all\r\n", 0, "Peeko Error|Map File corrupt\n"},
      {"stale", "", -36000000000LL, "Peeko Error|Map File out of date: re-build\n"},
      {"no code length", WithCodeLength("00000000"), 0, "Peeko Error|Map File corrupt\n"},
      {"code length not hexadecimal", WithCodeLength("0004X000"), 0, "Peeko Error|Map File corrupt\n"},
      {"code beyond the program", WithCodeLength("7FFF0000"), 0, "Peeko Error|Map File corrupt\n"},
  };
  for (auto& c : cases) {
    Prepare(c.name, c.map.empty());
    if (!c.map.empty()) WriteText(dir + "\\peekotarget.map", c.map);
    // Every map gets a time relative to the program's, so in the cases with shift 0 only the
    // contents can be the reason for the refusal.
    SetFileTimeLike(dir + "\\peekotarget.map", exe, c.shift);
    EXPECT_EQ(Run("PEEKOALIVE leaks"), 1u) << c.name;
    EXPECT_EQ(Boxes(), c.box) << c.name;
    EXPECT_FALSE(PathExists(dir + "\\peekotarget.pko")) << c.name;
  }
}

TEST_F(Program, DormantReportsNothing) {
  Prepare("dormant");
  ASSERT_EQ(Run("PEEKOALIVE PEEKODORMANT PEEKONOMONSHOW leaks"), 0u);
  std::vector<std::string> r = Report();
  ASSERT_GT(r.size(), 10u);
  EXPECT_EQ(r[4], "At peak 0 pointers were allocated");
  EXPECT_EQ(r[5], "amounting to 0 bytes of memory");
  EXPECT_EQ(r[9], "Unit Map:");
}

TEST_F(Program, LockedWhenThreaded) {
  Prepare("thread");
  ASSERT_EQ(Run("PEEKOALIVE PEEKONOMONSHOW thread"), 0u);
  EXPECT_TRUE(Has(Report(), BlockLine("leakmemory", Marker("leakmemory.cpp", "@leak-bytes"), 5, " m: 00 00 00 00 00 ")));
}

TEST_F(Program, ReportSentToTheRunningViewer) {
  Prepare("viewer");
  std::string out = TempFolder("viewer_out");
  HANDLE viewer = StartProgram(ViewerExe, "/out:" + out);
  ASSERT_NE(viewer, nullptr);
  HWND w = WaitForWindow("TPeekoMonitor", "Peeko Monitor");
  // The viewer's window must exist before the program runs, as no viewer was copied beside the
  // program to be started instead.
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(Run("PEEKOALIVE leaks"), 0u);
  std::string text = ReadText(dir + "\\peekotarget.pko");
  ASSERT_FALSE(text.empty());
  // The size in the log is one more than the text because the closing zero byte is sent along; the
  // data file below ends with it too.
  EXPECT_EQ(ReadText(out + "\\peekomon.log"), Format("1 0 %u\r\n", static_cast<unsigned>(text.size() + 1)));
  EXPECT_EQ(ReadText(out + "\\peekomon1.dat"), text + std::string(1, '\0'));
  int windows = 0;
  for (HWND v = nullptr; (v = FindWindowExA(nullptr, v, "TPeekoMonitor", nullptr));) ++windows;
  EXPECT_EQ(windows, 1);  // no second viewer was started
  CloseProgramWindow(w);
  CloseHandle(viewer);
}

TEST_F(Program, ViewerStartedWhenAbsentAndNeverAnImpostor) {
  Prepare("viewer_start", true, true);
  TImpostor impostor;
  ASSERT_NE(impostor.Window, nullptr);
  TImpostor::Received = 0;
  ASSERT_EQ(Run("PEEKOALIVE leaks"), 0u);
  // Class and title match the viewer's, yet nothing may arrive here: the program must tell the
  // viewer by more than these two.
  EXPECT_EQ(TImpostor::Received, 0);
  HWND started = OtherProcessViewer();
  ASSERT_NE(started, nullptr);
  // Started without an /out folder, the viewer leaves its data beside the program.
  EXPECT_EQ(ReadText(dir + "\\peekomon1.dat"), ReadText(dir + "\\peekotarget.pko") + std::string(1, '\0'));
  CloseProgramWindow(started);
}

TEST_F(Program, ReportFileThatCannotBeCreatedStopsTheDelivery) {
  Prepare("nofile");
  // A folder under the report's name makes creating the file fail.
  CreateDirectoryA((dir + "\\peekotarget.pko").c_str(), nullptr);
  std::string out = TempFolder("nofile_out");
  HANDLE viewer = StartProgram(ViewerExe, "/out:" + out);
  HWND w = WaitForWindow("TPeekoMonitor", "Peeko Monitor");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Run("PEEKOALIVE leaks"), 1u);
  EXPECT_EQ(Boxes(), "Error|Peeko cannot create the log file\n");
  // The viewer is running and ready, but a failed file ends the program before anything is sent to
  // it.
  EXPECT_FALSE(PathExists(out + "\\peekomon.log"));
  CloseProgramWindow(w);
  CloseHandle(viewer);
  RemoveDirectoryA((dir + "\\peekotarget.pko").c_str());
}

TEST_F(Program, TableTooLargeForTheProcessStopsTheStart) {
  Prepare("too_large");
  // This is the largest capacity the switch yields. It needs 2 * 67108863 + 1 = 134217727 slots,
  // and at 28 bytes or more for each entry that is over 3.7 GB, more than a 32-bit process can get
  // in one piece.
  EXPECT_EQ(Run("PEEKOALIVE PEEKONUM=67108863 leaks"), 1u);
  EXPECT_EQ(Boxes(),
            "Error|Peeko cannot allocate enough memory to operate. Try setting PEEKONUM to a smaller value.\n");
  EXPECT_FALSE(PathExists(dir + "\\peekotarget.pko"));
}

TEST_F(Program, ReportBuiltButSentNowhere) {
  Prepare("nowhere");
  // Turning off both outputs is no error: the program ends with 0 and shows no box.
  EXPECT_EQ(Run("PEEKOALIVE PEEKONOFILESHOW PEEKONOMONSHOW leaks"), 0u);
  EXPECT_FALSE(PathExists(dir + "\\peekotarget.pko"));
  EXPECT_EQ(Boxes(), "");
}

/*
 * Checks the text of the leak report line by line, without running a monitored program. The
 * fixture fills the monitor's global line map, unit map and allocation table by hand; a test then
 * records blocks in the table, lets BuildReport turn them into lines and compares these. Recorded
 * blocks are real buffers whose bytes the report reads, so they must live until it is built. The
 * remaining tests cover the hex dump, the number format and the writing of the file.
 */
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include "monitor_test_util.h"
#include "peeko.h"

namespace {
// The report must find this class's name from the object's memory alone and show it behind "o:".
class TReportProbe : public TObject {
public:
  int Data = 1;
};

// A line map and a table made by hand: alpha lines 10 and 20 from 0x100, then no line from
// 0x300; averylongunitname line 5 from 0x400, no line from 0x500.
class Report : public ::testing::Test {
protected:
  void SetUp() override {
    Peeko::LineMap = new TIntegerList;
    Add(0x100, "alpha", 10);
    Add(0x200, "alpha", 20);
    Add(0x300, "ignore", 21);
    Add(0x400, "averylongunitname", 5);
    Add(0x500, "ignore", 6);
    Peeko::LineMap->SetSorted(true);
    Peeko::UnitMap = new std::vector<std::string>{"alpha=C:\\src\\alpha.cpp", "averylongunitname=C:\\src\\long.cpp"};
    Peeko::CodeBase = 0x401000;
    Peeko::ModuleFileName = "C:\\Prog\\kol.exe";
    Peeko::GuardBlocks = false;
    Peeko::Capacity = 1000;
    // The peaks are printed in the report, so counts left by another test would show up in it.
    Peeko::BlockCount = Peeko::PeakBlockCount = Peeko::ByteTotal = Peeko::PeakByteTotal = 0;
    ASSERT_TRUE(AllocateTable(Peeko::Table, 1000));
  }
  void TearDown() override {
    FreeTable(Peeko::Table);
    FreeLineMap();
    delete Peeko::UnitMap;
    Peeko::UnitMap = nullptr;
    // PeaksAndGuards turns the guards on; left on, they would make the report look for guard bytes
    // behind blocks that have none.
    Peeko::GuardBlocks = false;
  }
  static void Add(int32_t offset, const char* unit, int line) { Peeko::LineMap->AddObject(offset, new TMapObj(unit, line)); }
  // The location and callers are offsets from CodeBase, like those of the line map. Pass at most
  // four callers, as the entry has room for no more; a 0 marks an unused place.
  static void Record(const void* p, int32_t size, int32_t location, TBlockKind kind,
                     std::initializer_list<int32_t> callers = {}) {
    TAllocationEntry e = {reinterpret_cast<uint32_t>(p), size, location, kind, {0, 0, 0, 0}};
    int i = 0;
    for (int32_t c : callers) e.Callers[i++] = c;
    InsertEntry(e);
  }
  static std::vector<std::string> Build() {
    // The list starts with a line in it to show that BuildReport replaces the contents instead of
    // adding to them.
    std::vector<std::string> lines{"old"};
    BuildReport(lines);
    return lines;
  }
  // The lines between the column heading and "Unit Map:".
  static std::vector<std::string> Blocks(const std::vector<std::string>& lines) {
    auto from = std::find(lines.begin(), lines.end(), "unitname     line       bytes      contents");
    auto to = std::find(lines.begin(), lines.end(), "Unit Map:");
    // If either heading is missing the result is empty, so a broken layout fails the comparison
    // instead of running past the end.
    return from == lines.end() || to == lines.end() ? std::vector<std::string>{} : std::vector<std::string>(from + 1, to);
  }
};
}  // namespace

TEST(HexDumpText, BytesAsHexWithBlanks) {
  struct {
    std::string in, out;
  } cases[] = {{"", ""}, {std::string("\x41\x42\x00\xCC", 4), "41 42 00 CC "}, {"\x0F\xF0", "0F F0 "}};
  // HexDump replaces the string in place, hence the copy. The input with a zero byte is built with
  // its length, as a plain literal would end at the zero.
  for (auto& c : cases) {
    std::string d = c.in;
    HexDump(d);
    EXPECT_EQ(d, c.out);
  }
}

TEST(CountText, ThousandsSeparators) {
  EXPECT_EQ(FormatCount(0), "0");
  EXPECT_EQ(FormatCount(999), "999");
  EXPECT_EQ(FormatCount(4123), "4,123");
  EXPECT_EQ(FormatCount(1234567), "1,234,567");
}

TEST_F(Report, EmptyTable) {
  std::vector<std::string> lines = Build();
  // Nine lines lead up to the column heading, and "Unit Map:" and the two units make twelve. An
  // empty table still gets all headings.
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_EQ(lines[0], "PEEKO Report on kol.exe");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[2].rfind("Generated at ", 0), 0u);
  EXPECT_EQ(lines[4], "At peak 0 pointers were allocated");
  EXPECT_EQ(lines[5], "amounting to 0 bytes of memory");
  EXPECT_EQ(lines[7], "Memory Not Freed:");
  EXPECT_EQ(lines[8], "unitname     line       bytes      contents");
  EXPECT_EQ(lines[9], "Unit Map:");
  EXPECT_EQ(lines[10], "alpha                C:\\src\\alpha.cpp");
  EXPECT_EQ(lines[11], "averylongunitname    C:\\src\\long.cpp");
}

TEST_F(Report, ContentsOfEachKind) {
  unsigned char abc[3] = {0x41, 0x42, 0x43};
  unsigned char hundred[100];
  for (int i = 0; i < 100; ++i) hundred[i] = static_cast<unsigned char>(i);
  // A string's text begins after 8 bytes, and the second 32-bit number is its length. Here it is
  // 0, so nothing follows "s:".
  unsigned char str8[8] = {1, 0, 0, 0, 0, 0, 0, 0};
  unsigned char strAbc[12] = {1, 0, 0, 0, 3, 0, 0, 0, 'a', 'b', 'c', 0};
  unsigned char strNoZero[11] = {1, 0, 0, 0, 3, 0, 0, 0, 'x', 'y', 'z'};  // text ends with the block
  TReportProbe* probe = new TReportProbe;
  // An object whose first four bytes are zero has no class to name and is shown as an anomaly.
  uint32_t zeroClass[4] = {0, 0, 0, 0};
  Record(abc, 3, 0x110, bkMemory);
  Record(hundred, 100, 0x120, bkMemory);
  Record(str8, 8, 0x130, bkString);
  Record(strAbc, 12, 0x140, bkString);
  Record(strNoZero, 11, 0x150, bkString);
  Record(probe, sizeof(TReportProbe), 0x160, bkObject);
  Record(zeroClass, 16, 0x170, bkObject);
  // Addresses this low are never mapped, so reading them fails; the report must write "anomaly"
  // and go on with the next block.
  Record(reinterpret_cast<void*>(0x10), 16, 0x180, bkMemory);  // unreadable
  Record(reinterpret_cast<void*>(0x20), 16, 0x190, bkString);
  std::vector<std::string> blocks = Blocks(Build());
  std::vector<std::string> expected = {
      "alpha          10          3    m: 41 42 43 ",
      "",
      "alpha          10        100    m: 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E 0F 10 11 12 13 ",
      "",
      "alpha          10          8    s:",
      "",
      "alpha          10         12    s: abc",
      "",
      "alpha          10         11    s: xyz",
      "",
      "alpha          10          " + std::to_string(sizeof(TReportProbe)) + "    o: TReportProbe",
      "",
      "alpha          10         16    o: anomaly",
      "",
      "alpha          10         16    m: anomaly",
      "",
      "alpha          10         16    s: anomaly",
      "",
  };
  EXPECT_EQ(blocks, expected);
  delete probe;
}

TEST_F(Report, PlacesCallersAndOrder) {
  char a[4] = {}, b[4] = {}, c[4] = {}, d[4] = {};
  Record(a, 4, 0x410, bkMemory, {0x210, 0x350, 0x410, 0});  // second caller has no line
  Record(b, 4, 0x210, bkMemory);
  Record(c, 4, 0x210, bkMemory, {0x150});
  Record(d, 4, 0x350, bkMemory);  // no line: not listed
  std::vector<std::string> blocks = Blocks(Build());
  // Ascending by place; the two blocks of one place come in either order.
  ASSERT_EQ(blocks.size(), 9u);
  EXPECT_EQ(blocks[0], blocks[0].substr(0, 5) == "alpha" ? blocks[0] : "");
  EXPECT_EQ(std::count(blocks.begin(), blocks.end(), "alpha          20          4    m: 00 00 00 00 "), 2);
  EXPECT_EQ(blocks[5], "averylongunitname        5          4    m: 00 00 00 00 ");
  EXPECT_EQ(blocks[6], " alpha          20");
  EXPECT_EQ(blocks[7], "   averylongunitname        5");
  EXPECT_EQ(blocks[8], "");
}

TEST_F(Report, PeaksAndGuards) {
  Peeko::GuardBlocks = true;
  unsigned char block[14] = {};
  std::memset(block + 10, 0xCC, 4);
  // Recorded as 14 bytes, 10 of data and the 4 guard bytes, and the report counts and dumps all of
  // them.
  Record(block, 14, 0x110, bkMemory);
  std::vector<std::string> lines = Build();
  EXPECT_EQ(lines[4], "At peak 1 pointers were allocated");
  EXPECT_EQ(lines[5], "amounting to 14 bytes of memory");
  EXPECT_EQ(Blocks(lines)[0], "alpha          10         14    m: 00 00 00 00 00 00 00 00 00 00 CC CC CC CC ");
  // Overwrites the first guard byte. The next report must fail and name the allocating place:
  // 0x401000 + 0x110 = 00401110.
  block[10] = 0;
  try {
    Build();
    FAIL() << "no error";
  } catch (const EPeekoPointerError& e) {
    EXPECT_EQ(e.Message, "Peeko detects corrupted memory in a block allocated at 00401110");
  }
}

// (A read-only file does not stop root under Wine; a folder in the file's place does.)
TEST_F(Report, FileThatCannotBeCreated) {
  std::string dir = TempFolder("report");
  Peeko::ReportFileName = dir + "\\kol.pko";
  std::vector<std::string> lines = {"one", "two"};
  WriteReportFile(lines);
  EXPECT_EQ(ReadText(Peeko::ReportFileName), "one\r\ntwo\r\n");
  // The file has to go before a folder can take its name.
  DeleteFileA(Peeko::ReportFileName.c_str());
  CreateDirectoryA(Peeko::ReportFileName.c_str(), nullptr);
  try {
    WriteReportFile(lines);
    FAIL() << "no error";
  } catch (const EPeekoOutputError& e) {
    EXPECT_EQ(e.Message, "Peeko cannot create the log file");
  }
  RemoveDirectoryA(Peeko::ReportFileName.c_str());
}

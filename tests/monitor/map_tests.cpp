#include <gtest/gtest.h>
#include "monitor_test_util.h"
#include "peeko.h"

namespace {
const uint32_t MarkerOffset = 0x100;

std::string Entry(int line, uint32_t offset) {
  char buf[32];
  snprintf(buf, sizeof buf, "%6d 0001:%08X", line, offset);
  return buf;
}

struct TSection {
  std::string Unit;
  std::vector<std::string> EntryLines;
};

std::string MapText(const std::vector<TSection>& sections, bool segment = true, bool marker = true,
                    const std::string& codeLength = "00010000") {
  std::string t = "\r\n Start         Length     Name                   Class\r\n";
  if (segment) t += " 0001:00000000 " + codeLength + "H .text                   CODE\r\n";
  t += "\r\n  Address         Publics by Value\r\n\r\n 0001:00000010       Other\r\n";
  if (marker) t += " 0001:00000100       TextStart\r\n";
  t += " 0001:00000200       Later\r\n\r\n";
  for (const TSection& s : sections) {
    t += "\r\nLine numbers for " + s.Unit + "(C:\\src\\" + s.Unit + ".cpp) segment .text\r\n\r\n";
    for (const std::string& l : s.EntryLines) t += l + "\r\n";
  }
  return t;
}

TSection Unit(const std::string& name, std::vector<std::pair<int, uint32_t>> entries) {
  TSection s{name, {}};
  std::string line;
  for (size_t i = 0; i < entries.size(); ++i) {
    line += Entry(entries[i].first, entries[i].second);
    if (i % 4 == 3 || i + 1 == entries.size()) {
      s.EntryLines.push_back(line);
      line.clear();
    }
  }
  return s;
}

class MapFile : public ::testing::Test {
protected:
  void SetUp() override {
    dir = TempFolder("map");
    Peeko::IncludeProject = false;
    Clear();
  }
  void TearDown() override { Clear(); }
  void Clear() {
    FreeLineMap();
    delete Peeko::UnitMap;
    Peeko::UnitMap = nullptr;
    Peeko::CodeBase = Peeko::LowAddress = Peeko::HighAddress = 0;
    Peeko::LastLocation = 0;
  }
  std::string Load(const std::string& text, const std::string& name = "prog.map") {
    Clear();
    Peeko::MapFileName = dir + "\\" + name;
    WriteText(Peeko::MapFileName, text);
    return ReadMapFile();
  }
  static std::string Place(int32_t offset) {
    const TMapObj* o = LineOfOffset(offset);
    return o ? std::string(o->UnitName) + ":" + std::to_string(o->Line) : "-";
  }
  std::string dir;
};
}  // namespace

TEST_F(MapFile, GoodMapLoads) {
  ASSERT_EQ(Load(MapText({Unit("alpha", {{10, 0x400}, {11, 0x410}, {12, 0x420}, {13, 0x430}, {14, 0x440}}),
                          Unit("beta", {{5, 0x500}, {6, 0x510}})})),
            "");
  uint32_t base = reinterpret_cast<uint32_t>(&TextStart) - MarkerOffset;
  EXPECT_EQ(Peeko::CodeBase, base);
  EXPECT_EQ(Peeko::LowAddress, base + 0x400);
  EXPECT_EQ(Peeko::HighAddress, base + 0x10000);
  EXPECT_EQ(Peeko::LastLocation, 0x400);
  EXPECT_EQ(Peeko::LineMap->GetCount(), 7);
  ASSERT_EQ(Peeko::UnitMap->size(), 2u);
  EXPECT_EQ((*Peeko::UnitMap)[0], "alpha=C:\\src\\alpha.cpp");
}

TEST_F(MapFile, LineOfAnOffset) {
  ASSERT_EQ(Load(MapText({Unit("alpha", {{10, 0x400}, {11, 0x410}, {12, 0x420}}),
                          Unit("beta", {{5, 0x500}, {6, 0x510}})})),
            "");
  struct {
    int32_t offset;
    const char* place;
  } cases[] = {{0x3FF, "-"},       {0x400, "-"},      {0x401, "alpha:10"}, {0x410, "alpha:10"},
               {0x411, "alpha:11"}, {0x421, "-"},      {0x500, "-"},        // up to the next unit's first entry
               {0x501, "beta:5"},   {0x50F, "beta:5"}, {0x511, "-"},        {0x7FFFFFFF, "-"}};
  for (auto& c : cases) EXPECT_EQ(Place(c.offset), c.place) << std::hex << c.offset;
}

TEST_F(MapFile, EntryLineForms) {
  // Two entries on a line; a six-digit line loses its first digit; a section whose entries
  // start with an empty line adds nothing.
  TSection two = Unit("alpha", {{7, 0x400}, {123456, 0x410}});
  TSection empty{"gamma", {}};
  ASSERT_EQ(Load(MapText({two, empty, Unit("beta", {{99999, 0x500}, {1, 0x510}})})), "");
  EXPECT_EQ(Peeko::LineMap->GetCount(), 4);
  EXPECT_EQ(Place(0x411), "-");  // alpha's last entry reads "ignore"
  EXPECT_EQ(Place(0x401), "alpha:7");
  EXPECT_EQ(static_cast<TMapObj*>(Peeko::LineMap->GetObject(1))->Line, 23456);
  EXPECT_EQ(Place(0x501), "beta:99999");
  EXPECT_EQ(Peeko::UnitMap->size(), 3u);
}

TEST_F(MapFile, NonNumericLineEndsTheEntryLine) {
  TSection s{"alpha", {Entry(3, 0x400) + Entry(4, 0x410) + "  xx  0001:00000420" + Entry(6, 0x430)}};
  ASSERT_EQ(Load(MapText({s, Unit("beta", {{1, 0x500}, {2, 0x510}})})), "");
  EXPECT_EQ(Peeko::LineMap->GetCount(), 4);
}

TEST_F(MapFile, MainUnitSkippedUnlessIncluded) {
  std::string text = MapText({Unit("PROG", {{1, 0x400}, {2, 0x410}})});
  EXPECT_EQ(Load(text), "Map File corrupt");
  EXPECT_EQ(Peeko::UnitMap->size(), 1u);
  Peeko::IncludeProject = true;
  EXPECT_EQ(Load(text), "");
  Peeko::IncludeProject = false;
  EXPECT_EQ(Peeko::LineMap->GetCount(), 2);
}

struct BadMap {
  const char* name;
  std::string text;
  std::string message;
};


TEST_F(MapFile, MalformedMapsEndWithTheirMessage) {
  TSection good = Unit("alpha", {{1, 0x400}, {2, 0x410}});
  std::vector<BadMap> cases = {
      {"no line numbers", MapText({}), "Map File corrupt"},
      {"no marker", MapText({good}, true, false), "Map File corrupt"},
      {"no code segment", MapText({good}, false, true), "Map File corrupt"},
      {"entry at offset 0", MapText({Unit("alpha", {{1, 0x0}, {2, 0x410}})}), "Map File corrupt"},
      {"empty sections only", MapText({TSection{"alpha", {}}}), "Map File corrupt"},
      {"empty file", "", "Map File corrupt"},
  };
  for (const BadMap& c : cases) EXPECT_EQ(Load(c.text), c.message) << c.name;
  // A file that cannot be read fails at the last line read: none.
  Clear();
  Peeko::MapFileName = dir + "\\missing.map";
  EXPECT_EQ(ReadMapFile(), "Map File corrupt at line \"\"");
}

// The code's end must lie inside this program's image: the length that reaches its last byte
// loads, one more does not; 0 and a length that is not hexadecimal are damaged maps too.
TEST_F(MapFile, DamagedCodeLengthIsACorruptMap) {
  auto* base = reinterpret_cast<const BYTE*>(GetModuleHandleA(nullptr));
  auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
  uint32_t codeBase = reinterpret_cast<uint32_t>(&TextStart) - MarkerOffset;
  uint32_t toImageEnd = reinterpret_cast<uint32_t>(base) + nt->OptionalHeader.SizeOfImage - codeBase;
  TSection good = Unit("alpha", {{1, 0x400}, {2, 0x410}});
  struct {
    std::string length;
    std::string message;
  } cases[] = {
      {Format("%08X", toImageEnd), ""},
      {Format("%08X", toImageEnd + 1), "Map File corrupt"},
      {"FFFFFFFF", "Map File corrupt"},
      {"00000000", "Map File corrupt"},
      {"0001000G", "Map File corrupt"},
      {"-0001000", "Map File corrupt"},
      {"        ", "Map File corrupt"},
  };
  for (auto& c : cases) {
    EXPECT_EQ(Load(MapText({good}, true, true, c.length)), c.message) << c.length;
    if (c.message.empty()) EXPECT_EQ(Peeko::HighAddress, codeBase + toImageEnd);
  }
}

TEST_F(MapFile, LocatingBesideTheProgram) {
  char exe[MAX_PATH];
  GetModuleFileNameA(nullptr, exe, MAX_PATH);
  std::string folder(exe);
  folder.erase(folder.find_last_of('\\') + 1);
  std::string map = folder + "HOOK.map", dll = folder + "HOOK.dll";
  DeleteFileA(map.c_str());
  Peeko::MapFileName = "C:\\LIBS\\HOOK.DLL";
  EXPECT_EQ(FindMapFile(), "Map File must be DETAILED");
  EXPECT_FALSE(Peeko::MapReady);
  EXPECT_EQ(Peeko::MapFileName, map);
  EXPECT_EQ(Peeko::ModuleFileName, dll);

  WriteText(dll, "x");
  WriteText(map, "x");
  SetFileTimeLike(map, dll);
  Peeko::MapFileName = "C:\\LIBS\\HOOK.DLL";
  EXPECT_EQ(FindMapFile(), "");
  EXPECT_TRUE(Peeko::MapReady);
  EXPECT_EQ(Peeko::ReportFileName, folder + "HOOK.pko");

  SetFileTimeLike(map, dll, -36000000000LL);  // one hour older
  Peeko::MapFileName = "C:\\LIBS\\HOOK.DLL";
  EXPECT_EQ(FindMapFile(), "Map File out of date: re-build");
  DeleteFileA(map.c_str());
  DeleteFileA(dll.c_str());
  Peeko::MapFileName.clear();
}

TEST(FileAge, BucketsOfTwoHundred) {
  EXPECT_EQ(FileAgeBucket("C:\\no\\such\\file"), 0);
  std::string dir = TempFolder("age");
  std::string f = dir + "\\a.txt";
  WriteText(f, "x");
  // 2026-05-04 10:20:00 local time as a packed date and time.
  SYSTEMTIME st = {2026, 5, 0, 4, 10, 20, 0, 0};
  FILETIME local, utc;
  SystemTimeToFileTime(&st, &local);
  LocalFileTimeToFileTime(&local, &utc);
  HANDLE h = CreateFileA(f.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  SetFileTime(h, nullptr, nullptr, &utc);
  CloseHandle(h);
  WORD date, time;
  FileTimeToDosDateTime(&local, &date, &time);
  EXPECT_EQ(FileAgeBucket(f), static_cast<int32_t>((static_cast<uint32_t>(date) << 16) | time) / 200);
}

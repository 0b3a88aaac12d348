#include <gtest/gtest.h>
#include "filelistmanager.h"
#include "lists_fixture.h"

namespace {
using V = std::vector<std::string>;

class ListFiles : public ::testing::Test {
protected:
  void SetUp() override {
    dir = ListDir();
    file = dir + "WallPaper.dat";
    DeleteFileA(file.c_str());
  }
  void TearDown() override {
    SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(file.c_str());
    RemoveDirectoryA(dir.c_str());
  }
  std::string dir, file;
};
}  // namespace

TEST_F(ListFiles, LinesOfAListFile) {
  struct Case {
    std::string bytes;
    V entries;
    std::string saved;
  };
  const Case cases[] = {
      {"", {}, ""},
      {"C:\\a.bmp\r\n\r\n   \t\r\n  C:\\b c.bmp  \r\n", {"C:\\a.bmp", "  C:\\b c.bmp  "},
       "C:\\a.bmp\r\n  C:\\b c.bmp  \r\n"},
      {"C:\\a.bmp\nC:\\b.bmp\n", {"C:\\a.bmp", "C:\\b.bmp"}, "C:\\a.bmp\r\nC:\\b.bmp\r\n"},
      {"C:\\a.bmp\rC:\\b.bmp", {"C:\\a.bmp", "C:\\b.bmp"}, "C:\\a.bmp\r\nC:\\b.bmp\r\n"},
      {"C:\\a.bmp\r\nc:\\A.BMP\r\nC:\\a.bmp", {"C:\\a.bmp", "c:\\A.BMP", "C:\\a.bmp"},
       "C:\\a.bmp\r\nc:\\A.BMP\r\nC:\\a.bmp\r\n"},
      {"\x01\x1F \r\n\xA0\r\n", {"\xA0"}, "\xA0\r\n"},  // codes up to 32 are blank, 160 is not
  };
  for (const auto& c : cases) {
    WriteFileBytes(file, c.bytes);
    TFileListManager list(file, ltWallpaper);
    EXPECT_EQ(list.Items->Items(), c.entries) << c.bytes;
    EXPECT_EQ(list.GetCount(), static_cast<int>(c.entries.size()));
    list.Save();
    EXPECT_EQ(ReadFileBytes(file), c.saved) << c.bytes;
  }
}

TEST_F(ListFiles, RoundTripByteForByte) {
  std::string bytes;
  for (int i = 0; i < 300; ++i) bytes += "C:\\Pictures\\caf\xE9 " + std::to_string(i) + " ;x.jpg\r\n";
  WriteFileBytes(file, bytes);
  TFileListManager(file, ltWallpaper).Save();
  EXPECT_EQ(ReadFileBytes(file), bytes);
  EXPECT_EQ(CountFiles(dir), 1);
}

TEST_F(ListFiles, MissingFileIsAnEmptyList) {
  TFileListManager list(file, ltSound);
  EXPECT_EQ(list.GetCount(), 0);
  list.Save();
  EXPECT_EQ(ReadFileBytes(file), "");
}

TEST_F(ListFiles, UnreadableFileIsNotWipedBySaving) {
  WriteFileBytes(file, "C:\\kept.bmp\r\n");
  HANDLE lock = CreateFileA(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  TFileListManager list(file, ltWallpaper);  // silently empty
  CloseHandle(lock);
  EXPECT_EQ(list.GetCount(), 0);
  list.Save();
  EXPECT_EQ(ReadFileBytes(file), "C:\\kept.bmp\r\n");
  // Entries put in meanwhile would replace the unread ones: the save stops, naming the file.
  list.Items->Add("C:\\new.bmp");
  try {
    list.Save();
    FAIL() << "saved over entries that were never read";
  } catch (const EFCreateError& e) {
    EXPECT_EQ(e.Message, "Cannot create file " + file);
  }
  EXPECT_EQ(ReadFileBytes(file), "C:\\kept.bmp\r\n");
}

namespace {
// The text as an editor saves it in UTF-16, little-endian unless bigEndian, with or without
// its byte-order mark.
std::string Utf16(const std::string& text, bool mark, bool bigEndian = false) {
  std::string out = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
  for (char c : text) {
    if (bigEndian) out += '\0';
    out += c;
    if (!bigEndian) out += '\0';
  }
  return out;
}
}  // namespace

TEST_F(ListFiles, FileCutShortByANulIsNeverSavedOver) {
  const std::string two = "C:\\a.bmp\r\nC:\\b.bmp\r\n";
  struct Case {
    const char* what;
    std::string bytes;
    V shown;  // the entries before the NUL
  };
  const Case cases[] = {
      {"NUL in the middle", std::string("C:\\a.bmp\r\nC:\\b\0.bmp\r\nC:\\c.bmp\r\n", 32), {"C:\\a.bmp", "C:\\b"}},
      {"UTF-16 with byte-order mark", Utf16(two, true), {"\xFF\xFE" "C"}},
      {"UTF-16 without byte-order mark", Utf16(two, false), {"C"}},
      {"NUL as the last byte", std::string("C:\\a.bmp\r\n\0", 11), {"C:\\a.bmp"}},
  };
  for (const Case& c : cases) {
    WriteFileBytes(file, c.bytes);
    TFileListManager list(file, ltWallpaper);
    EXPECT_EQ(list.Items->Items(), c.shown) << c.what;
    EXPECT_FALSE(list.ReadWhole()) << c.what;
    for (int attempt = 0; attempt < 2; ++attempt) {
      try {
        list.Save();
        ADD_FAILURE() << c.what << ": saved over what was not read";
      } catch (const EFCreateError& e) {
        EXPECT_EQ(e.Message, "Cannot create file " + file) << c.what;
      }
      EXPECT_EQ(ReadFileBytes(file), c.bytes) << c.what;
      list.Items->Add("C:\\added.bmp");  // entries the user adds change nothing of it
    }
    EXPECT_EQ(CountFiles(dir), 1) << c.what;
  }

  // Nothing before the NUL (big-endian UTF-16): an empty list leaves the file silently, as an
  // unreadable one does.
  const std::string bigEndian = Utf16(two, false, true);
  WriteFileBytes(file, bigEndian);
  TFileListManager empty(file, ltWallpaper);
  EXPECT_EQ(empty.GetCount(), 0);
  EXPECT_NO_THROW(empty.Save());
  EXPECT_EQ(ReadFileBytes(file), bigEndian);

  // A whole file is still replaced.
  WriteFileBytes(file, two);
  TFileListManager whole(file, ltWallpaper);
  EXPECT_TRUE(whole.ReadWhole());
  whole.Items->Delete(0);
  whole.Save();
  EXPECT_EQ(ReadFileBytes(file), "C:\\b.bmp\r\n");
}

TEST_F(ListFiles, ManyBlankLinesAreDroppedAndTheRestKeepsItsOrder) {
  const char* blanks[] = {"", " ", "\t", "  \x01 \x1F", "\r"};
  std::string bytes;
  V expected;
  for (int i = 0; i < 40000; ++i) {
    if (i % 2) {
      bytes += std::string(blanks[i / 2 % 5]) + "\r\n";
    } else {
      std::string entry = (i % 6 ? "C:\\p\\" : " C:\\q\\") + std::to_string(i) + ".bmp";
      bytes += entry + "\n";
      expected.push_back(entry);
    }
  }
  WriteFileBytes(file, bytes);
  TFileListManager list(file, ltWallpaper);
  EXPECT_TRUE(list.Items->Items() == expected);
  ASSERT_EQ(list.GetCount(), 20000);
  EXPECT_EQ(list.Items->Strings(19999), "C:\\p\\39998.bmp");
}

TEST_F(ListFiles, FailedSaveKeepsTheFileAndNamesIt) {
  WriteFileBytes(file, "C:\\old.bmp\r\n");
  TFileListManager list(file, ltWallpaper);
  list.Items->Add("C:\\new.bmp");
  SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_READONLY);
  HANDLE lock = CreateFileA(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  try {
    list.Save();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, "Cannot create file " + file);
  }
  CloseHandle(lock);
  EXPECT_EQ(ReadFileBytes(file), "C:\\old.bmp\r\n");
  EXPECT_EQ(CountFiles(dir), 1);

  TFileListManager elsewhere(dir + "missing\\Sound.dat", ltSound);
  try {
    elsewhere.Save();
    FAIL();
  } catch (const Exception& e) {
    EXPECT_EQ(e.Message, "Cannot create file " + dir + "missing\\Sound.dat");
  }
}

TEST(ListKinds, MasksOfEachKind) {
  const std::pair<TListType, const char*> cases[] = {
      {ltWallpaper, "*.SYS;*.BMP;*.JPG;*.JPEG"}, {ltLogo, "*.SYS;*.BMP"}, {ltSound, "*.WAV"},
      {ltScreenSaver, "*.SCR"},                  {ltCursor, "*.CUR;*.ANI"},
  };
  for (const auto& [type, mask] : cases) {
    TFileListManager list(ListDir() + "no-such-list.dat", type);
    EXPECT_EQ(list.GetListType(), type);
    EXPECT_EQ(list.GetFileMask(), mask);
  }
  static_assert(sizeof(TListType) == 1);
}

TEST(ListKinds, SortIgnoresCase) {
  TFileListManager list(ListDir() + "no-such-list.dat", ltWallpaper);
  for (const char* s : {"c:\\b.bmp", "C:\\C.bmp", "C:\\a.bmp"}) list.Items->Add(s);
  list.Sort();
  EXPECT_EQ(list.Items->Items(), (V{"C:\\a.bmp", "c:\\b.bmp", "C:\\C.bmp"}));
}

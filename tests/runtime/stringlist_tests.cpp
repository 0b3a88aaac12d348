/*
 * Checks TStringList first in memory and then with files. The memory tests cover splitting text
 * into lines and joining them again, editing by index, and sorted lists with their duplicate
 * rules. The file tests share a fixture with a scratch folder and compare raw bytes, so a changed
 * line end or character shows up. Failures are provoked with missing folders and with files held
 * open without sharing, and the old contents are checked afterwards.
 */
#include <gtest/gtest.h>
#include <vector>
#include "testfiles.h"
#include "stringlist.h"

namespace {
std::vector<std::string> Lines(const TStringList& l) { return l.Items(); }
using V = std::vector<std::string>;
}  // namespace

TEST(StringList, TextIntoLines) {
  struct Case {
    std::string text;
    V lines;
  };
  // A line end closes a line and does not open another: no text gives no lines, while a lone CR LF
  // gives one empty line. In the last case the length 9 keeps the zero byte inside the string;
  // reading stops there, so "c" and "d" never become lines.
  const Case cases[] = {
      {"", {}},
      {"a", {"a"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\nb\n", {"a", "b"}},
      {"a\rb", {"a", "b"}},
      {"a\n\rb", {"a", "", "b"}},  // LF then CR are two line ends
      {"\r\n", {""}},
      {"a\r\n\r\n", {"a", ""}},
      {"  x  \r\n\t\r\n", {"  x  ", "\t"}},
      {std::string("a\r\nb\0c\r\nd", 9), {"a", "b"}},
  };
  for (const auto& c : cases) {
    TStringList l;
    l.SetText(c.text);
    EXPECT_EQ(Lines(l), c.lines) << c.text;
  }
}

TEST(StringList, LinesIntoText) {
  TStringList l;
  EXPECT_EQ(l.Text(), "");
  l.Add("a");
  l.Add("");
  l.Add(" b ");
  // Every line gets a CR LF, the last one too, so three lines give three line ends.
  EXPECT_EQ(l.Text(), "a\r\n\r\n b \r\n");
}

TEST(StringList, EditingAndIndexErrors) {
  TStringList l;
  l.Add("b");
  l.Insert(0, "a");
  // An index equal to the count is allowed and appends; with three lines further down, 4 is
  // refused.
  l.Insert(2, "c");
  l.Add("B");
  EXPECT_EQ(Lines(l), (V{"a", "b", "c", "B"}));
  EXPECT_EQ(l.IndexOf("B"), 1);  // without regard to case: the first
  EXPECT_EQ(l.IndexOf("d"), -1);
  // The line is taken out first and then put at index 3 of what remains: a b c B becomes b c B a.
  l.Move(0, 3);
  EXPECT_EQ(Lines(l), (V{"b", "c", "B", "a"}));
  // Exchanging the ends gives a c B b, and deleting index 1 then leaves a B b.
  l.Exchange(0, 3);
  l.Delete(1);
  EXPECT_EQ(Lines(l), (V{"a", "B", "b"}));
  // The nearest indexes outside the valid 0 to 2.
  for (int bad : {-1, 3}) {
    try {
      l.Strings(bad);
      FAIL() << bad;
    } catch (const EStringListError& e) {
      EXPECT_EQ(e.Message, Format("List index out of bounds (%d)", bad));
    }
    EXPECT_THROW(l.Delete(bad), EStringListError);
  }
  EXPECT_THROW(l.Insert(4, "x"), EStringListError);
  EXPECT_EQ(l.Count(), 3);
}

TEST(StringList, SortedAndDuplicates) {
  TStringList l;
  for (const char* s : {"pear", "Apple", "banana"}) l.Add(s);
  l.Sort();
  EXPECT_EQ(Lines(l), (V{"Apple", "banana", "pear"}));
  // From here the list picks the position of an added line and compares without regard to case, so
  // "APPLE" counts as a duplicate of "Apple".
  l.SetSorted(true);
  l.Add("APPLE");  // dupIgnore
  EXPECT_EQ(l.Count(), 3);
  l.Duplicates = dupError;
  EXPECT_THROW(l.Add("Pear"), EStringListError);
  l.Duplicates = dupAccept;
  l.Add("cherry");
  EXPECT_EQ(Lines(l), (V{"Apple", "banana", "cherry", "pear"}));
  EXPECT_EQ(l.IndexOf("CHERRY"), 2);
  // A sorted list refuses a position chosen by the caller, which could break the order.
  EXPECT_THROW(l.Insert(0, "x"), EStringListError);
}

class StringListFiles : public ::testing::Test {
protected:
  // Must stay the first member: dir and file are initialised from it, in order of declaration.
  ScratchDir scratch{"stringlist"};
  const std::string dir = scratch.Path();
  const std::string file = dir + "list.dat";
};

TEST_F(StringListFiles, RoundTripByteForByte) {
  const std::string bytes = "C:\\a b\\x.bmp\r\n  two  \r\n\r\n\xE9t\xE9.wav\r\n";
  WriteFileBytes(file, bytes);
  TStringList l;
  l.LoadFromFile(file);
  EXPECT_EQ(l.Count(), 4);
  l.SaveToFile(file);
  EXPECT_EQ(ReadFileBytes(file), bytes);
  l.SaveToFileAtomic(file);
  EXPECT_EQ(ReadFileBytes(file), bytes);
  EXPECT_EQ(CountFiles(dir), 1);
}

TEST_F(StringListFiles, ReadFailuresRaiseAndKeepTheList) {
  TStringList l;
  l.Add("kept");
  try {
    l.LoadFromFile(file);  // missing
    FAIL();
  } catch (const EFOpenError& e) {
    EXPECT_EQ(e.Message, "Cannot open file " + file);
  }
  WriteFileBytes(file, "x\r\n");
  // Share mode 0 makes any further open fail while this handle lives, although the file exists.
  HANDLE lock = CreateFileA(file.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  EXPECT_THROW(l.LoadFromFile(file), EFOpenError);
  CloseHandle(lock);
  EXPECT_EQ(Lines(l), V{"kept"});
}

TEST_F(StringListFiles, CreateFailuresNameTheFile) {
  TStringList l;
  l.Add("x");
  const std::string missing = dir + "no-such-dir\\list.dat";
  for (bool atomic : {false, true}) {
    try {
      atomic ? l.SaveToFileAtomic(missing) : l.SaveToFile(missing);
      FAIL();
    } catch (const EFCreateError& e) {
      EXPECT_EQ(e.Message, "Cannot create file " + missing);
    }
  }
}

TEST_F(StringListFiles, FailedAtomicSaveLeavesTheOldFileWhole) {
  WriteFileBytes(file, "old 1\r\nold 2\r\n");
  TStringList l;
  l.Add("new");
  // The handle shares nothing, not even deletion, so the old file cannot be replaced, while a new
  // file can still be written beside it.
  HANDLE lock = CreateFileA(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(lock, INVALID_HANDLE_VALUE);
  try {
    l.SaveToFileAtomic(file);
    FAIL();
  } catch (const EFCreateError& e) {
    EXPECT_EQ(e.Message, "Cannot create file " + file);
  }
  CloseHandle(lock);
  EXPECT_EQ(ReadFileBytes(file), "old 1\r\nold 2\r\n");
  EXPECT_EQ(CountFiles(dir), 1);  // the file written beside it is gone
  l.SaveToFileAtomic(file);
  EXPECT_EQ(ReadFileBytes(file), "new\r\n");
}

TEST_F(StringListFiles, AtomicSaveRenamesANewFileOverTheOld) {
  // A second name of the old file still shows the old text: the new text went to a new file.
  const std::string link = dir + "link.dat";
  WriteFileBytes(file, "old\r\n");
  // CreateHardLinkA fails if the name is already taken.
  DeleteFileA(link.c_str());
  ASSERT_TRUE(CreateHardLinkA(link.c_str(), file.c_str(), nullptr));
  TStringList l;
  l.Add("new");
  l.SaveToFileAtomic(file);
  EXPECT_EQ(ReadFileBytes(file), "new\r\n");
  EXPECT_EQ(ReadFileBytes(link), "old\r\n");
  DeleteFileA(link.c_str());
}

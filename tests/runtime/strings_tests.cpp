/*
 * Checks the text, number, path and error helpers of sysutils, mostly through tables of input and
 * expected result. The integer and floating point tests cover both accepted and refused texts, and
 * the wording of the error. Floating point texts are built with the decimal separator of the
 * user's locale, so they hold under different regional settings. The last tests look at the random
 * range and at files and folders that Windows itself provides.
 */
#include <gtest/gtest.h>
#include <windows.h>
#include "sysutils.h"

namespace {
struct TrimCase {
  std::string in, both, left, right;
};
}  // namespace

TEST(Strings, TrimRemovesCodesUpTo32) {
  // Blanks inside the text stay: " \t a b \r\n" becomes "a b". Control codes go as well, such as
  // code 1 in the fourth case, because the limit is the code 32 and not a list of blanks.
  const TrimCase cases[] = {
      {"", "", "", ""},
      {"   ", "", "", ""},
      {" \t a b \r\n", "a b", "a b \r\n", " \t a b"},
      {std::string("\x01x\x20", 3), "x", "x ", "\x01x"},
      {"\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0", "\xA0x\xA0"},  // 160 is no blank
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Trim(c.in), c.both) << c.in;
    EXPECT_EQ(TrimLeft(c.in), c.left) << c.in;
    EXPECT_EQ(TrimRight(c.in), c.right) << c.in;
  }
}

namespace {
struct PathCase {
  std::string path, dir, name, ext, changed;  // changed: ChangeFileExt(path, ".new")
};
}  // namespace

TEST(Strings, PathParts) {
  // The folder part runs up to and including the last backslash or colon. The extension starts at
  // the last dot of the name, so the dot in \dir.d\file does not count. ChangeFileExt appends when
  // there is no extension, even to an empty name.
  const PathCase cases[] = {
      {"C:\\Tools\\Prog.exe", "C:\\Tools\\", "Prog.exe", ".exe", "C:\\Tools\\Prog.new"},
      {"C:Prog.exe", "C:", "Prog.exe", ".exe", "C:Prog.new"},
      {"Prog", "", "Prog", "", "Prog.new"},
      {"\\dir.d\\file", "\\dir.d\\", "file", "", "\\dir.d\\file.new"},
      {"a.tar.gz", "", "a.tar.gz", ".gz", "a.tar.new"},
      {"C:\\dir\\", "C:\\dir\\", "", "", "C:\\dir\\.new"},
      {"", "", "", "", ".new"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ExtractFilePath(c.path), c.dir) << c.path;
    EXPECT_EQ(ExtractFileName(c.path), c.name) << c.path;
    EXPECT_EQ(ExtractFileExt(c.path), c.ext) << c.path;
    EXPECT_EQ(ChangeFileExt(c.path, ".new"), c.changed) << c.path;
  }
  EXPECT_EQ(ExtractFileDir("C:\\Tools\\Prog.exe"), "C:\\Tools");
  // The backslash after a drive stays, since "C:" alone would mean the current folder of that
  // drive.
  EXPECT_EQ(ExtractFileDir("C:\\Prog.exe"), "C:\\");
}

TEST(Strings, CaseConversionAndComparison) {
  EXPECT_EQ(UpperCase("abc.Jpg\xE9"), "ABC.JPG\xE9");  // ASCII only
  EXPECT_EQ(LowerCase("ABC.jPG"), "abc.jpg");
  // Byte E9 becoming C9 depends on the system's ANSI code page; it holds in the Western one, 1252.
  EXPECT_EQ(AnsiUpperCase("abc\xE9"), "ABC\xC9");
  EXPECT_EQ(AnsiCompareText("C:\\Windows\\a.BMP", "c:\\WINDOWS\\A.bmp"), 0);
  // By byte value "B" (66) would come before "a" (97); the comparison without case puts apple
  // first.
  EXPECT_LT(AnsiCompareText("apple", "Banana"), 0);
  EXPECT_GT(AnsiCompareText("b", "A"), 0);
  EXPECT_NE(AnsiCompareStr("abc", "ABC"), 0);
  EXPECT_TRUE(AnsiSameText("\xE9t\xE9", "\xC9T\xC9"));
}

TEST(Strings, IntegerText) {
  struct Case {
    std::string text;
    bool ok;
    int value;
  };
  // Leading spaces are allowed, but neither a tab nor trailing spaces. A sign goes before the $ of
  // a hexadecimal number, and the range is checked after the sign is applied: -$80000000 is the
  // smallest int, while $80000000 is one above the largest. The smallest value is written as
  // -2147483647 - 1 because 2147483648 does not fit an int.
  const Case cases[] = {
      {"12", true, 12},          {"  12", true, 12},     {"-5", true, -5},
      {"+7", true, 7},           {" -0", true, 0},       {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483647 - 1},            {"2147483648", false, 0},
      {"12 ", false, 0},         {"", false, 0},         {"  ", false, 0},
      {"-", false, 0},           {"1a", false, 0},       {"\t1", false, 0},
      {"99999999999999999999", false, 0},
      {"$400", true, 1024},      {" $ff", true, 255},    {"$7FFFFFFF", true, 2147483647},
      {"-$10", true, -16},       {"+$Ab", true, 171},    {"-$80000000", true, -2147483647 - 1},
      {"$80000000", false, 0},   {"$FFFFFFFF", false, 0}, {"$", false, 0},
      {"-$", false, 0},          {"$-1", false, 0},      {"$ 1", false, 0},
      {"$1g", false, 0},         {"12$", false, 0},      {"$$1", false, 0},
      {"0x10", false, 0},
  };
  for (const auto& c : cases) {
    int v = -1;
    EXPECT_EQ(TryStrToInt(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
    }
    // The default 42 is the value of no valid case, so it cannot be mistaken for a parsed number.
    EXPECT_EQ(StrToIntDef(c.text, 42), c.ok ? c.value : 42) << c.text;
  }
  try {
    StrToInt("abc");
    FAIL();
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message, "'abc' is not a valid integer value");
  }
  EXPECT_EQ(IntToStr(-2147483648LL), "-2147483648");
}

TEST(Strings, FloatTextUsesTheUsersDecimalSeparator) {
  char sep[8] = {};
  GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, sep, sizeof sep);
  // Just the first character of the locale's separator is used, with a point if there is none.
  const std::string d = sep[0] ? std::string(1, sep[0]) : ".";
  // A separator that is not the user's, to show that it is refused.
  const std::string other = d == "." ? "," : ".";
  struct Case {
    std::string text;
    long double value;  // when valid
    bool valid;
  } cases[] = {
      {"2048", 2048, true},  {" 12" + d + "5 ", 12.5L, true}, {"-1", -1, true},      {"+3", 3, true},
      {"1e3", 1000, true},   {"2" + d + "5E-1", 0.25L, true},  {d + "5", 0.5L, true}, {"abc", 0, false},
      {"", 0, false},        {"1" + other + "5", 0, false},   {"12x", 0, false},    {"1e", 0, false},
      {"-", 0, false},       {"1 2", 0, false},
  };
  for (const auto& c : cases) {
    if (c.valid) {
      // Exact comparison works because the fractions in the table, such as 12.5 and 0.25, are
      // exact in binary.
      EXPECT_EQ(TextToFloat(c.text), c.value) << c.text;
    } else {
      try {
        TextToFloat(c.text);
        ADD_FAILURE() << "accepted " << c.text;
      } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message, "'" + c.text + "' is not a valid floating point value");
      }
    }
  }
}

TEST(Strings, FloatToStrGivesTheShortestGeneralForm) {
  char sep[8] = {};
  GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, sep, sizeof sep);
  const std::string d = sep[0] ? std::string(1, sep[0]) : ".";
  // At most 15 significant digits are kept. 1234567890123456 has 16, so it turns scientific and
  // its last digits 3456 round to 346. Small numbers stay fixed down to 0.0001; 0.00001 becomes
  // 1E-5.
  struct Case {
    long double value;
    std::string text;
  } cases[] = {
      {100000, "100000"},
      {-1, "-1"},
      {0, "0"},
      {0.5L, "0" + d + "5"},
      {123456789012345.0L, "123456789012345"},        // 15 digits: still fixed
      {1234567890123456.0L, "1" + d + "23456789012346E15"},  // 16: scientific, 15 kept
      {75248939008.0L, "75248939008"},
      {1e20L, "1E20"},
      {0.0001L, "0" + d + "0001"},
      {0.00001L, "1E-5"},
      {2.5e-7L, "2" + d + "5E-7"},
      {1.0L / 3, "0" + d + "333333333333333"},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.value), c.text) << static_cast<double>(c.value);
  // The text reads back as the number.
  EXPECT_EQ(TextToFloat(FloatToStr(12.5L)), 12.5L);
}

TEST(Strings, InOutErrorNamesTheCause) {
  // The first four codes have a text of their own; the others fall back to "I/O error" and the
  // number. ErrorCode keeps the Windows code in both cases.
  struct Case {
    unsigned long code;
    std::string message;
  } cases[] = {
      {ERROR_FILE_NOT_FOUND, "File not found"},
      {ERROR_PATH_NOT_FOUND, "Invalid filename"},
      {ERROR_TOO_MANY_OPEN_FILES, "Too many open files"},
      {ERROR_ACCESS_DENIED, "File access denied"},
      {ERROR_SHARING_VIOLATION, "I/O error 32"},
      {ERROR_WRITE_PROTECT, "I/O error 19"},
  };
  for (const auto& c : cases) {
    try {
      RaiseInOutError(c.code);
    } catch (const EInOutError& e) {
      EXPECT_EQ(e.Message, c.message) << c.code;
      EXPECT_EQ(e.ErrorCode, static_cast<int>(c.code));
      // Skips the failure below, which is reached only when nothing was raised.
      continue;
    }
    ADD_FAILURE() << "nothing raised for " << c.code;
  }
  // Caught as the run-time's base class too.
  EXPECT_THROW(RaiseInOutError(ERROR_FILE_NOT_FOUND), Exception);
}

TEST(Strings, RandomStaysInRange) {
  Randomize();
  bool seen[5] = {};
  // With even, independent draws the chance that one of five values is missing after 500 is below
  // 1 in 10^47, so a gap points to the range and not to bad luck.
  for (int i = 0; i < 500; ++i) {
    int r = Random(5);
    // These two must stop the test, because r is the index into seen.
    ASSERT_GE(r, 0);
    ASSERT_LT(r, 5);
    seen[r] = true;
  }
  for (bool s : seen) EXPECT_TRUE(s);
}

TEST(Strings, FileAndDirectoryExist) {
  char dir[MAX_PATH];
  GetWindowsDirectoryA(dir, MAX_PATH);
  std::string win = dir;
  EXPECT_TRUE(DirectoryExists(win));
  // A folder is not a file, and below a file is not a folder: each function checks the kind as
  // well as the existence.
  EXPECT_FALSE(FileExists(win));
  EXPECT_TRUE(FileExists(win + "\\system.ini"));
  EXPECT_FALSE(DirectoryExists(win + "\\system.ini"));
  EXPECT_FALSE(FileExists(win + "\\no-such-file.xyz"));
}

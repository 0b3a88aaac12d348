/*
 * Checks the path helpers and the copying of plain and SZDD-compressed files. Compressed input is
 * made by the tests' own encoder from repeatable data, so the expected output is known exactly.
 * One test first makes sure that the encoder really produces back-references, since the copying
 * tests would prove little without them. Failures come in two forms: a file that cannot be opened
 * raises EInOutError, while damaged compressed data returns false.
 */
#include <gtest/gtest.h>
#include "copy_utl.h"
#include "install_engine.h"
#include "sysutils.h"
#include "setup_test_support.h"
#include "szdd_encoder.h"

using namespace setuptest;

namespace {

// The same n and seed give the same text, so a test can call this again for the expected bytes
// instead of keeping them.
std::string Pattern(size_t n, unsigned seed) {
  // Text with repeats near and far (back-references) and noise (literals).
  std::string s;
  unsigned x = seed;
  const char* words[] = {"wallpaper ", "logo ", "cursor ", "sound ", "saver "};
  while (s.size() < n) {
    x = x * 1103515245 + 12345;
    if (x >> 28 < 10) s += words[(x >> 16) % 5];
    else s += static_cast<char>(x >> 16);
  }
  s.resize(n);
  return s;
}

}  // namespace

TEST(CopyUtlTest, PathTexts) {
  // Collapsing reduces runs of backslashes to one, but keeps two at the start for a network path.
  // Abbreviating works on the path as given: from four backslashes on, it keeps the text through
  // the second and again from the last but one. In C:\a\b\c\d those are the second and third,
  // which gives C:\a\...\c\d; C:\a\b\c has just three and stays whole.
  struct Case {
    std::string in, collapsed, abbreviated;
  } cases[] = {
      {"C:\\\\\\a\\\\b", "C:\\a\\b", "C:\\\\...\\\\b"},
      {"C:\\a\\b\\c", "C:\\a\\b\\c", "C:\\a\\b\\c"},
      {"C:\\a\\b\\c\\d", "C:\\a\\b\\c\\d", "C:\\a\\...\\c\\d"},
      {"C:\\Program Files\\Company\\Demo\\Data", "C:\\Program Files\\Company\\Demo\\Data",
       "C:\\Program Files\\...\\Demo\\Data"},
      {"\\\\server\\share\\\\dir", "\\\\server\\share\\dir", "\\\\...\\\\dir"},
      {"\\\\\\server\\x", "\\\\server\\x", "\\\\...\\server\\x"},
      {"\\a", "\\a", "\\a"},
      {"", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CollapseDoubleBackslash(c.in), c.collapsed) << c.in;
    EXPECT_EQ(AbbreviatePath(c.in), c.abbreviated) << c.in;
  }
  EXPECT_EQ(CountBackslashes("a\\b\\\\c"), 3);
  // Positions count from 1, and -1 means that there are fewer matches than asked for.
  EXPECT_EQ(NthCharPos("a\\b\\", "\\", 1), 2);
  EXPECT_EQ(NthCharPos("a\\b\\", "\\", 2), 4);
  EXPECT_EQ(NthCharPos("a\\b\\", "\\", 3), -1);
  EXPECT_EQ(NthCharPos("", "\\", 1), -1);
}

TEST(CopyUtlTest, EncoderWritesBackReferences) {
  SzddStats stats;
  std::string image = SzddEncode(Pattern(20000, 7), 'x', &stats);
  EXPECT_GT(stats.References, 100u);
  EXPECT_GT(stats.Literals, 100u);
  EXPECT_LT(image.size(), 20000u);
  // The literal is split before "Ax" because A is a hexadecimal digit and would be read as part of
  // \x33. The x is the letter passed to the encoder.
  EXPECT_EQ(image.substr(0, 10), std::string("SZDD\x88\xF0\x27\x33" "Ax", 10));
}

TEST(CopyUtlTest, ExpandsCompressedAndCopiesPlainFilesByteForByte) {
  TempFolder dir("lzcopy");
  std::string overlapping = "abcabcabcabcabcabcabcabcabcabcabcabcabcabc";
  // Covers the empty file, text with a period of three, where a back-reference can overlap the
  // bytes it is producing, one long run, and data much longer than the 4096-byte window of the
  // format.
  const std::string contents[] = {"", "x", "short text", overlapping, std::string(5000, 'a'),
                                  Pattern(70000, 3)};
  int n = 0;
  for (const std::string& data : contents) {
    ++n;
    for (bool compress : {true, false}) {
      std::string src = dir / (std::to_string(n) + (compress ? ".ex_" : ".txt"));
      // Both rounds use the same destination, so the plain copy also has to replace the file left
      // by the compressed one.
      std::string dst = dir / (std::to_string(n) + ".out");
      WriteBytes(src, compress ? SzddEncode(data) : data);
      // A date in the past, so that a copy stamped with the present time would be noticed.
      SetModified(src, 1998, 2, 7, 10, 30);
      EXPECT_TRUE(LZCopyFile(src, dst)) << n;
      EXPECT_EQ(ReadBytes(dst), data) << n << (compress ? " compressed" : " plain");
      FILETIME a = Modified(src), b = Modified(dst);
      EXPECT_EQ(CompareFileTime(&a, &b), 0) << "the copy keeps the source's time";
    }
  }
}

TEST(CopyUtlTest, ReadOnlySourceIsCopied) {
  TempFolder dir("lzreadonly");
  std::string src = dir / "ro.ex_";
  WriteBytes(src, SzddEncode(Pattern(3000, 1)));
  SetFileAttributesA(src.c_str(), FILE_ATTRIBUTE_READONLY);
  EXPECT_TRUE(LZCopyFile(src, dir / "ro.out"));
  EXPECT_EQ(ReadBytes(dir / "ro.out"), Pattern(3000, 1));
}

TEST(CopyUtlTest, TruncatedCompressedFilesFail) {
  TempFolder dir("lztruncated");
  std::string image = SzddEncode(Pattern(10000, 5));
  // One byte short, half the file, the 14-byte header with no data after it, and a cut inside the
  // header.
  for (size_t keep : {image.size() - 1, image.size() / 2, size_t(14), size_t(11)}) {
    std::string src = dir / "cut.ex_";
    WriteBytes(src, image.substr(0, keep));
    EXPECT_FALSE(LZCopyFile(src, dir / "cut.out")) << keep;
  }
}

TEST(CopyUtlTest, OpenFailuresRaiseTheIoError) {
  TempFolder dir("lzopen");
  WriteBytes(dir / "a.txt", "a");
  // Missing source, missing destination folder, and a folder given as the destination file.
  struct Case {
    std::string source, dest, message;
  } cases[] = {
      {dir / "missing.txt", dir / "b.txt", "File not found"},
      {dir / "a.txt", dir / "no folder\\b.txt", "Invalid filename"},
      {dir / "a.txt", dir.Path(), "File access denied"},
  };
  for (const auto& c : cases) {
    try {
      LZCopyFile(c.source, c.dest);
      ADD_FAILURE() << "no failure for " << c.source << " -> " << c.dest;
    } catch (const EInOutError& e) {
      EXPECT_EQ(e.Message, c.message) << c.source << " -> " << c.dest;
    }
  }
}

TEST(CopyUtlTest, CopyToANewFileLeavesAnExistingOneAlone) {
  TempFolder dir("lznew");
  const std::string data = Pattern(6000, 4);
  WriteBytes(dir / "src.ex_", SzddEncode(data));
  WriteBytes(dir / "old.txt", "old");
  SetModified(dir / "old.txt", 1999, 3, 4, 5, 6);
  const FILETIME before = Modified(dir / "old.txt");

  // Starts as true, so the check below passes only if the call itself sets it to false.
  bool created = true;
  EXPECT_FALSE(LZCopyToNewFile(dir / "src.ex_", dir / "OLD.TXT", created));  // names compare without case
  EXPECT_FALSE(created);
  EXPECT_EQ(ReadBytes(dir / "old.txt"), "old");
  FILETIME after = Modified(dir / "old.txt");
  EXPECT_EQ(CompareFileTime(&before, &after), 0);

  EXPECT_TRUE(LZCopyToNewFile(dir / "src.ex_", dir / "new.txt", created));
  EXPECT_TRUE(created);
  EXPECT_EQ(ReadBytes(dir / "new.txt"), data);

  struct Case {
    std::string source, dest, message;
  } cases[] = {
      {dir / "missing.ex_", dir / "x.txt", "File not found"},
      {dir / "src.ex_", dir / "no folder\\x.txt", "Invalid filename"},
  };
  for (const auto& c : cases) {
    try {
      LZCopyToNewFile(c.source, c.dest, created);
      ADD_FAILURE() << "no failure for " << c.dest;
    } catch (const EInOutError& e) {
      EXPECT_EQ(e.Message, c.message) << c.dest;
    }
  }
  // The missing source must not leave an empty destination file behind.
  EXPECT_FALSE(FileExists(dir / "x.txt"));
}

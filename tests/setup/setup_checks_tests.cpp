/*
 * Feeds tables of names, paths and registry keys to the three checks that decide whether a text
 * may be used as a file name, a folder path or a key. Accepted entries stand next to refused ones
 * that differ slightly, so the tables mark where each limit lies. The checks are called on plain
 * strings, and a failed case prints its text in brackets to make blanks visible.
 */
#include <gtest/gtest.h>
#include "setup_checks.h"

// A device name counts up to the first dot, without trailing blanks: "nul .txt" and "LPT1.x.y" are
// refused, while "COM0" and "LPT10" are no devices.
TEST(SetupChecksTest, PlainFileNames) {
  struct Case {
    std::string name;
    bool plain;
  } cases[] = {
      {"app.exe", true},
      {"app.exe ", true},  // the system drops the trailing blank
      {"100% Demo", true},
      {"x.", true},
      {"CONFIG.SYS", true},
      {"AUXILIARY", true},
      {"COM0", true},
      {"LPT10", true},
      {std::string(255, 'n'), true},
      {"", false},
      {".", false},
      {"..", false},
      {"...", false},
      {".. ", false},
      {". .", false},
      {"a\\b", false},
      {"a/b", false},
      {"C:a", false},
      {"a*b", false},
      {"a?b", false},
      {"a\"b", false},
      {"a<b", false},
      {"a>b", false},
      {"a|b", false},
      {"a\tb", false},
      {std::string(256, 'n'), false},
      // Reserved device names, in any case, with or without an extension or trailing blanks.
      {"CON", false},
      {"con", false},
      {"Con.txt", false},
      {"PRN", false},
      {"aux.dat", false},
      {"NUL ", false},
      {"nul .txt", false},
      {"COM1", false},
      {"com9.log", false},
      {"LPT1.x.y", false},
      {"lpt9", false},
      {"CONIN$", false},
      {"conout$.txt", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsPlainFileName(c.name), c.plain) << "[" << c.name << "]";
}

// A parent step is refused even where the path would stay inside, as in "C:\a\..\b". The last
// entry is 259 characters long and so within the path limit; its single name of 256 is what fails.
TEST(SetupChecksTest, ContainedPaths) {
  const std::string longest = "C:\\" + std::string(200, 'a') + "\\" + std::string(55, 'b');  // 259 characters
  struct Case {
    std::string path;
    bool contained;
  } cases[] = {
      {"C:\\Program Files\\Demo", true},
      {"C:\\Program Files\\Demo\\", true},
      {"C:", true},
      {"C:\\", true},
      {"\\Demo", true},
      {"Demo\\Data", true},
      {"\\\\server\\share\\Demo", true},
      {"C:\\Demo\\%NOSUCH\\x", true},
      {longest, true},
      {longest + "b", false},  // MAX_PATH characters
      {"", false},
      {"C:\\a\\..\\b", false},
      {"C:\\a\\.\\b", false},
      {"C:\\a\\..", false},
      {"..\\b", false},
      {"C:\\a/../b", false},  // "/" separates as "\" does
      {"C:\\a\\...\\b", false},
      {"C:\\a\\.. \\b", false},
      {"C:\\a\\CON", false},
      {"C:\\a\\con.txt\\b", false},
      {"C:\\a\\b:c", false},
      {"C:\\a\\b|c", false},
      {"\\\\?\\C:\\a", false},
      {"\\\\.\\COM1", false},
      {"C:\\" + std::string(256, 'a'), false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsContainedPath(c.path), c.contained) << "[" << c.path << "]";
}

TEST(SetupChecksTest, RegistryKeysBelowTheirRoot) {
  // 26 * 9 characters and 25 separators make 259. With "x" the key has 260 and passes, with "xy"
  // 261 and fails; the leading backslash is not counted.
  std::string segments;  // 26 segments of 9 characters and their separators: 259 characters
  for (int i = 0; i < 26; ++i) segments += (i ? "\\" : "") + std::string(9, static_cast<char>('a' + i));
  struct Case {
    std::string key;
    bool below;
  } cases[] = {
      {"\\Software\\Demo", true},
      {"Software", true},
      {"\\Software\\\\Demo", true},
      {"\\" + std::string(255, 'k'), true},
      {"\\" + segments + "x", true},  // 260 characters after the leading "\"
      {"", false},
      {"\\", false},
      {"\\\\", false},
      {"\\" + std::string(256, 'k'), false},
      {"\\" + segments + "xy", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsKeyBelowRoot(c.key), c.below) << "[" << c.key << "]";
}

#include <gtest/gtest.h>
#include <shlobj.h>
#include "install_engine.h"
#include "path_tokens.h"
#include "reg_utl.h"
#include "setup_test_support.h"
#include "sys_folders.h"

using namespace setuptest;

namespace {

std::string ShellFolder(int csidl) {
  char buf[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathA(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, buf))) return "";
  return buf;
}

std::string WindowsDir() {
  char buf[MAX_PATH];
  GetWindowsDirectoryA(buf, MAX_PATH);
  std::string s = buf;
  if (s.back() != '\\') s += '\\';
  return s;
}

std::string ProgramFiles() {
  return RegString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "ProgramFilesDir");
}

}  // namespace

TEST(PathTokensTest, ExpandsAtMostOneTokenOfEachClass) {
  TInstallOption choice;
  choice.Directory = "C:\\Program Files";
  choice.NewDirectory = "Demo";
  choice.StartMenu = "C:\\Menu";
  choice.NewMenu = "Demo Menu";
  const std::string fonts = ShellFolder(CSIDL_FONTS);
  const std::string win = WindowsDir();
  const std::string pf = ProgramFiles();
  const std::string common =
      RegString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion", "CommonFilesDir");
  ASSERT_FALSE(fonts.empty());
  ASSERT_NE(pf, "<missing>");
  struct Case {
    std::string text, expected;
  } cases[] = {
      {"%DESKTOPDIR\\Demo", ShellFolder(CSIDL_DESKTOPDIRECTORY) + "\\Demo"},
      {"%PERSONAL", ShellFolder(CSIDL_PERSONAL)},
      {"%PROGRAMDIR\\Demo", ShellFolder(CSIDL_PROGRAMS) + "\\Demo"},
      {"%STARTUP", ShellFolder(CSIDL_STARTUP)},
      {"%FONTS\\a;%FONTS\\b", fonts + "\\a;%FONTS\\b"},
      {"%FONTSabc", fonts + "abc"},
      {"%APPPATH\\Data", "C:\\Program Files\\\\Demo\\Data"},
      {"%SMICON", "C:\\Menu\\\\Demo Menu"},
      {"%WINDOWSDIR", win.substr(0, win.size() - 1)},
      {"%WINDOWSDIR\\System", win + "\\System"},
      {"%PROGRAMFILES\\Demo\\", pf + "\\Demo"},
      {"%COMMONFILES\\Shared", common + "\\Shared"},
      {"C:\\Tools\\\\", "C:\\Tools\\"},
      {"%CONTROLS\\x", "\\x"},
      {"%UNSUPPORTED\\x", "\\x"},
      {"%UNKNOWN", "%UNKNOWN"},
      {"%NOSUCH\\x", "%NOSUCH\\x"},
      {"%appPath\\x", "%appPath\\x"},
      {"%FONTS%APPPATH", fonts + "C:\\Program Files\\\\Demo"},
      {"%PROGRAMFILES%COMMONFILES", pf + "%COMMONFILES"},
      {"%APPPATH%SMICON", "C:\\Program Files\\\\Demo%SMICON"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ExpandTokens(c.text, &choice), c.expected) << c.text;
}

TEST(PathTokensTest, ApplicationTokensFollowTheChoicesAtExpansion) {
  TInstallOption choice;
  choice.Directory = "D:\\A";
  choice.NewDirectory = "B";
  EXPECT_EQ(ExpandTokens("%APPPATH", &choice), "D:\\A\\\\B");
  choice.NewDirectory = "C";
  EXPECT_EQ(ExpandTokens("%APPPATH", &choice), "D:\\A\\\\C");
}

TEST(PathTokensTest, FoldersWithoutAFileSystemPathExpandToNothing) {
  TInstallOption choice;
  // Wine gives the printers and network folders as "::{guid}" names, and the documents folder
  // with a trailing "\".
  const std::string personal = StripTrailingBackslash(ShellFolder(CSIDL_PERSONAL));
  ASSERT_FALSE(personal.empty());
  EXPECT_EQ(SpecialFolderPath(4), "");   // printers
  EXPECT_EQ(SpecialFolderPath(14), "");  // network
  EXPECT_EQ(SpecialFolderPath(5), personal);
  struct Case {
    std::string text, expected;
  } cases[] = {
      {"%PRINTERS", ""},
      {"%PRINTERS\\x", "\\x"},
      {"%NETWORK", ""},
      {"%DRIVES\\x", "\\x"},
      {"%PERSONAL", personal},
      {"%PERSONAL\\Demo", personal + "\\Demo"},  // one "\": no creation marker
  };
  for (const auto& c : cases) EXPECT_EQ(ExpandTokens(c.text, &choice), c.expected) << c.text;
}

TEST(SysFoldersTest, TemporaryFolderMachineFoldersAndFreeSpace) {
  EXPECT_EQ(GetTempDir(), WindowsDir() + "temp");
  EXPECT_EQ(ReadMachineFolder(0), ProgramFiles());
  EXPECT_EQ(SpecialFolderPath(1), "");   // no folder identifier
  EXPECT_EQ(SpecialFolderPath(10), "");  // the recycle bin has no file-system path
  EXPECT_EQ(SpecialFolderPath(16), ShellFolder(CSIDL_FONTS));

  ULARGE_INTEGER avail, total, free;
  ASSERT_TRUE(GetDiskFreeSpaceExA("C:\\", &avail, &total, &free));
  long double space = DriveFreeSpace("C:\\");
  EXPECT_GT(space, 0);
  EXPECT_LE(space, static_cast<long double>(total.QuadPart));
  // In 64 bits: close to the system's own count (other programs write meanwhile).
  EXPECT_NEAR(static_cast<double>(space), static_cast<double>(free.QuadPart), free.QuadPart / 100.0 + 1e6);
  char missing[] = "Q:\\";
  for (char d = 'Q'; d <= 'Y' && GetDriveTypeA(missing) != DRIVE_NO_ROOT_DIR; ++d) missing[0] = d;
  ASSERT_EQ(GetDriveTypeA(missing), static_cast<UINT>(DRIVE_NO_ROOT_DIR));
  EXPECT_EQ(DriveFreeSpace(missing), -1);
}

TEST(SysFoldersTest, ProgramPathsWithBlanksAreQuoted) {
  TempFolder dir("run program");
  std::string program = dir / "my tool.exe";
  WriteBytes(program, "MZ");
  char system[MAX_PATH];
  GetSystemDirectoryA(system, MAX_PATH);
  std::string plain = std::string(system) + "\\cmd.exe";  // no blank: nothing to quote
  struct Case {
    std::string command, expected;
  } cases[] = {
      {program, "\"" + program + "\""},
      {program + " /x \"a b\"", "\"" + program + "\" /x \"a b\""},
      {"\"" + program + "\" /x", "\"" + program + "\" /x"},
      {plain + " /x", plain + " /x"},
      {dir / "no such.exe /x", dir / "no such.exe /x"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ProgramCommandLine(c.command), c.expected) << c.command;
}

TEST(SysFoldersTest, RunProgramStartsAProgramWhosePathHasBlanks) {
  TempFolder dir("run start");
  char system[MAX_PATH];
  GetSystemDirectoryA(system, MAX_PATH);
  std::string shell = dir / "command shell.exe";
  ASSERT_TRUE(CopyFileA((std::string(system) + "\\cmd.exe").c_str(), shell.c_str(), FALSE));
  std::string out = dir / "ran.txt";
  // Longer than the 255 characters a fixed buffer would keep: the file name comes last.
  std::string padding(300, ' ');
  RunProgram(shell + " /c echo ran>" + padding + "\"" + out + "\"", SW_HIDE);
  for (int i = 0; i < 200 && !FileExists(out); ++i) Sleep(50);
  ASSERT_TRUE(FileExists(out));
  Sleep(200);
  EXPECT_EQ(ReadBytes(out).substr(0, 3), "ran");
}

namespace {
// The stand-in saver copied to path; it logs each start to its name with ".log".
void PlaceLogger(const std::string& path) {
  ASSERT_TRUE(CopyFileA(HostPath(SAVER_FILE).c_str(), path.c_str(), FALSE)) << path;
}
std::string StartLog(const std::string& program) { return ReadBytes(ChangeFileExt(program, ".log")); }
std::string SystemText(DWORD code) {
  char buf[512] = {};
  FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, buf, sizeof buf, nullptr);
  std::string s = buf;
  while (!s.empty() && (s.back() == '\r' || s.back() == '\n' || s.back() == ' ')) s.pop_back();
  return s;
}
}  // namespace

TEST(SysFoldersTest, ProgramThatCannotBeFoundIsAFailedStartNeverAnotherProgram) {
  TempFolder dir("run decoy");
  CreateDirectoryA((dir / "Program Files").c_str(), nullptr);
  // What the system's own search would start for an unquoted "...\Program Files\..." command.
  const std::string decoy = dir / "Program.exe";
  PlaceLogger(decoy);
  const std::string cases[] = {
      dir / "Program Files\\Demo\\nosuch.exe /x",
      dir / "Program Files\\nosuch.exe",
      "\"" + dir / "Program Files\\nosuch.exe\" /x",
      "pvnosuchprogram /x",
      "",
  };
  for (const std::string& command : cases) {
    std::string failure = "<none>";
    try {
      RunProgram(command, SW_HIDE);
    } catch (const Exception& e) {
      failure = e.Message;
    }
    EXPECT_EQ(failure, SystemText(ERROR_FILE_NOT_FOUND)) << command;
  }
  Sleep(1500);  // a wrongly started program has logged by now
  EXPECT_EQ(StartLog(decoy), "<unreadable>");

  // The program that is there starts, named whole to itself.
  const std::string real = dir / "Program Files\\My Logger.exe";
  PlaceLogger(real);
  RunProgram(real + " /S two", SW_HIDE);
  for (int i = 0; i < 200 && StartLog(real).find("ended") == std::string::npos; ++i) Sleep(50);
  EXPECT_EQ(StartLog(real).substr(0, StartLog(real).find('|', 8)), "started|\"" + real + "\" /S two");
  // A whole command without extension names the program with ".exe", as the system reads it.
  const std::string bare = dir / "Program Files\\Bare Logger";
  PlaceLogger(bare + ".exe");
  RunProgram(bare, SW_HIDE);
  for (int i = 0; i < 200 && StartLog(bare).find("ended") == std::string::npos; ++i) Sleep(50);
  EXPECT_EQ(StartLog(bare).substr(0, StartLog(bare).find('|', 8)), "started|\"" + bare + "\"");
  EXPECT_EQ(StartLog(decoy), "<unreadable>");
}

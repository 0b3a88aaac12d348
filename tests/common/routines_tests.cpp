#include <gtest/gtest.h>
#include <windows.h>
#include <vector>
#include "app_com.h"
#include "apimsg_com.h"
#include "datetime_com.h"
#include "fd_com.h"
#include "msg_com.h"
#include "msgbox.h"
#include "scriptedboxes.h"
#include "str_com.h"
#include "trash.h"
#include "sysutils.h"
#include "win_com.h"

namespace {

std::string TempDir() {
  char tmp[MAX_PATH];
  GetTempPathA(MAX_PATH, tmp);
  return tmp;
}

void Touch(const std::string& path) {
  HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  CloseHandle(h);
}
}  // namespace

TEST(Routines, ReplaceFirst) {
  struct Case {
    const char *s, *find, *replace, *result;
  };
  const Case cases[] = {
      {"abcabc", "bc", "X", "aXabc"},
      {"abcabc", "BC", "X", "abcabc"},
      {"abcabc", "", "X", "abcabc"},
      {"abcabc", "bc", "", "aabc"},
      {"C:\\dir\\\\file", "\\\\", "\\", "C:\\dir\\file"},
      {"%PROGRAMFILES%\\%PROGRAMFILES%", "%PROGRAMFILES%", "C:\\Program Files", "C:\\Program Files\\%PROGRAMFILES%"},
      {"", "a", "b", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ReplaceFirst(c.s, c.find, c.replace), c.result) << c.s << " " << c.find;
}

TEST(Routines, IsValidDateText) {
  ShortDateFormat = "dd/MM/yyyy";
  DateSeparator = '/';
  const std::pair<const char*, bool> cases[] = {
      {"  /  /    ", false}, {"", false},          {"   ", false},          {"31/02/1999", false},
      {"28/02/1999", true},  {"29/02/2000", true}, {"28/02/1999 x", false}, {"1/1", true},
      {"ab/cd/efgh", false},
  };
  for (const auto& [text, valid] : cases) EXPECT_EQ(IsValidDateText(text), valid) << text;
  ReadLocaleDateFormat();
}

TEST(Routines, Directories) {
  std::string app = GetApplicationDir();
  ASSERT_FALSE(app.empty());
  EXPECT_EQ(app.back(), '\\');
  EXPECT_TRUE(FileExists(app + "common_tests.exe"));
  char win[MAX_PATH];
  GetWindowsDirectoryA(win, MAX_PATH);
  EXPECT_EQ(GetWindowsDir(), std::string(win) + "\\");
  EXPECT_TRUE(DirectoryExists(GetWindowsDir()));
}

TEST(Routines, MessageDialogs) {
  {
    ScriptedMessageBoxes user(IDOK);
    ErrorMessage("Unable to load favourite file: C:\\x.fav");
    ASSERT_EQ(user.Requests.size(), 1u);
    EXPECT_EQ(user.Requests[0].Caption, "Error");
    EXPECT_EQ(user.Requests[0].Text, "Unable to load favourite file: C:\\x.fav");
    EXPECT_EQ(user.Requests[0].Style, static_cast<UINT>(MB_OK | MB_ICONERROR));
    EXPECT_EQ(user.Requests[0].HelpContext, 0);
  }
  const std::pair<int, bool> answers[] = {{IDYES, true}, {IDNO, false}, {IDCANCEL, false}};  // IDCANCEL: close box
  for (const auto& [answer, result] : answers) {
    ScriptedMessageBoxes user(answer);
    EXPECT_EQ(Confirm("Delete?"), result);
    ASSERT_EQ(user.Requests.size(), 1u);
    EXPECT_EQ(user.Requests[0].Caption, "Confirm");
    EXPECT_EQ(user.Requests[0].Style, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
  }
  {
    ScriptedMessageBoxes user(IDOK);
    ShowErrorBox("copy failed");
    ASSERT_EQ(user.Requests.size(), 1u);
    EXPECT_EQ(user.Requests[0].Owner, GetDesktopWindow());
    EXPECT_EQ(user.Requests[0].Caption, "Error");
    EXPECT_EQ(user.Requests[0].Style, 16u);
    EXPECT_EQ(user.Requests[0].Text, "copy failed");
  }
}

TEST(Routines, CurrentUserName) {
  std::string name = GetCurrentUserName();
  EXPECT_FALSE(name.empty());
  EXPECT_NE(name, ".Default");
}

TEST(Routines, DesktopWallpaperIsSet) {
  char win[MAX_PATH];
  GetWindowsDirectoryA(win, MAX_PATH);
  std::string bmp = TempDir() + "pavora-wallpaper.bmp";
  Touch(bmp);
  SetDesktopWallpaper(bmp);
  char now[MAX_PATH] = "";
  SystemParametersInfoA(SPI_GETDESKWALLPAPER, MAX_PATH, now, 0);
  EXPECT_TRUE(AnsiSameText(now, bmp)) << now;
  SetDesktopWallpaper("");
  DeleteFileA(bmp.c_str());
}

TEST(Routines, RecycleBinRefusesWildcardsAndRelativeNames) {
  // Files in the current directory that a relative name or a wildcard would reach.
  std::string cwd = TempDir() + "pavora-recycle\\";
  CreateDirectoryA(cwd.c_str(), nullptr);
  SetCurrentDirectoryA(cwd.c_str());
  Touch(cwd + "victim.txt");
  const char* refused[] = {"victim.txt", "*.txt", "", "\\victim.txt", "C:victim.txt", "..\\pavora-recycle\\victim.txt"};
  for (const char* name : refused) {
    EXPECT_FALSE(IsRecyclableName(name)) << name;
    EXPECT_NE(DeleteToRecycleBin(name), 0) << name;
  }
  for (const char* name : {"C:\\dir\\file.txt", "c:\\f", "\\\\server\\share\\f.txt"})
    EXPECT_TRUE(IsRecyclableName(name)) << name;
  EXPECT_NE(DeleteToRecycleBin(cwd + "*.txt"), 0);
  EXPECT_NE(DeleteToRecycleBin(cwd + "victi?.txt"), 0);
  EXPECT_TRUE(FileExists(cwd + "victim.txt"));
  EXPECT_NE(DeleteToRecycleBin(cwd + "no-such-file.txt"), 0);
  SetCurrentDirectoryA(TempDir().c_str());
  DeleteFileA((cwd + "victim.txt").c_str());
  RemoveDirectoryA(cwd.c_str());
}

TEST(Routines, RecycleBinTakesAFile) {
  std::string name = "pavora-recycled-" + std::to_string(GetCurrentProcessId()) + ".txt";
  std::string file = TempDir() + name;
  Touch(file);
  EXPECT_EQ(DeleteToRecycleBin(file), 0);
  EXPECT_FALSE(FileExists(file));
  DeleteFileA(file.c_str());
  EmptyOurTrash(name);
}

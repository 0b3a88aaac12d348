// kol.exe with its memory monitor switched on: a report beside the program at its end.
#include <gtest/gtest.h>
#include <windows.h>
#include <shlwapi.h>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string WinPath(std::string p) {
  for (char& c : p)
    if (c == '/') c = '\\';
  return p;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The program and its map copied into a folder of their own (the copy keeps the file times
// that tie the map to the program), so its list files and report land there.
std::string CopyProgram(const std::string& name) {
  char temp[MAX_PATH];
  GetTempPathA(MAX_PATH, temp);
  std::string dir = std::string(temp) + name;
  CreateDirectoryA(dir.c_str(), nullptr);
  std::string exe = WinPath(std::string("Z:") + KOL_EXE);
  std::string map = exe.substr(0, exe.size() - 4) + ".map";
  EXPECT_TRUE(CopyFileA(exe.c_str(), (dir + "\\kol.exe").c_str(), FALSE)) << exe;
  EXPECT_TRUE(CopyFileA(map.c_str(), (dir + "\\kol.map").c_str(), FALSE)) << map;
  DeleteFileA((dir + "\\kol.pko").c_str());
  return dir;
}

HWND MainWindowOf(DWORD pid) {
  for (HWND w = nullptr; (w = FindWindowExA(nullptr, w, "TfmVelmora", "Pavora"));) {
    DWORD owner = 0;
    GetWindowThreadProcessId(w, &owner);
    if (owner == pid) return w;
  }
  return nullptr;
}

TEST(ProgramWithMonitor, ReportWrittenBesideTheProgramAtItsEnd) {
  std::string dir = CopyProgram("kol_monitor_run");
  std::string cmd = "\"" + dir + "\\kol.exe\" $AM";  // alive, report to the file only
  STARTUPINFOA si{};
  si.cb = sizeof(si);
  PROCESS_INFORMATION pi{};
  ASSERT_TRUE(CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, dir.c_str(), &si, &pi));
  ASSERT_EQ(WaitForInputIdle(pi.hProcess, 60000), 0u);
  HWND window = nullptr;
  for (int i = 0; i < 100 && !(window = MainWindowOf(pi.dwProcessId)); ++i) Sleep(50);
  ASSERT_NE(window, nullptr);
  PostMessageA(window, WM_CLOSE, 0, 0);
  ASSERT_EQ(WaitForSingleObject(pi.hProcess, 60000), WAIT_OBJECT_0);
  DWORD code = 1;
  GetExitCodeProcess(pi.hProcess, &code);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
  EXPECT_EQ(code, 0u);

  std::string report = ReadAll(dir + "\\kol.pko");
  ASSERT_FALSE(report.empty());
  EXPECT_EQ(report.rfind("PEEKO Report on ", 0), 0u) << report.substr(0, 200);
  EXPECT_NE(report.find("\r\nMemory Not Freed:\r\n"), std::string::npos);
  EXPECT_NE(report.find("\r\nUnit Map:\r\n"), std::string::npos);
  // The main window, its controls and its lists are gone before the monitor ends: no block of
  // theirs is reported. (The application object outlives the monitor: the help file name it
  // was given is a block still allocated.)
  std::string notFreed = report.substr(0, report.find("\r\nUnit Map:"));
  for (const char* unit : {"\r\nlistconfig ", "\r\nfilelistmanager ", "\r\ndesktopchange ", "\r\ncontrols ",
                           "\r\nforms ", "\r\ncomponent ", "\r\nstdctrls ", "\r\nextctrls "})
    EXPECT_EQ(notFreed.find(unit), std::string::npos) << unit << notFreed;
}

}  // namespace

#include "monitor_test_util.h"
#include <gtest/gtest.h>
#include <fstream>
#include <sstream>

std::string TempFolder(const std::string& name) {
  char tmp[MAX_PATH];
  GetTempPathA(MAX_PATH, tmp);
  std::string dir = std::string(tmp) + "peeko_" + name;
  std::string pattern = dir + "\\*";
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA(pattern.c_str(), &fd);
  if (h != INVALID_HANDLE_VALUE) {
    do {
      std::string f = dir + "\\" + fd.cFileName;
      if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        SetFileAttributesA(f.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(f.c_str());
      }
    } while (FindNextFileA(h, &fd));
    FindClose(h);
  }
  CreateDirectoryA(dir.c_str(), nullptr);
  return dir;
}

void WriteText(const std::string& path, const std::string& text) {
  std::ofstream f(path, std::ios::binary);
  f << text;
}

std::string ReadText(const std::string& path) {
  std::ifstream f(path, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

bool PathExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      if (start < text.size()) out.push_back(text.substr(start));
      return out;
    }
    out.push_back(text.substr(start, end - start));
    start = end + 2;
  }
}

void CopyKeepingTime(const std::string& from, const std::string& to) {
  ASSERT_TRUE(CopyFileA(from.c_str(), to.c_str(), FALSE)) << from;
  SetFileTimeLike(to, from);
}

void SetFileTimeLike(const std::string& path, const std::string& model, LONGLONG shift) {
  WIN32_FILE_ATTRIBUTE_DATA d;
  ASSERT_TRUE(GetFileAttributesExA(model.c_str(), GetFileExInfoStandard, &d));
  ULARGE_INTEGER t;
  t.LowPart = d.ftLastWriteTime.dwLowDateTime;
  t.HighPart = d.ftLastWriteTime.dwHighDateTime;
  t.QuadPart += shift;
  FILETIME ft = {t.LowPart, t.HighPart};
  HANDLE h = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  SetFileTime(h, nullptr, nullptr, &ft);
  CloseHandle(h);
}

HANDLE StartProgram(const std::string& exe, const std::string& args) {
  std::string cmd = "\"" + exe + "\" " + args;
  STARTUPINFOA si = {sizeof si};
  PROCESS_INFORMATION pi;
  std::string dir = exe.substr(0, exe.find_last_of("\\/"));
  if (!CreateProcessA(exe.c_str(), cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, dir.c_str(), &si, &pi))
    return nullptr;
  CloseHandle(pi.hThread);
  return pi.hProcess;
}

DWORD RunProgramAndWait(const std::string& exe, const std::string& args, DWORD timeoutMs) {
  HANDLE p = StartProgram(exe, args);
  if (!p) return static_cast<DWORD>(-2);
  DWORD start = GetTickCount();
  for (;;) {
    DWORD left = timeoutMs - (GetTickCount() - start);
    if (static_cast<int>(left) <= 0) break;
    DWORD r = MsgWaitForMultipleObjects(1, &p, FALSE, left, QS_ALLINPUT);
    if (r == WAIT_OBJECT_0) {
      DWORD code = 0;
      GetExitCodeProcess(p, &code);
      CloseHandle(p);
      return code;
    }
    MSG m;
    while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&m);
  }
  TerminateProcess(p, 99);
  CloseHandle(p);
  return static_cast<DWORD>(-1);
}

HWND WaitForWindow(const char* cls, const char* title, DWORD timeoutMs) {
  DWORD start = GetTickCount();
  while (GetTickCount() - start < timeoutMs) {
    if (HWND w = FindWindowA(cls, title)) return w;
    Sleep(50);
  }
  return nullptr;
}

int MarkerLine(const std::string& file, const std::string& marker) {
  std::vector<std::string> lines;
  std::string text = ReadText(file);
  std::stringstream s(text);
  std::string line;
  for (int n = 1; std::getline(s, line); ++n)
    if (line.find(marker) != std::string::npos) return n;
  ADD_FAILURE() << marker << " not in " << file;
  return 0;
}

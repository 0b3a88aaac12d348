// Stand-in screen saver. Every start appends to "<own name>.log" beside the program file:
//   started|<command line>|<current directory>
// and, when it ends,
//   ended
// While a file "<own name>.hold" lies beside it, it does not end (so a caller can see
// whether it was waited for); it gives up waiting after a minute.
#include <windows.h>
#include <cstdio>
#include <string>

namespace {
std::string OwnPathWithoutExtension() {
  char buf[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, buf, sizeof(buf));
  std::string path(buf, n);
  size_t dot = path.rfind('.');
  size_t slash = path.rfind('\\');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.resize(dot);
  return path;
}

void Append(const std::string& file, const std::string& line) {
  // Several starts may share the log: open, append and close each time.
  for (int attempt = 0; attempt < 100; ++attempt) {
    HANDLE h = CreateFileA(file.c_str(), FILE_APPEND_DATA, 0, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h != INVALID_HANDLE_VALUE) {
      std::string text = line + "\r\n";
      DWORD written = 0;
      WriteFile(h, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
      CloseHandle(h);
      return;
    }
    Sleep(10);
  }
}
}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  std::string base = OwnPathWithoutExtension();
  char cwd[MAX_PATH];
  DWORD n = GetCurrentDirectoryA(sizeof(cwd), cwd);
  Append(base + ".log", std::string("started|") + GetCommandLineA() + "|" + std::string(cwd, n));
  std::string hold = base + ".hold";
  for (int i = 0; i < 3000 && GetFileAttributesA(hold.c_str()) != INVALID_FILE_ATTRIBUTES; ++i) Sleep(20);
  Append(base + ".log", "ended");
  return 0;
}

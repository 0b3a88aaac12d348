// The sample's installed program in the tests: records how it was started ("started.txt" beside
// itself: its command line, then its own path) and ends.
#include <windows.h>
#include <string>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  char self[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  std::string path = self;
  std::string text = std::string(GetCommandLineA()) + "\r\n" + path + "\r\n";
  std::string mark = path.substr(0, path.find_last_of('\\') + 1) + "started.txt";
  HANDLE h = CreateFileA(mark.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return 1;
  DWORD n = 0;
  WriteFile(h, text.data(), static_cast<DWORD>(text.size()), &n, nullptr);
  CloseHandle(h);
  return 0;
}

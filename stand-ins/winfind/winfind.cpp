// winfind.exe CAPTION PROGRAM: tells a script whether a program's main window is up. It looks at
// the visible top-level windows of the processes running PROGRAM: the one captioned CAPTION (of
// any class but the dialog class), and every dialog box (a message box) shown instead of it or
// over it; Wine's crash dialog, which belongs to the debugger, counts as such a box too.
// Prints one line per window found, a box with its caption and text, and exits with
//   0  the main window is up and no box is shown,
//   1  neither is shown yet,
//   2  a box is shown,
//   3  it was called wrongly.
// The lines are UTF-8 when the output is a file or pipe (the texts are in the system code page).
#include <windows.h>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

constexpr const char* kDialogClass = "#32770";
constexpr const char* kCrashDialogProgram = "winedbg.exe";

std::string WindowText(HWND w) {
  // GetWindowText sends no message to another process's window: a hung program cannot hang
  // the finder.
  int n = GetWindowTextLengthA(w);
  if (n <= 0) return {};
  std::string s(n + 1, '\0');
  s.resize(GetWindowTextA(w, s.data(), n + 1));
  return s;
}

std::string ClassOf(HWND w) {
  char name[256];
  int n = GetClassNameA(w, name, sizeof name);
  return std::string(name, n > 0 ? n : 0);
}

// A file's identity (volume and file index), so that the program matches whatever form of its
// path a process reports.
struct FileId {
  DWORD volume = 0, high = 0, low = 0;
  bool valid = false;
  bool operator==(const FileId& o) const { return valid && o.valid && volume == o.volume && high == o.high && low == o.low; }
};

FileId IdOf(const std::string& path) {
  FileId id;
  HANDLE f = CreateFileA(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                         OPEN_EXISTING, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return id;
  BY_HANDLE_FILE_INFORMATION info;
  if (GetFileInformationByHandle(f, &info)) {
    id = {info.dwVolumeSerialNumber, info.nFileIndexHigh, info.nFileIndexLow, true};
  }
  CloseHandle(f);
  return id;
}

std::string ImageOf(DWORD pid) {
  HANDLE p = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (!p) return {};
  char name[MAX_PATH * 2];
  DWORD n = sizeof name;
  std::string image = QueryFullProcessImageNameA(p, 0, name, &n) ? std::string(name, n) : std::string();
  CloseHandle(p);
  return image;
}

bool IsCrashDialogProgram(const std::string& image) {
  std::string::size_type slash = image.find_last_of("\\/");
  std::string base = image.substr(slash == std::string::npos ? 0 : slash + 1);
  return lstrcmpiA(base.c_str(), kCrashDialogProgram) == 0;
}

enum class Owner { Other, Program, CrashDialog };

struct Search {
  std::string caption;
  FileId program;
  std::map<DWORD, Owner> owners;  // by process id
  std::vector<std::string> mainWindows;
  std::vector<std::string> boxes;

  Owner OwnerOf(HWND w) {
    DWORD pid = 0;
    GetWindowThreadProcessId(w, &pid);
    auto it = owners.find(pid);
    if (it != owners.end()) return it->second;
    std::string image = ImageOf(pid);
    Owner o = IdOf(image) == program ? Owner::Program : IsCrashDialogProgram(image) ? Owner::CrashDialog : Owner::Other;
    return owners[pid] = o;
  }
};

// A box's text: its static controls' texts (the icon's is empty), line breaks as spaces.
BOOL CALLBACK CollectText(HWND child, LPARAM param) {
  auto* text = reinterpret_cast<std::string*>(param);
  if (ClassOf(child) == "Static" && IsWindowVisible(child)) {
    std::string t = WindowText(child);
    for (char& c : t)
      if (c == '\r' || c == '\n') c = ' ';
    if (!t.empty()) *text += (text->empty() ? "" : " ") + t;
  }
  return TRUE;
}

BOOL CALLBACK Collect(HWND w, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  if (!IsWindowVisible(w)) return TRUE;
  Owner owner = search->OwnerOf(w);
  if (owner == Owner::Other) return TRUE;
  std::string cls = ClassOf(w), caption = WindowText(w);
  if (cls == kDialogClass) {
    std::string text;
    EnumChildWindows(w, CollectText, reinterpret_cast<LPARAM>(&text));
    search->boxes.push_back("box \"" + caption + "\": " + text);
  } else if (owner == Owner::Program && caption == search->caption) {
    search->mainWindows.push_back("window \"" + caption + "\" (class " + cls + ")");
  }
  return TRUE;
}

void PrintLine(const std::string& line) {
  HANDLE out = GetStdHandle(STD_OUTPUT_HANDLE);
  std::wstring wide(line.size() + 1, L'\0');
  wide.resize(MultiByteToWideChar(CP_ACP, 0, line.c_str(), static_cast<int>(line.size()), wide.data(),
                                  static_cast<int>(wide.size())));
  wide += L"\n";
  DWORD mode = 0, written = 0;
  if (GetConsoleMode(out, &mode)) {
    WriteConsoleW(out, wide.c_str(), static_cast<DWORD>(wide.size()), &written, nullptr);
    return;
  }
  int n = WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string utf8(n, '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.c_str(), static_cast<int>(wide.size()), utf8.data(), n, nullptr, nullptr);
  WriteFile(out, utf8.data(), static_cast<DWORD>(utf8.size()), &written, nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: winfind CAPTION PROGRAM\n");
    return 3;
  }
  Search search{argv[1], IdOf(argv[2]), {}, {}, {}};
  if (!search.program.valid) {
    std::fprintf(stderr, "winfind: cannot open %s\n", argv[2]);
    return 3;
  }
  EnumWindows(Collect, reinterpret_cast<LPARAM>(&search));
  for (const std::string& line : search.mainWindows) PrintLine(line);
  for (const std::string& line : search.boxes) PrintLine(line);
  if (!search.boxes.empty()) return 2;
  return search.mainWindows.empty() ? 1 : 0;
}

#include "setup_test_support.h"
#include <objbase.h>
#include <shlobj.h>
#include <shlwapi.h>
#include <shobjidl.h>
#include <algorithm>
#include <vector>

namespace setuptest {

std::string HostPath(const char* unixPath) {
  std::string s = std::string("Z:") + unixPath;
  for (char& c : s)
    if (c == '/') c = '\\';
  return s;
}

TempFolder::TempFolder(const std::string& name) {
  char tmp[MAX_PATH];
  GetTempPathA(MAX_PATH, tmp);
  std::string base = std::string(tmp) + "pavora_setup_tests";
  CreateDirectoryA(base.c_str(), nullptr);
  path_ = base + "\\" + name;
  RemoveTree(path_);
  CreateDirectoryA(path_.c_str(), nullptr);
}

TempFolder::~TempFolder() { RemoveTree(path_); }

void RemoveTree(const std::string& path) {
  DWORD attr = GetFileAttributesA(path.c_str());
  if (attr == INVALID_FILE_ATTRIBUTES) return;
  if (!(attr & FILE_ATTRIBUTE_DIRECTORY)) {
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(path.c_str());
    return;
  }
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA((path + "\\*").c_str(), &fd);
  if (h != INVALID_HANDLE_VALUE) {
    do {
      std::string n = fd.cFileName;
      if (n != "." && n != "..") RemoveTree(path + "\\" + n);
    } while (FindNextFileA(h, &fd));
    FindClose(h);
  }
  RemoveDirectoryA(path.c_str());
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return;
  DWORD n;
  WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr);
  CloseHandle(h);
}

std::string ReadBytes(const std::string& path) {
  HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return "<unreadable>";
  std::string out;
  char buf[65536];
  DWORD n;
  while (ReadFile(h, buf, sizeof buf, &n, nullptr) && n > 0) out.append(buf, n);
  CloseHandle(h);
  return out;
}

bool DirExists(const std::string& path) {
  DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

void SetModified(const std::string& path, int year, int month, int day, int hour, int minute) {
  SYSTEMTIME st = {};
  st.wYear = static_cast<WORD>(year);
  st.wMonth = static_cast<WORD>(month);
  st.wDay = static_cast<WORD>(day);
  st.wHour = static_cast<WORD>(hour);
  st.wMinute = static_cast<WORD>(minute);
  FILETIME local, utc;
  SystemTimeToFileTime(&st, &local);
  LocalFileTimeToFileTime(&local, &utc);
  HANDLE h = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  SetFileTime(h, nullptr, nullptr, &utc);
  CloseHandle(h);
}

FILETIME Modified(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA d = {};
  GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &d);
  return d.ftLastWriteTime;
}

std::string RegString(HKEY root, const std::string& key, const std::string& name) {
  HKEY h;
  if (RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return "<missing>";
  char buf[2048];
  DWORD size = sizeof buf, type = 0;
  LONG r = RegQueryValueExA(h, name.empty() ? nullptr : name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buf), &size);
  RegCloseKey(h);
  if (r != ERROR_SUCCESS || type != REG_SZ) return "<missing>";
  return std::string(buf, size > 0 && buf[size - 1] == '\0' ? size - 1 : size);
}

void RegDeleteTree(HKEY root, const std::string& key) { SHDeleteKeyA(root, key.c_str()); }

std::string RunCapture(const std::string& commandLine, DWORD* ExitCode) {
  SECURITY_ATTRIBUTES sa = {sizeof sa, nullptr, TRUE};
  HANDLE rd, wr;
  CreatePipe(&rd, &wr, &sa, 0);
  SetHandleInformation(rd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA si = {};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdOutput = wr;
  si.hStdError = wr;
  si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  PROCESS_INFORMATION pi = {};
  std::vector<char> cmd(commandLine.begin(), commandLine.end());
  cmd.push_back('\0');
  std::string out;
  if (CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi)) {
    CloseHandle(wr);
    char buf[4096];
    DWORD n;
    while (ReadFile(rd, buf, sizeof buf, &n, nullptr) && n > 0) out.append(buf, n);
    WaitForSingleObject(pi.hProcess, INFINITE);
    GetExitCodeProcess(pi.hProcess, ExitCode);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
  } else {
    CloseHandle(wr);
    *ExitCode = 9999;
  }
  CloseHandle(rd);
  return out;
}

std::string ProgramDir() {
  char b[MAX_PATH];
  GetModuleFileNameA(nullptr, b, MAX_PATH);
  std::string s = b;
  return s.substr(0, s.find_last_of('\\') + 1);
}

std::string Content(size_t n, unsigned seed) {
  std::string s;
  unsigned x = seed;
  while (s.size() < n) {
    x = x * 1664525 + 1013904223;
    s += (x >> 29) < 5 ? std::string("Pavora sample ") : std::string(1, static_cast<char>(x >> 20));
  }
  s.resize(n);
  return s;
}

namespace {
// The walk below dir; folders themselves are listed only withFolders.
void ListBelow(const std::string& dir, std::vector<std::string>& out, bool withFolders) {
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA((dir + "\\*").c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return;
  do {
    std::string n = fd.cFileName;
    if (n == "." || n == "..") continue;
    if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
      if (withFolders) out.push_back(dir + "\\" + n);
      ListBelow(dir + "\\" + n, out, withFolders);
    } else {
      out.push_back(dir + "\\" + n);
    }
  } while (FindNextFileA(h, &fd));
  FindClose(h);
}
}  // namespace

std::vector<std::string> FilesBelow(const std::string& dir) {
  std::vector<std::string> out;
  ListBelow(dir, out, false);
  std::sort(out.begin(), out.end());
  return out;
}

void ListTree(const std::string& dir, std::vector<std::string>& out) { ListBelow(dir, out, true); }

std::vector<std::string> TreeBelow(const std::string& dir) {
  std::vector<std::string> out;
  ListTree(dir, out);
  std::sort(out.begin(), out.end());
  return out;
}

Shortcut LoadShortcut(const std::string& file) {
  Shortcut s;
  IShellLinkA* link = nullptr;
  IPersistFile* pf = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                              reinterpret_cast<void**>(&link))))
    return s;
  link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&pf));
  std::wstring w(file.begin(), file.end());
  if (pf && SUCCEEDED(pf->Load(w.c_str(), STGM_READ))) {
    char buf[MAX_PATH] = {};
    link->GetPath(buf, MAX_PATH, nullptr, SLGP_RAWPATH);
    s.Path = buf;
    buf[0] = 0;
    link->GetArguments(buf, MAX_PATH);
    s.Arguments = buf;
    buf[0] = 0;
    link->GetDescription(buf, MAX_PATH);
    s.Description = buf;
    buf[0] = 0;
    link->GetWorkingDirectory(buf, MAX_PATH);
    s.WorkingDirectory = buf;
  }
  if (pf) pf->Release();
  link->Release();
  return s;
}

Package::Package(const std::string& name) : root(name) {
  CreateDirectoryA(Programs().c_str(), nullptr);
  CreateDirectoryA(Menu().c_str(), nullptr);
}

Package::~Package() {
  for (const auto& f : written) {
    SetFileAttributesA(f.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(f.c_str());
  }
}

void Package::AddSource(const std::string& name, const std::string& bytes) {
  WriteBytes(Source(name), bytes);
  SetModified(Source(name), 2000, 1, 1, 12, 0);
  written.push_back(Source(name));
}

std::string Package::WriteIni(const std::map<std::string, std::string>& sections) {
  std::string text;
  for (const auto& [name, lines] : sections) text += "[" + name + "]\r\n" + lines;
  std::string path = Source("Setup.INI");
  WriteBytes(path, text);
  written.push_back(path);
  return path;
}

}  // namespace setuptest

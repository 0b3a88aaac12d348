// Taking a test's own file out of the recycle bin again. Under Wine the recycle bin is the host
// user's desktop trash folder; the host environment (HOME is not passed to Windows programs) is
// read from the process's own /proc entry. On Windows there is no such file and nothing happens.
#pragma once
#include <windows.h>
#include <string>

inline std::string HostVariable(const std::string& name) {
  HANDLE h = CreateFileA("Z:\\proc\\self\\environ", GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (h == INVALID_HANDLE_VALUE) return "";
  std::string env;
  char buf[4096];
  DWORD n;
  while (ReadFile(h, buf, sizeof buf, &n, nullptr) && n) env.append(buf, n);
  CloseHandle(h);
  for (size_t p = 0; p < env.size();) {
    size_t e = env.find('\0', p);
    if (e == std::string::npos) e = env.size();
    if (env.compare(p, name.size() + 1, name + "=") == 0) return env.substr(p + name.size() + 1, e - p - name.size() - 1);
    p = e + 1;
  }
  return "";
}

// The trash folder's "files" and "info" entries of the file that was recycled under this name.
inline void EmptyOurTrash(const std::string& name) {
  std::string trash = HostVariable("XDG_DATA_HOME");
  if (!trash.empty()) trash += "/Trash/";
  else if (!(trash = HostVariable("HOME")).empty()) trash += "/.local/share/Trash/";
  else return;
  for (char& c : trash)
    if (c == '/') c = '\\';
  trash = "Z:" + trash;
  DeleteFileA((trash + "files\\" + name).c_str());
  DeleteFileA((trash + "info\\" + name + ".trashinfo").c_str());
}

// Temporary stand-ins for the foundation's routines, removed when they are merged.
#include <windows.h>
#include <cstdio>
#include <cstdlib>
#include "app_com.h"
#include "fd_com.h"
#include "msg_com.h"
#include "reg_utl.h"
#include "rtlconsts.h"
#include "str_com.h"
#include "stringlist.h"
#include <sysutils.h>

std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= 32) ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= 32) --e;
  return s.substr(b, e - b);
}
int StrToInt(const std::string& s) {
  std::string t = s;
  bool neg = false;
  size_t i = 0;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) neg = t[i++] == '-';
  int base = 10;
  if (i < t.size() && t[i] == '$') { base = 16; ++i; }
  if (i >= t.size()) throw EConvertError("'" + s + "' is not a valid integer value");
  char* end;
  long long v = std::strtoll(t.c_str() + i, &end, base);
  if (*end) throw EConvertError("'" + s + "' is not a valid integer value");
  return static_cast<int>(neg ? -v : v);
}
long double StrToFloat(const std::string& s) {
  char* end;
  std::string t = Trim(s);
  long double v = std::strtold(t.c_str(), &end);
  if (t.empty() || *end) throw EConvertError("'" + s + "' is not a valid floating point value");
  return v;
}
std::string ExtractFileName(const std::string& s) {
  size_t p = s.find_last_of("\\:");
  return p == std::string::npos ? s : s.substr(p + 1);
}
std::string ChangeFileExt(const std::string& s, const std::string& ext) {
  size_t p = s.find_last_of(".\\:");
  if (p == std::string::npos || s[p] != '.') return s + ext;
  return s.substr(0, p) + ext;
}
void RaiseInOutError(DWORD code) {
  switch (code) {
    case 2: throw EInOutError("File not found");
    case 3: throw EInOutError("Invalid filename");
    case 5: throw EInOutError("File access denied");
  }
  throw EInOutError(Format("I/O error %lu", code));
}
void RaiseListIndexError(int index) { throw EListError(Format("List index out of bounds (%d)", index)); }
void TStringList::SaveToFile(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw Exception(Format("Cannot create file %s", path.c_str()));
  for (auto& s : items) std::fprintf(f, "%s\r\n", s.c_str());
  std::fclose(f);
}
void WriteRegistryString(const std::string& root, const std::string& path, const std::string& value) {
  HKEY r;
  if (lstrcmpiA(root.c_str(), "HKEY_LOCAL_MACHINE") == 0) r = HKEY_LOCAL_MACHINE;
  else if (lstrcmpiA(root.c_str(), "HKEY_CURRENT_USER") == 0) r = HKEY_CURRENT_USER;
  else if (lstrcmpiA(root.c_str(), "HKEY_USERS") == 0) r = HKEY_USERS;
  else throw ERegistryError("Unknown HKEY: " + root);
  size_t p = path.rfind('\\');
  std::string key = path.substr(0, p), name = path.substr(p + 1);
  while (!key.empty() && key[0] == '\\') key.erase(0, 1);
  if (name == ".") name.clear();
  HKEY h;
  if (RegCreateKeyExA(r, key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr, &h, nullptr)) throw ERegistryError("cannot create key");
  RegSetValueExA(h, name.c_str(), 0, REG_SZ, (const BYTE*)value.c_str(), value.size() + 1);
  RegCloseKey(h);
}
std::string StripTrailingBackslash(const std::string& s) {
  return !s.empty() && s.back() == '\\' ? s.substr(0, s.size() - 1) : s;
}
std::string ReplaceFirst(const std::string& s, const std::string& old, const std::string& replacement) {
  size_t p = s.find(old);
  if (p == std::string::npos) return s;
  return s.substr(0, p) + replacement + s.substr(p + old.size());
}
std::string GetApplicationDir() {
  char b[MAX_PATH];
  GetModuleFileNameA(nullptr, b, MAX_PATH);
  std::string s = b;
  return s.substr(0, s.find_last_of('\\') + 1);
}
std::string GetWindowsDir() {
  char b[MAX_PATH];
  GetWindowsDirectoryA(b, MAX_PATH);
  std::string s = b;
  if (s.back() != '\\') s += '\\';
  return s;
}
void ErrorMessage(const std::string& msg) { MessageBoxA(nullptr, msg.c_str(), "", MB_ICONERROR); }

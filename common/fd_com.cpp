#include "fd_com.h"
#include <windows.h>
#include <shellapi.h>
#include "sysutils.h"

std::string GetWindowsDir() {
  char buf[260];
  UINT n = GetWindowsDirectoryA(buf, sizeof buf);
  if (n >= sizeof buf) n = 0;
  return Trim(std::string(buf, n) + "\\");
}

namespace {
// The shell's own code for a name it cannot work on.
constexpr int kInvalidFiles = 0x7C;

bool IsFullyQualified(const std::string& s) {
  bool drive = s.size() >= 3 && ((s[0] | 0x20) >= 'a' && (s[0] | 0x20) <= 'z') && s[1] == ':' && s[2] == '\\';
  bool share = s.size() >= 3 && s[0] == '\\' && s[1] == '\\' && s[2] != '\\';
  return drive || share;
}
}  // namespace

bool IsRecyclableName(const std::string& fileName) {
  // The shell would expand wildcards and resolve relative names against the current directory.
  return fileName.find_first_of("*?") == std::string::npos && IsFullyQualified(fileName);
}

int DeleteToRecycleBin(const std::string& fileName) {
  if (!IsRecyclableName(fileName)) return kInvalidFiles;
  std::string from = fileName;
  from.push_back('\0');  // the list of names ends with two NULs (c_str adds the second)
  SHFILEOPSTRUCTA op = {};
  op.hwnd = nullptr;
  op.wFunc = FO_DELETE;
  op.pFrom = from.c_str();
  op.pTo = nullptr;
  op.fFlags = 0xD4;  // FOF_SILENT | FOF_NOCONFIRMATION | FOF_ALLOWUNDO | FOF_FILESONLY
  op.lpszProgressTitle = nullptr;
  return SHFileOperationA(&op);
}

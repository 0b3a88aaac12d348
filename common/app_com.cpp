#include "app_com.h"
#include <windows.h>
#include <vector>
#include "sysutils.h"

std::string GetApplicationDir() {
  std::vector<char> buf(MAX_PATH);
  for (;;) {
    DWORD n = GetModuleFileNameA(nullptr, buf.data(), static_cast<DWORD>(buf.size()));
    if (n < buf.size()) return ExtractFilePath(std::string(buf.data(), n));
    buf.resize(buf.size() * 2);
  }
}

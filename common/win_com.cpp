#include "win_com.h"
#include <windows.h>
#include "commonmsgs.h"

std::string GetCurrentUserName() {
  char buf[256];
  DWORD size = sizeof buf;
  if (!GetUserNameA(buf, &size)) return CommonText::DefaultUserName;
  return buf;
}

void SetDesktopWallpaper(const std::string& path) {
  SystemParametersInfoA(SPI_SETDESKWALLPAPER, 0, const_cast<char*>(path.c_str()), SPIF_UPDATEINIFILE);
}

#include "setup_rtl.h"
#include <windows.h>
#include <cstdlib>

void RaiseInOutError(unsigned long Code) {
  const char* text = nullptr;
  switch (Code) {
    case ERROR_FILE_NOT_FOUND: text = SetupRtl::SFileNotFound; break;
    case ERROR_PATH_NOT_FOUND: text = SetupRtl::SInvalidFilename; break;
    case ERROR_TOO_MANY_OPEN_FILES: text = SetupRtl::STooManyOpenFiles; break;
    case ERROR_ACCESS_DENIED: text = SetupRtl::SAccessDenied; break;
  }
  EInOutError e(text ? std::string(text) : Format(SetupRtl::SInOutError, static_cast<int>(Code)));
  e.ErrorCode = static_cast<int>(Code);
  throw e;
}

namespace {
char DecimalSeparator() {
  char buf[8] = {};
  if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buf, sizeof buf) > 1 && buf[0]) return buf[0];
  return '.';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

long double TextToFloat(const std::string& S) {
  const char sep = DecimalSeparator();
  size_t i = 0, n = S.size();
  while (i < n && S[i] == ' ') ++i;
  while (n > i && S[n - 1] == ' ') --n;
  // Rebuilt in the C locale's form for the conversion.
  std::string c;
  if (i < n && (S[i] == '+' || S[i] == '-')) c += S[i++];
  size_t digits = 0;
  while (i < n && IsDigit(S[i])) c += S[i++], ++digits;
  if (i < n && S[i] == sep) {
    c += '.';
    ++i;
    while (i < n && IsDigit(S[i])) c += S[i++], ++digits;
  }
  bool valid = digits > 0;
  if (valid && i < n && (S[i] == 'e' || S[i] == 'E')) {
    c += 'e';
    ++i;
    if (i < n && (S[i] == '+' || S[i] == '-')) c += S[i++];
    size_t exp = 0;
    while (i < n && IsDigit(S[i])) c += S[i++], ++exp;
    valid = exp > 0;
  }
  if (!valid || i != n) throw EConvertError(Format(SetupRtl::SInvalidFloat, S.c_str()));
  return std::strtold(c.c_str(), nullptr);
}

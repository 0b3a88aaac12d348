/*
 * Converts between text and numbers or dates, and supplies the formatting, path and comparison
 * helpers around that. The parsers come in pairs: a Try function reports failure by its result,
 * and a wrapper turns that into EConvertError. Date text in both directions depends on the globals
 * ShortDateFormat and DateSeparator, which are filled from the user's locale during static
 * initialisation and can be reloaded later. Dates pass through TryEncodeDate and DecodeDate, which
 * count days with the same leap-year rules and the same offset.
 */
#include "sysutils.h"
#include <windows.h>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>
#include "rtlconsts.h"

std::string FormatV(const char* fmt, va_list args) {
  // The measuring pass uses up its argument list, so it runs on a copy and leaves args for the
  // pass that writes.
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, fmt, copy);
  va_end(copy);
  if (n <= 0) return std::string();
  // One byte more than the text, for the NUL that vsnprintf writes; the resize below cuts it off
  // again.
  std::string out(static_cast<size_t>(n) + 1, '\0');
  std::vsnprintf(out.data(), out.size(), fmt, args);
  out.resize(static_cast<size_t>(n));
  return out;
}

std::string Format(const char* fmt, ...) {
  va_list args;
  va_start(args, fmt);
  std::string s = FormatV(fmt, args);
  va_end(args);
  return s;
}

// ---- I/O errors ----

void RaiseInOutError(unsigned long code) {
  const char* text = nullptr;
  switch (code) {
    case ERROR_FILE_NOT_FOUND: text = RtlText::FileNotFound; break;
    case ERROR_PATH_NOT_FOUND: text = RtlText::InvalidFilename; break;
    case ERROR_TOO_MANY_OPEN_FILES: text = RtlText::TooManyOpenFiles; break;
    case ERROR_ACCESS_DENIED: text = RtlText::AccessDenied; break;
  }
  // Codes without a text of their own put their number into the message. ErrorCode keeps the
  // system's code in either case, so a handler can tell causes apart without reading the text.
  EInOutError e(text ? std::string(text) : Format(RtlText::InOutError, static_cast<int>(code)));
  e.ErrorCode = static_cast<int>(code);
  throw e;
}

// ---- strings ----

namespace {
// The cast matters where char is signed: bytes above 127 would be negative there and count as
// blanks, cutting accented letters off the ends.
bool IsBlank(char c) { return static_cast<unsigned char>(c) <= 32; }
}  // namespace

std::string Trim(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

std::string TrimLeft(const std::string& s) {
  size_t b = 0;
  while (b < s.size() && IsBlank(s[b])) ++b;
  return s.substr(b);
}

std::string TrimRight(const std::string& s) {
  size_t e = s.size();
  while (e > 0 && IsBlank(s[e - 1])) --e;
  return s.substr(0, e);
}

std::string UpperCase(const std::string& s) {
  std::string r = s;
  for (char& c : r)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return r;
}

std::string LowerCase(const std::string& s) {
  std::string r = s;
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return r;
}

std::string AnsiUpperCase(const std::string& s) {
  std::string r = s;
  if (!r.empty()) CharUpperBuffA(r.data(), static_cast<DWORD>(r.size()));
  return r;
}

std::string AnsiLowerCase(const std::string& s) {
  std::string r = s;
  if (!r.empty()) CharLowerBuffA(r.data(), static_cast<DWORD>(r.size()));
  return r;
}

namespace {
// CompareStringA answers 1, 2 or 3 for less, equal or greater; subtracting CSTR_EQUAL, which is 2,
// gives -1, 0 or 1. The lengths are passed, so the strings need no terminating NUL.
int Compare(DWORD flags, const std::string& a, const std::string& b) {
  return CompareStringA(LOCALE_USER_DEFAULT, flags, a.data(), static_cast<int>(a.size()), b.data(),
                        static_cast<int>(b.size())) - CSTR_EQUAL;
}
}  // namespace

int AnsiCompareText(const std::string& a, const std::string& b) { return Compare(NORM_IGNORECASE, a, b); }
int AnsiCompareStr(const std::string& a, const std::string& b) { return Compare(0, a, b); }
bool AnsiSameText(const std::string& a, const std::string& b) { return AnsiCompareText(a, b) == 0; }

// ---- paths ----

namespace {
// Returns a length, not an index, so 0 can mean "none found". For "C:\a\b.txt" and the path
// delimiters it gives 5: the first 5 characters are the path and the rest is the name.
size_t LastDelimiter(const std::string& s, const char* delims) {
  size_t p = s.find_last_of(delims);
  return p == std::string::npos ? 0 : p + 1;  // length of the part up to and including it
}
}  // namespace

std::string ExtractFilePath(const std::string& path) { return path.substr(0, LastDelimiter(path, "\\:")); }

std::string ExtractFileDir(const std::string& path) {
  // "C:\a\b" gives n = 5 and loses the backslash, leaving "C:\a"; "C:\b" gives n = 3 and keeps it,
  // as the character before is ":".
  size_t n = LastDelimiter(path, "\\:");
  // "C:\" and "\" keep their backslash; otherwise it is dropped.
  if (n > 1 && path[n - 1] == '\\' && path[n - 2] != ':' && path[n - 2] != '\\') --n;
  return path.substr(0, n);
}

std::string ExtractFileName(const std::string& path) { return path.substr(LastDelimiter(path, "\\:")); }

std::string ExtractFileExt(const std::string& path) {
  // The path delimiters are searched along with the dot, so a dot in a directory name does not
  // count: "a.b\c" stops at the backslash and has no extension.
  size_t n = LastDelimiter(path, ".\\:");
  if (n > 0 && path[n - 1] == '.') return path.substr(n - 1);
  return std::string();
}

std::string ChangeFileExt(const std::string& path, const std::string& ext) {
  size_t n = LastDelimiter(path, ".\\:");
  // Without an extension, n is set one past the length so that the whole path is kept below:
  // "a.b\c" with ".txt" becomes "a.b\c.txt". No dot is added; ext brings its own.
  if (n == 0 || path[n - 1] != '.') n = path.size() + 1;
  return path.substr(0, n - 1) + ext;
}

std::string IncludeTrailingBackslash(const std::string& s) {
  if (!s.empty() && s.back() == '\\') return s;
  return s + "\\";
}

bool FileExists(const std::string& name) {
  DWORD a = GetFileAttributesA(name.c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

bool DirectoryExists(const std::string& name) {
  DWORD a = GetFileAttributesA(name.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
}

// ---- integers ----

std::string IntToStr(long long value) { return Format("%lld", value); }

// value is written only on success. "$7F" gives 127 and "-$10" gives -16, while a lone sign, a
// lone "$" and trailing blanks are refused.
bool TryStrToInt(const std::string& s, int& value) {
  size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  int base = 10;
  if (i < s.size() && s[i] == '$') base = 16, ++i;
  if (i >= s.size()) return false;
  long long n = 0;
  for (; i < s.size(); ++i) {
    const char c = s[i];
    int digit;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (base == 16 && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else if (base == 16 && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else return false;
    n = n * base + digit;
    // One more than INT_MAX is let through because the sign is applied later: "-2147483648" is
    // valid, and the check after the loop refuses the same digits without the minus. Stopping here
    // also keeps n from overflowing on long input.
    if (n > static_cast<long long>(INT_MAX) + 1) return false;
  }
  if (negative) n = -n;
  if (n > INT_MAX || n < INT_MIN) return false;
  value = static_cast<int>(n);
  return true;
}

int StrToInt(const std::string& s) {
  int v;
  if (!TryStrToInt(s, v)) throw EConvertError(Format(RtlText::InvalidInteger, s.c_str()));
  return v;
}

int StrToIntDef(const std::string& s, int def) {
  int v;
  return TryStrToInt(s, v) ? v : def;
}

// ---- floats ----

namespace {
char LocaleDecimalSeparator() {
  char buf[8] = {};
  // The returned count includes the NUL, so more than 1 means that there is a separator.
  if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, buf, sizeof buf) > 1 && buf[0]) return buf[0];
  return '.';
}
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
}  // namespace

long double TextToFloat(const std::string& s) {
  const char sep = LocaleDecimalSeparator();
  size_t i = 0, n = s.size();
  while (i < n && s[i] == ' ') ++i;
  while (n > i && s[n - 1] == ' ') --n;
  // Rebuilt in the C locale's form for the conversion.
  std::string c;
  if (i < n && (s[i] == '+' || s[i] == '-')) c += s[i++];
  // Counts digits on both sides of the separator, so "5." and ".5" pass where the separator is a
  // dot, but a lone separator does not.
  size_t digits = 0;
  while (i < n && IsDigit(s[i])) c += s[i++], ++digits;
  if (i < n && s[i] == sep) {
    c += '.';
    ++i;
    while (i < n && IsDigit(s[i])) c += s[i++], ++digits;
  }
  bool valid = digits > 0;
  if (valid && i < n && (s[i] == 'e' || s[i] == 'E')) {
    c += 'e';
    ++i;
    if (i < n && (s[i] == '+' || s[i] == '-')) c += s[i++];
    size_t exp = 0;
    while (i < n && IsDigit(s[i])) c += s[i++], ++exp;
    valid = exp > 0;
  }
  // Characters left over make the text invalid, so digit grouping and inner blanks are refused.
  if (!valid || i != n) throw EConvertError(Format(RtlText::InvalidFloat, s.c_str()));
  return std::strtold(c.c_str(), nullptr);
}

std::string FloatToStr(long double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  // The shortest of the fixed and scientific forms for 15 significant digits, as "%G" chooses
  // them, with the exponent written without "+" and leading zeros.
  std::string s = Format("%.15G", static_cast<double>(value));
  size_t e = s.find('E');
  std::string mantissa = s.substr(0, e);
  size_t point = mantissa.find('.');
  if (point != std::string::npos) mantissa[point] = LocaleDecimalSeparator();
  if (e == std::string::npos) return mantissa;
  std::string exponent = s.substr(e + 1);
  bool negative = !exponent.empty() && exponent[0] == '-';
  // Skips the sign and the zeros that "%G" pads with: "1E-05" becomes "1E-5" and "1E+20" becomes
  // "1E20".
  size_t digits = exponent.find_first_not_of("+-0");
  return mantissa + "E" + (negative ? "-" : "") + (digits == std::string::npos ? "0" : exponent.substr(digits));
}

// ---- random ----

unsigned int RandSeed = 0;

void Randomize() {
  LARGE_INTEGER c;
  if (QueryPerformanceCounter(&c))
    RandSeed = static_cast<unsigned int>(c.QuadPart);
  else
    RandSeed = GetTickCount();
}

int Random(int range) {
  // Unsigned arithmetic wraps at 32 bits, which is the generator's modulus. The seed advances even
  // when range is 0 or less and the result is 0.
  RandSeed = RandSeed * 0x08088405u + 1u;
  if (range <= 0) return 0;
  // Scales the seed as a fraction of 2^32 instead of taking a remainder: seed 0x80000000 with
  // range 6 gives 3. The result stays below range.
  return static_cast<int>((static_cast<unsigned long long>(RandSeed) * static_cast<unsigned>(range)) >> 32);
}

// ---- dates ----

namespace {
std::string LocaleText(LCTYPE type, const char* fallback) {
  char buf[100];
  int n = GetLocaleInfoA(LOCALE_USER_DEFAULT, type, buf, sizeof buf);
  // n counts the terminating NUL, hence n - 1; a failed call or an empty setting gives the
  // fallback.
  return n > 1 ? std::string(buf, n - 1) : std::string(fallback);
}

// The locale's picture names the month "M"; the separator itself stands in it, and stands
// for "/" here so that a changed DateSeparator takes effect.
std::string TranslateLocaleFormat(const std::string& f, char sep) {
  std::string r;
  bool quoted = false;
  for (char c : f) {
    if (c == '\'') quoted = !quoted;
    if (!quoted && c == sep) r += '/';
    else r += c;
  }
  return r;
}

bool IsLeap(int y) { return y % 4 == 0 && (y % 100 != 0 || y % 400 == 0); }
int DaysInMonth(int y, int m) {
  static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : days[m - 1];
}

enum DateOrder { doMDY, doDMY, doYMD };

// The first field letter outside quotes decides: "yyyy-MM-dd" gives doYMD. A format without fields
// counts as month first.
DateOrder GetDateOrder(const std::string& f) {
  bool quoted = false;
  for (char c : f) {
    if (c == '\'' || c == '"') { quoted = !quoted; continue; }
    if (quoted) continue;
    switch (c) {
      case 'y': case 'Y': return doYMD;
      case 'm': case 'M': return doMDY;
      case 'd': case 'D': return doDMY;
      default: break;
    }
  }
  return doMDY;
}

int CurrentYear() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  return t.wYear;
}

void SkipBlanks(const std::string& s, size_t& pos) {
  while (pos < s.size() && s[pos] == ' ') ++pos;
}

bool ScanNumber(const std::string& s, size_t& pos, int& n, int& len) {
  SkipBlanks(s, pos);
  size_t start = pos;
  n = 0;
  while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9' && n < 1000) n = n * 10 + (s[pos++] - '0');
  len = static_cast<int>(pos - start);
  return len > 0;
}

bool ScanChar(const std::string& s, size_t& pos, char c) {
  SkipBlanks(s, pos);
  if (pos < s.size() && s[pos] == c) { ++pos; return true; }
  return false;
}

bool ScanDate(const std::string& s, size_t& pos, TDateTime& date) {
  DateOrder order = GetDateOrder(ShortDateFormat);
  int n1, n2, n3, l1, l2, l3, y, m, d;
  if (!(ScanNumber(s, pos, n1, l1) && ScanChar(s, pos, DateSeparator) && ScanNumber(s, pos, n2, l2)))
    return false;
  if (ScanChar(s, pos, DateSeparator)) {
    if (!ScanNumber(s, pos, n3, l3)) return false;
    int yearLen;
    switch (order) {
      case doMDY: y = n3; yearLen = l3; m = n1; d = n2; break;
      case doDMY: y = n3; yearLen = l3; m = n2; d = n1; break;
      default: y = n1; yearLen = l1; m = n2; d = n3; break;
    }
    if (yearLen <= 2) {
      // Two-digit years fall within the 100 years ending 50 years after this one.
      const int window = 50;
      // In 2024 base is 1974: 80 becomes 1980, while 30 first becomes 1930, which is below base,
      // and so 2030. The test goes by digits typed, so "0030" stays the year 30.
      int base = CurrentYear() - window;
      y += base / 100 * 100;
      if (y < base) y += 100;
    }
  } else {
    y = CurrentYear();
    // With only two numbers the year is the current one, and a year-first format reads them as
    // month and day.
    if (order == doDMY) { d = n1; m = n2; } else { m = n1; d = n2; }
  }
  ScanChar(s, pos, DateSeparator);
  SkipBlanks(s, pos);
  return TryEncodeDate(y, m, d, date);
}

}  // namespace

std::string ShortDateFormat;
char DateSeparator = '/';

// The separator must be read first, because the format is translated with it: "." turns
// "dd.MM.yyyy" into "dd/MM/yyyy". Only its first character is kept.
void ReadLocaleDateFormat() {
  std::string sep = LocaleText(LOCALE_SDATE, "/");
  DateSeparator = sep.empty() ? '/' : sep[0];
  ShortDateFormat = TranslateLocaleFormat(LocaleText(LOCALE_SSHORTDATE, "M/d/yyyy"), DateSeparator);
}

namespace {
// Must stay below the definition of ShortDateFormat: variables of one source file are initialised
// in the order of their definitions, and this constructor assigns to that string.
struct LocaleDateInit {
  LocaleDateInit() { ReadLocaleDateFormat(); }
} g_localeDateInit;
}  // namespace

bool TryEncodeDate(int year, int month, int day, TDateTime& date) {
  // The month is checked before DaysInMonth uses it as an index. On failure date is left as it
  // was.
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
    return false;
  int y = year - 1;
  // Days in the full years before this one. For 1 January 1900, y is 1899 and this gives 693595;
  // adding the day and taking off 693594 leaves 2.
  long long days = y * 365LL + y / 4 - y / 100 + y / 400;
  for (int i = 1; i < month; ++i) days += DaysInMonth(year, i);
  days += day;
  date = static_cast<double>(days - 693594);  // 693594: days from 1 January 1 to 30 December 1899
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime d;
  if (!TryEncodeDate(year, month, day, d))
    throw EConvertError(Format(RtlText::InvalidDate, Format("%04d-%02d-%02d", year, month, day).c_str()));
  return d;
}

// Undoes TryEncodeDate by taking off whole 400-, 100-, 4- and 1-year blocks, then months. The time
// of day is dropped, and a date before year 1 gives three zeros.
void DecodeDate(TDateTime date, int& year, int& month, int& day) {
  long long t = static_cast<long long>(std::floor(date)) + 693594 - 1;  // days since 1 January 1
  if (t < 0) { year = month = day = 0; return; }
  int y = 1;
  const long long d400 = 146097, d100 = 36524, d4 = 1461;
  y += static_cast<int>(t / d400) * 400; t %= d400;
  // A 400-year block is one day longer than four centuries, so its last day, such as 31 December
  // 2000, would give c = 4; it belongs to the fourth century, number 3. The year step below does
  // the same for the last day of a leap year.
  long long c = t / d100; if (c == 4) c = 3; y += static_cast<int>(c) * 100; t -= c * d100;
  y += static_cast<int>(t / d4) * 4; t %= d4;
  long long a = t / 365; if (a == 4) a = 3; y += static_cast<int>(a); t -= a * 365;
  int m = 1;
  while (t >= DaysInMonth(y, m)) { t -= DaysInMonth(y, m); ++m; }
  year = y; month = m; day = static_cast<int>(t) + 1;
}

TDateTime Date() {
  SYSTEMTIME t;
  GetLocalTime(&t);
  return EncodeDate(t.wYear, t.wMonth, t.wDay);
}

std::string DateToStr(TDateTime date) { return FormatDateTime(ShortDateFormat, date); }

std::string FormatDateTime(const std::string& f, TDateTime date) {
  int y, m, d;
  DecodeDate(date, y, m, d);
  SYSTEMTIME st = {};
  st.wYear = static_cast<WORD>(y); st.wMonth = static_cast<WORD>(m); st.wDay = static_cast<WORD>(d);
  std::string r;
  for (size_t i = 0; i < f.size();) {
    char c = f[i];
    if (c == '\'' || c == '"') {
      size_t j = f.find(c, i + 1);
      // A quote that is never closed takes the rest of the format as plain text.
      if (j == std::string::npos) j = f.size();
      r += f.substr(i + 1, j - i - 1);
      i = j + 1;
      continue;
    }
    // Setting this bit lower-cases a letter, so fields are recognised in either case.
    char lc = static_cast<char>(c | 0x20);
    if (lc == 'd' || lc == 'm' || lc == 'y') {
      size_t j = i;
      while (j < f.size() && static_cast<char>(f[j] | 0x20) == lc) ++j;
      size_t count = j - i;
      i = j;
      if (lc == 'y') {
        r += count <= 2 ? Format("%02d", y % 100) : Format("%04d", y);
      } else if (count <= 2) {
        int v = lc == 'd' ? d : m;
        r += count == 2 ? Format("%02d", v) : IntToStr(v);
      } else {
        // Day and month names as the locale spells them.
        char buf[80];
        // Windows pictures tell case apart and name the month with a capital M, so the picture is
        // chosen here and not copied from f.
        const char* pic = lc == 'd' ? (count == 3 ? "ddd" : "dddd") : (count == 3 ? "MMM" : "MMMM");
        if (lc == 'd') {
          // SYSTEMTIME counts from Sunday as 0: date 0 gives 6, Saturday, and date 2, 1 January
          // 1900, gives 1, Monday.
          st.wDayOfWeek = static_cast<WORD>((static_cast<long long>(date) + 6) % 7);  // 30 Dec 1899 was a Saturday
        }
        if (GetDateFormatA(LOCALE_USER_DEFAULT, 0, &st, pic, buf, sizeof buf) > 0) r += buf;
      }
      continue;
    }
    r += c == '/' ? DateSeparator : c;
    ++i;
  }
  return r;
}

bool TryStrToDate(const std::string& s, TDateTime& date) {
  size_t pos = 0;
  // The whole text must be used up, so a time after the date is refused; date may already have
  // been set when this returns false.
  return ScanDate(s, pos, date) && pos >= s.size();
}

TDateTime StrToDate(const std::string& s) {
  TDateTime d;
  if (!TryStrToDate(s, d)) throw EConvertError(Format(RtlText::InvalidDate, s.c_str()));
  return d;
}

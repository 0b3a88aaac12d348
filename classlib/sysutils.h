// Run-time basics: the exception base class, text formatting, strings, paths, numbers and dates.
#pragma once
#include <cstdarg>
#include <exception>
#include <string>

// printf-style formatting into a std::string.
std::string Format(const char* fmt, ...) __attribute__((format(printf, 1, 2)));
std::string FormatV(const char* fmt, va_list args);

// Base of every error the program raises: carries the text the user sees.
class Exception : public std::exception {
public:
  explicit Exception(std::string message) : Message(std::move(message)) {}
  const char* what() const noexcept override { return Message.c_str(); }
  std::string Message;
  int HelpContext = 0;
};

// A text that is not a number or a date.
class EConvertError : public Exception {
public:
  using Exception::Exception;
};

// A failed open or create of a file; the text names the cause, ErrorCode is the system's code.
class EInOutError : public Exception {
public:
  using Exception::Exception;
  int ErrorCode = 0;
};

// Raises EInOutError for a system error code of an open or create: "File not found",
// "Invalid filename" (path not found), "Too many open files", "File access denied", and
// "I/O error %d" for any other code.
[[noreturn]] void RaiseInOutError(unsigned long code);

// Trimming removes leading and/or trailing characters of code 32 or below.
std::string Trim(const std::string& s);
std::string TrimLeft(const std::string& s);
std::string TrimRight(const std::string& s);

// ASCII-only case conversion, as for file extensions and key names.
std::string UpperCase(const std::string& s);
std::string LowerCase(const std::string& s);
// Case conversion by the user's locale.
std::string AnsiUpperCase(const std::string& s);
std::string AnsiLowerCase(const std::string& s);

// Comparison by the user's locale: < 0, 0 or > 0.
int AnsiCompareText(const std::string& a, const std::string& b);  // without regard to case
int AnsiCompareStr(const std::string& a, const std::string& b);   // case counts
bool AnsiSameText(const std::string& a, const std::string& b);

// Path parts. A path separator is "\"; a drive's ":" also ends the directory part.
std::string ExtractFilePath(const std::string& path);  // up to and including the last "\" or ":"
std::string ExtractFileDir(const std::string& path);   // the same without a trailing "\" (roots keep it)
std::string ExtractFileName(const std::string& path);  // after the last "\" or ":"
std::string ExtractFileExt(const std::string& path);   // from the last "." of the name, "" if none
std::string ChangeFileExt(const std::string& path, const std::string& ext);
std::string IncludeTrailingBackslash(const std::string& s);

bool FileExists(const std::string& name);       // an existing file, not a directory
bool DirectoryExists(const std::string& name);

// Integers as text. StrToInt accepts leading blanks, a sign, and decimal digits or "$" followed
// by hexadecimal digits, nothing after them; it raises EConvertError
// "'%s' is not a valid integer value" otherwise (also outside the 32-bit signed range).
std::string IntToStr(long long value);
int StrToInt(const std::string& s);
bool TryStrToInt(const std::string& s, int& value);
int StrToIntDef(const std::string& s, int def);

// A decimal number with the user's decimal separator, optional sign and exponent, blanks around
// it allowed; anything else raises EConvertError "'%s' is not a valid floating point value".
long double TextToFloat(const std::string& s);
// The shortest general decimal form of a number, up to 15 significant digits, with the user's
// decimal separator and no digit grouping: 100000, 0.5, 1E20, 1E-5.
std::string FloatToStr(long double value);

// The run-time random generator (a linear congruential one, seeded by Randomize).
extern unsigned int RandSeed;
void Randomize();          // seeds from the high-resolution clock
int Random(int range);     // 0 <= result < range

// Dates: days since 30 December 1899, the fraction being the time of day.
using TDateTime = double;

// The user's short date format and separator, read from the locale at start-up. "/" in the
// format stands for DateSeparator; d, m and y (any case) are the day, month and year fields.
extern std::string ShortDateFormat;
extern char DateSeparator;
void ReadLocaleDateFormat();  // reloads both from the user's locale

bool TryEncodeDate(int year, int month, int day, TDateTime& date);
TDateTime EncodeDate(int year, int month, int day);  // EConvertError on an impossible date
void DecodeDate(TDateTime date, int& year, int& month, int& day);
TDateTime Date();  // today, at midnight

// Short date text both ways. StrToDate raises EConvertError "'%s' is not a valid date".
std::string DateToStr(TDateTime date);
// The date in a picture: d and dd the day, m and mm the month, yy and yyyy the year (any case),
// ddd/dddd and mmm/mmmm the locale's names, "/" the user's date separator, quoted text as itself.
std::string FormatDateTime(const std::string& format, TDateTime date);
TDateTime StrToDate(const std::string& s);
bool TryStrToDate(const std::string& s, TDateTime& date);

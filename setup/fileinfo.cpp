#include "fileinfo.h"
#include <windows.h>
#include <vector>
#include "sysutils.h"

namespace {

// Days from 30 December 1899 to the given day of the proleptic Gregorian calendar.
double DaysOf(int year, int month, int day) {
  // Day count from 1 March of year 0 (civil-from-days, shifted so the leap day ends the year).
  int y = year - (month <= 2);
  int era = (y >= 0 ? y : y - 399) / 400;
  int yoe = y - era * 400;
  int doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  long days = static_cast<long>(era) * 146097 + doe - 719468;  // days since 1 January 1970
  return static_cast<double>(days + 25569);
}

TSetupDateTime ReadOneDate(const FILETIME& utc) {
  FILETIME local;
  WORD date, time;
  if (!FileTimeToLocalFileTime(&utc, &local) || !FileTimeToDosDateTime(&local, &date, &time))
    throw Exception("Invalid file date");
  return DosDateTimeToDateTime(date, time);
}

}  // namespace

TSetupDateTime DosDateTimeToDateTime(unsigned short DosDate, unsigned short DosTime) {
  int year = 1980 + (DosDate >> 9), month = (DosDate >> 5) & 15, day = DosDate & 31;
  int hour = DosTime >> 11, minute = (DosTime >> 5) & 63, second = 2 * (DosTime & 31);
  return DaysOf(year, month, day) + (hour * 3600 + minute * 60 + second) / 86400.0;
}

void TFileDateInfo::ReadDates(const std::string& Name) {
  if (Name == FileName) return;
  LastAccessed = Modified = Created = NullDate;
  // Attribute access only: the dates are readable even of a file another program has open.
  HANDLE h = CreateFileA(Name.c_str(), 0, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return;
  struct Closer {
    HANDLE h;
    ~Closer() { CloseHandle(h); }
  } closer{h};
  FILETIME created, accessed, written;
  if (!GetFileTime(h, &created, &accessed, &written)) return;
  LastAccessed = ReadOneDate(accessed);
  Modified = ReadOneDate(written);
  Created = ReadOneDate(created);
  FileName = Name;
}

void TFileVersionInfo::ReadVersion(const std::string& Name) {
  if (Name == FileName) return;
  FileVersion.clear();
  DWORD handle = 0;
  DWORD size = GetFileVersionInfoSizeA(Name.c_str(), &handle);
  if (size == 0) return;
  std::vector<char> block(size);
  if (!GetFileVersionInfoA(Name.c_str(), 0, size, block.data())) return;
  // Doubled separators, as the system's query reads them like single ones.
  struct {
    const char* query;
    std::string* field;
  } const entries[] = {
      {"\\\\StringFileInfo\\\\040904E4\\\\FileVersion", &FileVersion},
      {"\\\\StringFileInfo\\\\040904E4\\\\CompanyName", &CompanyName},
      {"\\\\StringFileInfo\\\\040904E4\\\\FileDescription", &FileDescription},
      {"\\\\StringFileInfo\\\\040904E4\\\\InternalName", &InternalName},
      {"\\\\StringFileInfo\\\\040904E4\\\\LegalCopyright", &LegalCopyright},
      {"\\\\StringFileInfo\\\\040904E4\\\\OriginalFilename", &OriginalFilename},
      {"\\\\StringFileInfo\\\\040904E4\\\\ProductName", &ProductName},
      {"\\\\StringFileInfo\\\\040904E4\\\\ProductVersion", &ProductVersion},
  };
  for (const auto& e : entries) {
    char* value = nullptr;
    UINT len = 0;
    if (VerQueryValueA(block.data(), e.query, reinterpret_cast<void**>(&value), &len) && value) {
      *e.field = std::string(value, len > 0 && value[len - 1] == '\0' ? len - 1 : len).c_str();
      if (e.field == &FileVersion) FileName = Name;
    }
  }
}

TFileInfo::TFileInfo(TComponent* Owner) : TComponent(Owner) {
  VersionInfo = new TFileVersionInfo;
  DateInfo = new TFileDateInfo;
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  try {
    SetFileName(path);
  } catch (...) {
  }
}

TFileInfo::~TFileInfo() {
  delete VersionInfo;
  delete DateInfo;
}

void TFileInfo::SetFileName(const std::string& Value) {
  if (Value == FileName_) return;
  FileName_ = Value;
  try {
    DateInfo->ReadDates(Value);
  } catch (...) {
  }
  try {
    VersionInfo->ReadVersion(Value);
  } catch (...) {
  }
}

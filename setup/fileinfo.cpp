#include "fileinfo.h"
#include <windows.h>
#include <vector>
#include "setup_msgs.h"

namespace {

TDateTime ReadOneDate(const FILETIME& utc) {
  FILETIME local;
  WORD date, time;
  if (!FileTimeToLocalFileTime(&utc, &local) || !FileTimeToDosDateTime(&local, &date, &time))
    throw Exception(SetupMsg::InvalidFileDate);
  return DosDateTimeToDateTime(date, time);
}

}  // namespace

TDateTime DosDateTimeToDateTime(unsigned short DosDate, unsigned short DosTime) {
  int year = 1980 + (DosDate >> 9), month = (DosDate >> 5) & 15, day = DosDate & 31;
  int hour = DosTime >> 11, minute = (DosTime >> 5) & 63, second = 2 * (DosTime & 31);
  return EncodeDate(year, month, day) + (hour * 3600 + minute * 60 + second) / 86400.0;
}

void TFileDateInfo::ReadDates(const std::string& Name) {
  if (Name == FileName) return;
  LastAccessed = Modified = Created = NullDate;
  // From the directory entry, without opening the file: readable even of a file another
  // program holds open without sharing. A folder has no file dates.
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExA(Name.c_str(), GetFileExInfoStandard, &data) ||
      (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
    return;
  LastAccessed = ReadOneDate(data.ftLastAccessTime);
  Modified = ReadOneDate(data.ftLastWriteTime);
  Created = ReadOneDate(data.ftCreationTime);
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

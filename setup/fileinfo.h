// File information: a file's dates and the strings of its version resource.
#pragma once
#include <string>
#include "component.h"
#include "object.h"
#include "sysutils.h"

// The date of a time that was not read: 1 January of year 1, midnight.
inline constexpr TDateTime NullDate = -693593.0;

class TFileDateInfo : public TObject {
public:
  std::string FileName;  // empty until a file has been read
  TDateTime LastAccessed = NullDate;
  TDateTime Modified = NullDate;
  TDateTime Created = NullDate;
  // Local times in the 2-second resolution of the DOS date and time. A time outside that range
  // (before 1980, after 2107) fails the reading at that date and is raised to the caller.
  void ReadDates(const std::string& Name);
};

class TFileVersionInfo : public TObject {
public:
  std::string FileName;
  std::string FileVersion;
  std::string CompanyName;
  std::string FileDescription;
  std::string InternalName;
  std::string LegalCopyright;
  std::string OriginalFilename;
  std::string ProductName;
  std::string ProductVersion;
  // Strings of the "040904E4" table; a string the file lacks keeps its previous value.
  void ReadVersion(const std::string& Name);
};

class TFileInfo : public TComponent {
public:
  explicit TFileInfo(TComponent* Owner);
  ~TFileInfo() override;
  const std::string& FileName() const { return FileName_; }
  void SetFileName(const std::string& Value);  // reads dates and version strings when it changes
  TFileDateInfo* DateInfo;
  TFileVersionInfo* VersionInfo;

private:
  std::string FileName_;
};

// Date-time of a DOS date and time (the platform's packed format).
TDateTime DosDateTimeToDateTime(unsigned short DosDate, unsigned short DosTime);

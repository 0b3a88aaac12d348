#include <gtest/gtest.h>
#include "fileinfo.h"
#include "install_engine.h"
#include "setup_test_support.h"

using namespace setuptest;

namespace {
// Date-time of a local date and time, for the expectations.
double At(int days, int h, int m, int s) { return days + (h * 3600 + m * 60 + s) / 86400.0; }
const int Mar3_1998 = 35857;  // days since 30 December 1899
const int Jan1_1980 = 29221;
}  // namespace

TEST(FileInfoTest, DosDatesBecomeDateTimes) {
  EXPECT_DOUBLE_EQ(DosDateTimeToDateTime(0x0021, 0), Jan1_1980);
  // 3 March 1998 12:30:10: year 18, month 3, day 3; hour 12, minute 30, 5 two-second units.
  EXPECT_DOUBLE_EQ(DosDateTimeToDateTime((18 << 9) | (3 << 5) | 3, (12 << 11) | (30 << 5) | 5), At(Mar3_1998, 12, 30, 10));
  // 29 February 2000 and 31 December 2107, 23:59:58
  EXPECT_DOUBLE_EQ(DosDateTimeToDateTime((20 << 9) | (2 << 5) | 29, 0), 36585);
  EXPECT_DOUBLE_EQ(DosDateTimeToDateTime((127 << 9) | (12 << 5) | 31, (23 << 11) | (59 << 5) | 29),
                   At(75971, 23, 59, 58));
  EXPECT_DOUBLE_EQ(NullDate, -693593.0);
}

TEST(FileInfoTest, ReadsTheModificationDateInTwoSecondSteps) {
  TempFolder dir("dates");
  std::string file = dir / "a.txt";
  WriteBytes(file, "a");
  SetModified(file, 1998, 3, 3, 12, 30);
  TFileDateInfo info;
  EXPECT_EQ(info.FileName, "");
  EXPECT_EQ(info.Modified, NullDate);
  info.ReadDates(file);
  EXPECT_EQ(info.FileName, file);
  EXPECT_DOUBLE_EQ(info.Modified, At(Mar3_1998, 12, 30, 0));
  EXPECT_GT(info.LastAccessed, Jan1_1980);
  EXPECT_GT(info.Created, Jan1_1980);
  EXPECT_DOUBLE_EQ(GetFileDate(file), At(Mar3_1998, 12, 30, 0));
}

TEST(FileInfoTest, MissingFileLeavesTheNullDate) {
  TFileDateInfo info;
  info.ReadDates("C:\\no\\such\\file.txt");
  EXPECT_EQ(info.FileName, "");
  EXPECT_EQ(info.LastAccessed, NullDate);
  EXPECT_EQ(info.Modified, NullDate);
  EXPECT_EQ(info.Created, NullDate);
  EXPECT_EQ(GetFileDate("C:\\no\\such\\file.txt"), NullDate);
}

TEST(FileInfoTest, DateBeforeTheDosRangeFailsAtThatDate) {
  TempFolder dir("olddates");
  std::string file = dir / "old.txt";
  WriteBytes(file, "a");
  SetModified(file, 1975, 6, 1);
  TFileDateInfo info;
  EXPECT_ANY_THROW(info.ReadDates(file));
  EXPECT_GT(info.LastAccessed, Jan1_1980);  // read before the failing date
  EXPECT_EQ(info.Modified, NullDate);
  EXPECT_EQ(info.Created, NullDate);
  EXPECT_EQ(info.FileName, "");
  EXPECT_EQ(GetFileDate(file), NullDate);  // the component ignores the failure
}

TEST(FileInfoTest, SettingTheSameNameReadsNothing) {
  TempFolder dir("samename");
  std::string file = dir / "a.txt", other = dir / "b.txt";
  WriteBytes(file, "a");
  WriteBytes(other, "b");
  SetModified(file, 2001, 5, 5);
  TFileInfo info(nullptr);
  info.SetFileName(file);
  double first = info.DateInfo->Modified;
  SetModified(file, 2002, 6, 6);
  info.SetFileName(file);
  EXPECT_EQ(info.DateInfo->Modified, first);
  info.SetFileName(other);
  info.SetFileName(file);
  EXPECT_GT(info.DateInfo->Modified, first);
}

TEST(FileInfoTest, StartsWithTheRunningProgram) {
  char self[MAX_PATH];
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  TFileInfo info(nullptr);
  EXPECT_EQ(info.FileName(), self);
  EXPECT_EQ(info.DateInfo->FileName, self);
  EXPECT_GT(info.DateInfo->Modified, Jan1_1980);
}

TEST(FileInfoTest, ReadsVersionStringsOfRealResources) {
  const std::string setupExe = HostPath(SETUP_EXE), fixture = HostPath(VERFIXTURE_DLL);
  TempFolder dir("version");
  std::string plain = dir / "plain.txt";
  WriteBytes(plain, "no resource");

  TFileVersionInfo v;
  v.ReadVersion(setupExe);
  EXPECT_EQ(v.FileName, setupExe);
  EXPECT_EQ(v.FileVersion, "0.2");
  EXPECT_EQ(v.CompanyName, "Quenvo");
  EXPECT_EQ(v.FileDescription, "Quenvo Setup");
  EXPECT_EQ(v.InternalName, "Setup");
  EXPECT_EQ(v.LegalCopyright, "Copyright 1998 Quenvo");
  EXPECT_EQ(v.OriginalFilename, "setup.exe");
  EXPECT_EQ(v.ProductName, "Quenvo Setup");
  EXPECT_EQ(v.ProductVersion, "0.2");

  v.ReadVersion(fixture);  // has no "CompanyName": the earlier one stays
  EXPECT_EQ(v.FileName, fixture);
  EXPECT_EQ(v.FileVersion, "3.1");
  EXPECT_EQ(v.ProductName, "Fixture");
  EXPECT_EQ(v.CompanyName, "Quenvo");

  v.ReadVersion(plain);  // no version resource
  EXPECT_EQ(v.FileVersion, "");
  EXPECT_EQ(v.FileName, fixture);
  EXPECT_EQ(v.ProductName, "Fixture");

  TFileInfo info(nullptr);
  info.SetFileName(setupExe);
  EXPECT_EQ(info.VersionInfo->FileVersion, "0.2");
}

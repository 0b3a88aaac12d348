/*
 * Runs the real Quillet.exe as a child process and judges it by what it leaves behind: exit code,
 * printed text, registry values and list files. A test copies the runner into a scratch folder,
 * puts list files beside it, writes the matching settings and then starts it, either through
 * RunCaptured or through TAppExec. Both ways wait for the runner to end, so the checks see its
 * finished work. The exit codes expected are 0 for a run without trouble, 1 when something was
 * reported and 2 for a wrong command line.
 */
#include <gtest/gtest.h>
#include <windows.h>
#include "appexec.h"
#include "fd_com.h"
#include "listkeys.h"
#include "testfiles.h"
#include "testpictures.h"
#include "graphics.h"
#include "sysutils.h"

namespace {

// Runs the runner with a command line of our own; its exit code and what it wrote to stderr.
int RunCaptured(const std::string& program, const std::string& commandLine, std::string& errors) {
  // TRUE makes both pipe ends inheritable, which the child needs for its output handle.
  SECURITY_ATTRIBUTES sa{sizeof(sa), nullptr, TRUE};
  HANDLE readEnd, writeEnd;
  CreatePipe(&readEnd, &writeEnd, &sa, 0);
  // The child has no use for the reading end, so it is taken out of the inheritance again.
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA si{};
  si.cb = sizeof(si);
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  // Output and errors share one pipe, so the captured text holds both in the order they were
  // written.
  si.hStdOutput = writeEnd;
  si.hStdError = writeEnd;
  PROCESS_INFORMATION pi{};
  // CreateProcess takes a writable buffer for the command line, hence the copy. The program is
  // named separately, so the first word of the line is merely what the runner sees as its own
  // name.
  std::string line = commandLine;
  BOOL ok = CreateProcessA(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
  // Must happen before reading: while this process holds a writing end, the pipe never reports its
  // end and the loop below would hang.
  CloseHandle(writeEnd);
  if (!ok) {
    CloseHandle(readEnd);
    return -1;
  }
  char buf[512];
  DWORD got;
  while (ReadFile(readEnd, buf, sizeof(buf), &got, nullptr) && got) errors.append(buf, got);
  CloseHandle(readEnd);
  // Waiting comes after the pipe is drained. The other way round, a child with more output than
  // the pipe holds would block on writing while this side waits for it to exit.
  WaitForSingleObject(pi.hProcess, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(pi.hProcess, &code);
  CloseHandle(pi.hProcess);
  CloseHandle(pi.hThread);
  return static_cast<int>(code);
}

class QuilletTest : public ::testing::Test {
protected:
  void SetUp() override {
    DeleteProgramListKeys();
    // The runner changes the user's real wallpaper and start sound, so both are kept here for
    // TearDown.
    wallpaper_ = UserValue(kDesktopKey, "WallPaper");
    startSound_ = UserValue(StartKey, "");
  }
  void TearDown() override {
    DeleteProgramListKeys();
    // kMissing is only the marker for an absent value and must not be written to the registry. A
    // value that was absent before is left empty, not deleted.
    SetUserValue(kDesktopKey, "WallPaper", wallpaper_ == kMissing ? "" : wallpaper_);
    SetUserValue(StartKey, "", startSound_ == kMissing ? "" : startSound_);
  }
  // The runner works on the list files in its own folder, so it is copied to where the test writes
  // them. The check is an EXPECT because ASSERT cannot be used in a function that returns a value.
  std::string PlaceRunner(const ScratchDir& dir) {
    std::string runner = dir / "Quillet.exe";
    EXPECT_TRUE(CopyOver(HostPath(QUILLET_FILE), runner));
    return runner;
  }
  const std::string StartKey = "AppEvents\\Schemes\\Apps\\.Default\\SystemStart\\.Current";
  std::string wallpaper_, startSound_;
};

void WriteList(const std::string& file, const std::vector<std::string>& entries) {
  std::string text;
  // Every entry ends in CR LF, the last one too, which is also the form the runner writes back.
  for (const auto& e : entries) text += e + "\r\n";
  WriteFileBytes(file, text);
}
}  // namespace

TEST_F(QuilletTest, AnythingButChangeGetsUsage) {
  ScratchDir dir("quilletusage");
  std::string runner = PlaceRunner(dir);
  // The switch must be the sole argument and carry its slash: none, an unknown one, one too many
  // and the bare word are all refused.
  for (const char* line : {"Quillet.exe", "Quillet.exe /X", "Quillet.exe /CHANGE more", "Quillet.exe CHANGE"}) {
    std::string errors;
    EXPECT_EQ(RunCaptured(runner, line, errors), 2) << line;
    EXPECT_NE(errors.find("Usage: Quillet.exe /CHANGE"), std::string::npos) << line;
  }
  // A refused command line ends the run before any list is handled, so no list file appears.
  EXPECT_FALSE(PathExists(dir / "WallPaper.dat"));
}

TEST_F(QuilletTest, ChangeMovesEveryActiveDueListOn) {
  ScratchDir dir("quilletchange");
  std::string runner = PlaceRunner(dir);
  const std::string a = dir / "a.bmp", b = dir / "b.jpg", c = dir / "c.bmp";
  // Only b is a real picture; a and c are mere names. Its width of 12 and its plain blue let the
  // converted bitmap be recognised later.
  WriteJpeg(b, 12, 10, [](int, int) { return RGB(0, 0, 255); });
  WriteList(dir / "WallPaper.dat", {a, b, c});
  // Rotation 1 takes the entry after the current one, so a leads to b. Frequency 0 makes the list
  // due on every run.
  SetUserValue(SettingsKey("WallPaper"), "Rotation", "1");
  SetUserValue(SettingsKey("WallPaper"), "Frequency", "0");
  SetUserValue(SettingsKey("WallPaper"), "FileName", a);
  SetUserValue(kDesktopKey, "WallPaper", a);

  WriteList(dir / "SoundStartUp.dat", {dir / "s1.wav", dir / "s2.wav"});
  SetUserValue(SettingsKey("SoundStartUp"), "Rotation", "1");
  SetUserValue(SettingsKey("SoundStartUp"), "Frequency", "3");
  SetUserValue(SettingsKey("SoundStartUp"), "ChangeOnDate", DateToStr(Date() - 1));  // overdue
  SetUserValue(SettingsKey("SoundStartUp"), "FileName", dir / "s1.wav");

  WriteList(dir / "SoundShutDown.dat", {dir / "x.wav"});
  SetUserValue(SettingsKey("SoundShutDown"), "Active", "False");

  WriteList(dir / "Saver.dat", {dir / "one.scr", dir / "two.scr"});
  SetUserValue(SettingsKey("Saver"), "Frequency", "7");
  SetUserValue(SettingsKey("Saver"), "ChangeOnDate", DateToStr(Date() + 3));  // not due yet

  // Started the way a program does it, with Wait set so that Execute returns only after the runner
  // has ended.
  TAppExec exec;
  exec.ExeName = runner;
  exec.ExeParams()->Add("/CHANGE");
  exec.ChangeDir = false;
  exec.Wait = true;
  exec.Execute();
  ASSERT_EQ(exec.ErrNo(), 0);

  // The desktop gets a bitmap made from the JPEG, while the settings keep the name of the JPEG
  // itself.
  const std::string bitmap = GetWindowsDir() + "WallPaper.BMP";
  EXPECT_EQ(UserValue(SettingsKey("WallPaper"), "FileName"), b);
  EXPECT_EQ(UserValue(SettingsKey("WallPaper"), "LastWallpaper"), a);
  // The next date is today plus the frequency: plus 0 here, plus 3 for the start sound below.
  EXPECT_EQ(UserValue(SettingsKey("WallPaper"), "ChangeOnDate"), DateToStr(Date()));
  EXPECT_EQ(UserValue(kDesktopKey, "WallPaper"), bitmap);
  TBitmap shown;
  shown.LoadFromFile(bitmap);
  EXPECT_EQ(shown.Width(), 12);
  // JPEG compression is lossy, so the colour is compared with a tolerance.
  EXPECT_TRUE(Near(shown.Pixel(5, 5), RGB(0, 0, 255)));

  EXPECT_EQ(UserValue(SettingsKey("SoundStartUp"), "FileName"), dir / "s2.wav");
  EXPECT_EQ(UserValue(StartKey, ""), dir / "s2.wav");
  EXPECT_EQ(UserValue(SettingsKey("SoundStartUp"), "ChangeOnDate"), DateToStr(Date() + 3));

  // The inactive list and the one not yet due must get no current file at all, and the latter
  // keeps its date.
  EXPECT_EQ(UserValue(SettingsKey("SoundShutDown"), "FileName"), kMissing);
  EXPECT_EQ(UserValue(SettingsKey("Saver"), "FileName"), kMissing);
  EXPECT_EQ(UserValue(SettingsKey("Saver"), "ChangeOnDate"), DateToStr(Date() + 3));

  // The list files it changed are written back in the list format.
  EXPECT_EQ(ReadFileBytes(dir / "WallPaper.dat"), a + "\r\n" + b + "\r\n" + c + "\r\n");
}

namespace {
// The text as an editor saves it in UTF-16 (little-endian), with or without its byte-order mark.
std::string Utf16(const std::string& text, bool mark) {
  std::string out = mark ? "\xFF\xFE" : "";
  for (char c : text) {
    out += c;
    // The zero high byte is right for plain ASCII only: "A" becomes 41 00.
    out += '\0';
  }
  return out;
}
}  // namespace

TEST_F(QuilletTest, DamagedListFilesAreLeftAsTheyAre) {
  ScratchDir dir("quilletdamaged");
  std::string runner = PlaceRunner(dir);
  const std::string a = dir / "a.bmp", b = dir / "b.bmp";
  const std::string two = a + "\r\n" + b + "\r\n";
  struct Damaged {
    const char* file;
    const char* key;
    std::string bytes;
  };
  // UTF-16 with a mark, UTF-16 without one, and a single zero byte in front of the second entry.
  // That byte is built with std::string(1, '\0') because a literal would end at it.
  const Damaged damaged[] = {
      {"WallPaper.dat", "WallPaper", Utf16(two, true)},
      {"SoundStartUp.dat", "SoundStartUp", Utf16(two, false)},
      {"Saver.dat", "Saver", a + "\r\n" + std::string(1, '\0') + b + "\r\n"},
  };
  for (const Damaged& d : damaged) {
    WriteFileBytes(dir / d.file, d.bytes);
    SetUserValue(SettingsKey(d.key), "Rotation", "1");
    SetUserValue(SettingsKey(d.key), "Frequency", "0");
  }
  // Known values that no list contains, so any change of the desktop or the start sound would
  // show.
  SetUserValue(kDesktopKey, "WallPaper", "C:\\before.bmp");
  SetUserValue(StartKey, "", "C:\\start.wav");
  // A whole list in the same run still changes.
  WriteList(dir / "SoundShutDown.dat", {dir / "x.wav", dir / "y.wav"});
  // Frequency is left out on purpose of nothing else being needed: without it the list still
  // counts as due.
  SetUserValue(SettingsKey("SoundShutDown"), "Rotation", "1");
  SetUserValue(SettingsKey("SoundShutDown"), "FileName", dir / "x.wav");

  std::string errors;
  // The code reports the trouble even though one list was changed successfully.
  EXPECT_EQ(RunCaptured(runner, "Quillet.exe /CHANGE", errors), 1);
  for (const Damaged& d : damaged) {
    EXPECT_NE(errors.find("Cannot create file " + dir / d.file), std::string::npos) << d.file << ": " << errors;
    // Compared inside EXPECT_TRUE, so a failure does not print the raw bytes.
    EXPECT_TRUE(ReadFileBytes(dir / d.file) == d.bytes) << d.file;
    EXPECT_EQ(UserValue(SettingsKey(d.key), "FileName"), kMissing) << d.file;
    EXPECT_EQ(UserValue(SettingsKey(d.key), "ChangeOnDate"), kMissing) << d.file;
  }
  EXPECT_EQ(UserValue(kDesktopKey, "WallPaper"), "C:\\before.bmp");
  EXPECT_EQ(UserValue(StartKey, ""), "C:\\start.wav");
  EXPECT_EQ(UserValue(SettingsKey("SoundShutDown"), "FileName"), dir / "y.wav");
  EXPECT_EQ(ReadFileBytes(dir / "SoundShutDown.dat"), dir / "x.wav" + "\r\n" + dir / "y.wav" + "\r\n");
}

TEST_F(QuilletTest, SettingOfTheWrongTypeIsPrintedAndCostsOnlyItself) {
  ScratchDir dir("quilletwrongtype");
  std::string runner = PlaceRunner(dir);
  WriteList(dir / "SoundStartUp.dat", {dir / "s1.wav", dir / "s2.wav"});
  SetUserValue(SettingsKey("SoundStartUp"), "Rotation", "1");
  SetUserValue(SettingsKey("SoundStartUp"), "Frequency", "0");
  SetUserValue(SettingsKey("SoundStartUp"), "FileName", dir / "s1.wav");
  WriteList(dir / "SoundShutDown.dat", {dir / "x.wav", dir / "y.wav"});
  SetUserValue(SettingsKey("SoundShutDown"), "Active", "False");
  HKEY h;
  // Goes to the registry directly because the value must not be text, which is what SetUserValue
  // stores.
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, SettingsKey("SoundShutDown").c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                            &h, nullptr),
            ERROR_SUCCESS);
  DWORD number = 7;
  RegSetValueExA(h, "Rotation", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
  RegCloseKey(h);

  // Shown in a box, nobody would answer it: the runner prints it and goes on.
  std::string errors;
  EXPECT_EQ(RunCaptured(runner, "Quillet.exe /CHANGE", errors), 1);
  EXPECT_NE(errors.find("Invalid data type for 'Rotation'"), std::string::npos) << errors;
  // The start sound has moved from s1 to s2, so the bad value in the other list did not stop the
  // run.
  EXPECT_EQ(UserValue(StartKey, ""), dir / "s2.wav");
  // The inactive list stays inactive, so it is not changed.
  EXPECT_EQ(UserValue(SettingsKey("SoundShutDown"), "FileName"), kMissing);
}

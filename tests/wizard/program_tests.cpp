// setup.exe itself: started as a process from a folder holding the sample package, walked to
// the end with real window messages from outside, its exit code read.
#include <gtest/gtest.h>
#include <windows.h>
#include <objbase.h>
#include <string>
#include <thread>
#include <vector>
#include "uitest.h"
#include "wizard_support.h"

using namespace setuptest;
using namespace wizardtest;
using uitest::ScriptedModalForms;

namespace {

struct Found {
  DWORD pid;
  std::string className, caption;
  HWND wnd = nullptr;
};

BOOL CALLBACK FindTopLevel(HWND wnd, LPARAM lp) {
  auto* f = reinterpret_cast<Found*>(lp);
  DWORD pid = 0;
  GetWindowThreadProcessId(wnd, &pid);
  char cls[64] = {}, text[256] = {};
  GetClassNameA(wnd, cls, sizeof cls);
  GetWindowTextA(wnd, text, sizeof text);
  if (pid == f->pid && IsWindowVisible(wnd) && f->className == cls && (f->caption.empty() || f->caption == text)) {
    f->wnd = wnd;
    return FALSE;
  }
  return TRUE;
}

// A visible top-level window of the process.
HWND TopLevel(DWORD pid, const std::string& className, const std::string& caption = {}) {
  Found f{pid, className, caption};
  EnumWindows(FindTopLevel, reinterpret_cast<LPARAM>(&f));
  return f.wnd;
}

struct Texts {
  bool groupsOnly;
  std::vector<std::string> found;
};

BOOL CALLBACK CollectText(HWND wnd, LPARAM lp) {
  auto* t = reinterpret_cast<Texts*>(lp);
  char cls[64] = {}, text[512] = {};
  GetClassNameA(wnd, cls, sizeof cls);
  GetWindowTextA(wnd, text, sizeof text);
  bool group = _stricmp(cls, "Button") == 0 && (GetWindowLongA(wnd, GWL_STYLE) & BS_TYPEMASK) == BS_GROUPBOX;
  if (IsWindowVisible(wnd) && text[0] && (!t->groupsOnly || group)) t->found.push_back(text);
  return TRUE;
}

// The captions of the visible group boxes of a window (the wizard's page), or every visible
// text of its children (a message box).
std::string VisibleTexts(HWND wnd, bool groupsOnly) {
  Texts t{groupsOnly, {}};
  EnumChildWindows(wnd, CollectText, reinterpret_cast<LPARAM>(&t));
  std::string s;
  for (const std::string& x : t.found) s += (s.empty() ? "" : " / ") + x;
  return s;
}

template <class F>
bool WaitFor(F condition, int ms = 20000) {
  for (int waited = 0; waited < ms; waited += 50) {
    if (condition()) return true;
    Sleep(50);
  }
  return condition();
}

}  // namespace

TEST(SetupProgram, StartsFromItsPackageFolderAndIsWalkedToTheEnd) {
  RemoveSampleKeys();
  TempFolder dir("setup_program");
  const std::string package = dir / "Package", programs = dir / "Programs", menu = dir / "Menu";
  for (const std::string& d : {package, programs, menu}) CreateDirectoryA(d.c_str(), nullptr);
  ASSERT_TRUE(CopyFileA(HostPath(SETUP_EXE).c_str(), (package + "\\setup.exe").c_str(), FALSE));
  SampleOptions o;
  o.Title = TestTitle;
  o.ProgramName = TestProgram;
  o.Directory = programs;
  o.StartMenu = menu;
  o.Program = ReadBytes(HostPath(RUNMARK_EXE));
  WriteSamplePackage(package, MakeSamplePackage(o));

  // Started from another folder: the program finds its description beside itself.
  std::string command = "\"" + package + "\\setup.exe\"";
  std::vector<char> cmd(command.begin(), command.end());
  cmd.push_back('\0');
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  ASSERT_TRUE(CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, dir.Path().c_str(), &si, &pi));
  struct Ender {
    PROCESS_INFORMATION& pi;
    ~Ender() {
      if (WaitForSingleObject(pi.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(pi.hProcess, 99);
      WaitForSingleObject(pi.hProcess, 5000);
      CloseHandle(pi.hThread);
      CloseHandle(pi.hProcess);
    }
  } ender{pi};
  auto unexpected = [&] {
    HWND box = TopLevel(pi.dwProcessId, "#32770");
    return box ? "a box: " + VisibleTexts(box, false) : std::string("no box");
  };

  HWND wizard = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (wizard = TopLevel(pi.dwProcessId, "TfmSetup", "Wizard Sample Setup")) != nullptr; }))
      << unexpected();
  HWND next = FindWindowExA(wizard, nullptr, "Button", "&Next >>");
  ASSERT_NE(next, nullptr);

  std::vector<std::string> pages;
  const char* expected[] = {"Program License", "Program Information", "Installation", "Start Menu",
                            "Installation Settings"};
  for (const char* page : expected) {
    ASSERT_TRUE(WaitFor([&] { return VisibleTexts(wizard, true) == page; }))
        << "waiting for " << page << ", shown: " << VisibleTexts(wizard, true) << "; " << unexpected();
    pages.push_back(page);
    PostMessageA(next, BM_CLICK, 0, 0);
  }

  // The installation runs in that click; then the question whether to run the program.
  HWND box = nullptr;
  ASSERT_TRUE(WaitFor([&] { return (box = TopLevel(pi.dwProcessId, "#32770", "Confirm")) != nullptr; })) << unexpected();
  EXPECT_EQ(VisibleTexts(wizard, true), "Progress");
  EXPECT_NE(VisibleTexts(box, false).find("Do you want to run the sample now?"), std::string::npos);
  PostMessageA(box, WM_COMMAND, IDYES, 0);

  ASSERT_EQ(WaitForSingleObject(pi.hProcess, 30000), WAIT_OBJECT_0) << unexpected();
  DWORD code = 99;
  GetExitCodeProcess(pi.hProcess, &code);
  EXPECT_EQ(code, 0u);

  const std::string P = programs + "\\" + TestTitle + "\\";
  EXPECT_EQ(ReadBytes(P + TestProgram), o.Program);
  EXPECT_EQ(ReadBytes(P + "notes.txt"), "Notes of the sample.\r\n");
  EXPECT_NE(ReadBytes(P + "Install.log").find("[APPLICATION]\r\nWizard Sample\r\n"), std::string::npos);
  EXPECT_NE(GetFileAttributesA((menu + "\\" + TestTitle + "\\Wizard Sample.LNK").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, AppPathsKey + TestProgram, "Path"), P);
  ASSERT_TRUE(WaitFor([&] { return GetFileAttributesA((P + "started.txt").c_str()) != INVALID_FILE_ATTRIBUTES; }, 10000));
  Sleep(100);
  EXPECT_EQ(ReadBytes(P + "started.txt"), "\"" + P + TestProgram + "\"\r\n" + P + TestProgram + "\r\n");
  RemoveSampleKeys();
}

TEST(SetupProgram, WithoutADescriptionItSaysWhatItCannotReadAndEnds) {
  TempFolder dir("setup_program_empty");
  ASSERT_TRUE(CopyFileA(HostPath(SETUP_EXE).c_str(), (dir / "setup.exe").c_str(), FALSE));
  std::string command = "\"" + dir / "setup.exe" + "\"";
  std::vector<char> cmd(command.begin(), command.end());
  cmd.push_back('\0');
  STARTUPINFOA si{};
  si.cb = sizeof si;
  PROCESS_INFORMATION pi{};
  ASSERT_TRUE(CreateProcessA(nullptr, cmd.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
  HWND box = nullptr;
  EXPECT_TRUE(WaitFor([&] { return (box = TopLevel(pi.dwProcessId, "#32770", "Error")) != nullptr; }));
  if (box) {
    EXPECT_NE(VisibleTexts(box, false).find("Unable to read GENERAL section of ini file"), std::string::npos)
        << VisibleTexts(box, false);
    EXPECT_EQ(TopLevel(pi.dwProcessId, "TfmSetup"), nullptr);  // the wizard is never shown
    PostMessageA(box, WM_COMMAND, IDOK, 0);
  }
  EXPECT_EQ(WaitForSingleObject(pi.hProcess, 20000), WAIT_OBJECT_0);
  DWORD code = 99;
  GetExitCodeProcess(pi.hProcess, &code);
  EXPECT_EQ(code, 0u);
  if (code == STILL_ACTIVE) TerminateProcess(pi.hProcess, 99);
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
}

TEST(SetupProgram, WithoutCOMForTheShortcutsItEndsWithShortcutError) {
  // A thread already in the multithreaded apartment cannot take the program's apartment.
  std::string message = "<none>";
  bool wizardMade = false;
  std::thread([&] {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    ScriptedModalForms user([&](TForm& f) {
      wizardMade = true;
      f.ModalResult = mrCancel;
    });
    try {
      SetupProgramMain();
    } catch (const Exception& e) {
      message = e.Message;
    }
    CoUninitialize();
  }).join();
  EXPECT_EQ(message, "Shortcut error");
  EXPECT_FALSE(wizardMade);
}

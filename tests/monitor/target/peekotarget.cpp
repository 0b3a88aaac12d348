// The monitor's test program, built like kol: its own map, the monitor started after every other
// unit. The first parameter without "$" or "PEEKO" picks what the main block does; every message
// box is answered OK and logged to boxes.txt beside the program, errors caught in the main block
// go to errors.txt there.
#include <windows.h>
#include <cstdio>
#include <string>
#include "leakmemory.h"
#include "leakobjects.h"
#include "memmgr.h"
#include "msgbox.h"
#include "peeko.h"

namespace {
std::string Beside(const char* name) {
  char exe[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, exe, MAX_PATH);
  std::string path(exe, n);
  return path.substr(0, path.find_last_of('\\') + 1) + name;
}

void Append(const char* file, const std::string& text) {
  if (FILE* f = std::fopen(Beside(file).c_str(), "ab")) {
    std::fputs(text.c_str(), f);
    std::fputs("\n", f);
    std::fclose(f);
  }
}

std::string Scenario() {
  for (const std::string& p : ProgramParams())
    if (p.find('$') == std::string::npos && p.find("PEEKO") == std::string::npos &&
        p.find("peeko") == std::string::npos)
      return p;
  return std::string();
}

DWORD WINAPI LeakInThread(void*) {
  for (int i = 0; i < 2000; ++i) FreeMem(GetMem(24));
  LeakBytes(5);
  return 0;
}

void MainBlock() {
  std::string what = Scenario();
  try {
    if (what == "leaks") {
      LeakBytes(100);
      LeakString("abc");
      LeakThing();
      LeakThroughCaller();
      FreedBytes();
      ResizeTwice();
      LeakAppended("grown through the library call");
    } else if (what == "overrun") {
      Overrun(false);
    } else if (what == "overrun-delete") {
      Overrun(true);
      Append("errors.txt", "no error yet");
      CheckMemoryError();
    } else if (what == "thread") {
      // A second thread allocates while this one does too: the hooks lock.
      HANDLE t = BeginThread(LeakInThread, nullptr, nullptr);
      for (int i = 0; i < 2000; ++i) FreeMem(GetMem(16));
      WaitForSingleObject(t, 10000);
      CloseHandle(t);
    }
  } catch (const std::exception& e) {
    Append("errors.txt", e.what());
  }
}
}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  SetMessageBoxScript([](const MessageBoxRequest& r) {
    Append("boxes.txt", r.Caption + "|" + r.Text);
    return IDOK;
  });
  return RunMonitoredProgram(MainBlock);
}

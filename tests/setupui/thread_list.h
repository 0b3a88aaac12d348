// The threads of this process, as the system lists them.
#pragma once
#include <windows.h>
#include <tlhelp32.h>
#include <algorithm>
#include <vector>

inline std::vector<DWORD> ProcessThreads() {
  std::vector<DWORD> ids;
  // This snapshot covers the threads of the whole system, whichever process is asked for, hence
  // the owner check below.
  HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
  if (snap == INVALID_HANDLE_VALUE) return ids;
  THREADENTRY32 t{};
  // Thread32First fails unless the size is set.
  t.dwSize = sizeof(t);
  for (BOOL ok = Thread32First(snap, &t); ok; ok = Thread32Next(snap, &t))
    if (t.th32OwnerProcessID == GetCurrentProcessId()) ids.push_back(t.th32ThreadID);
  CloseHandle(snap);
  return ids;
}

// TSuperTimer::ThreadId() gives 0 without a thread, so 0 never counts as running.
inline bool ThreadRuns(DWORD id) {
  std::vector<DWORD> ids = ProcessThreads();
  return id != 0 && std::find(ids.begin(), ids.end(), id) != ids.end();
}

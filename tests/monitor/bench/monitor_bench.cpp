// Times an allocation-heavy workload with the monitor dead, dormant, recording, and recording
// with guard blocks, and prints each as a ratio to dead (aim: recording with guards within 3).
#include <windows.h>
#include <cstdio>
#include "benchwork.h"
#include "peeko.h"

namespace {
constexpr int Rounds = 400000;

double Seconds() {
  LARGE_INTEGER f, c;
  QueryPerformanceFrequency(&f);
  QueryPerformanceCounter(&c);
  return static_cast<double>(c.QuadPart) / static_cast<double>(f.QuadPart);
}

double Time(uint32_t& sum) {
  double best = 1e9;
  for (int k = 0; k < 3; ++k) {
    double t0 = Seconds();
    sum += RunWorkload(Rounds);
    double t = Seconds() - t0;
    if (t < best) best = t;
  }
  return best;
}

double Monitored(bool record, bool guards, uint32_t& sum) {
  Peeko::GuardBlocks = guards;
  Peeko::BlockCount = Peeko::PeakBlockCount = Peeko::ByteTotal = Peeko::PeakByteTotal = 0;
  if (!AllocateTable(Peeko::Table, 10000)) return 0;
  InstallHooks();
  SetRecording(record);
  double t = Time(sum);
  SetRecording(false);
  SetMemoryManager(Peeko::SavedMemoryManager);
  Peeko::HooksInstalled = false;
  FreeTable(Peeko::Table);
  return t;
}
}  // namespace

int main() {
  GetMemoryManager(Peeko::SavedMemoryManager);
  Peeko::PreviousGetMem = Peeko::SavedMemoryManager.GetMem;
  Peeko::PreviousFreeMem = Peeko::SavedMemoryManager.FreeMem;
  Peeko::PreviousReallocMem = Peeko::SavedMemoryManager.ReallocMem;
  InitializeCriticalSection(&Peeko::Lock);
  std::string failure = FindMapFile();
  if (failure.empty()) failure = ReadMapFile();
  if (!failure.empty()) {
    std::printf("map file: %s\n", failure.c_str());
    return 1;
  }
  uint32_t sum = 0;
  double dead = Time(sum);
  double dormant = Monitored(false, false, sum);
  double recording = Monitored(true, false, sum);
  double guarded = Monitored(true, true, sum);
  int32_t peak = Peeko::PeakBlockCount;
  std::printf("workload: %d rounds, best of 3 (checksum %u, %d blocks recorded at peak)\n", Rounds, sum, peak);
  std::printf("dead               %8.3f s  1.00\n", dead);
  std::printf("dormant            %8.3f s  %.2f\n", dormant, dormant / dead);
  std::printf("recording          %8.3f s  %.2f\n", recording, recording / dead);
  std::printf("recording, guarded %8.3f s  %.2f\n", guarded, guarded / dead);
  return 0;
}

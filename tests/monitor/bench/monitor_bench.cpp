// Times two allocation-heavy workloads with the monitor dead, dormant, recording, and recording
// with guard blocks, each as a ratio to dead:
// - small blocks, the program's usual allocations (aim: recording with guards within 1.3);
// - large blocks of 64 to 512 KB, written only at their start: recording zero-fills each block
//   as it is handed out, so it costs what writing the whole block costs, many times dead.
#include <windows.h>
#include <cstdio>
#include "benchclock.h"
#include "benchwork.h"
#include "peeko.h"

namespace {
using benchclock::Now;

constexpr int SmallRounds = 400000;
constexpr int LargeRounds = 4000;

double Time(uint32_t (*work)(int), int rounds, uint32_t& sum) {
  double best = 1e9;
  for (int k = 0; k < 3; ++k) {
    double t0 = Now();
    sum += work(rounds);
    double t = Now() - t0;
    if (t < best) best = t;
  }
  return best;
}

double Monitored(bool record, bool guards, uint32_t (*work)(int), int rounds, uint32_t& sum) {
  Peeko::GuardBlocks = guards;
  Peeko::BlockCount = Peeko::PeakBlockCount = Peeko::ByteTotal = Peeko::PeakByteTotal = 0;
  if (!AllocateTable(Peeko::Table, 10000)) return 0;
  InstallHooks();
  SetRecording(record);
  double t = Time(work, rounds, sum);
  SetRecording(false);
  SetMemoryManager(Peeko::SavedMemoryManager);
  Peeko::HooksInstalled = false;
  FreeTable(Peeko::Table);
  return t;
}

void Report(const char* title, uint32_t (*work)(int), int rounds) {
  uint32_t sum = 0;
  double dead = Time(work, rounds, sum);
  double dormant = Monitored(false, false, work, rounds, sum);
  double recording = Monitored(true, false, work, rounds, sum);
  double guarded = Monitored(true, true, work, rounds, sum);
  std::printf("%s: %d rounds, best of 3 (checksum %u, %d blocks recorded at peak)\n", title, rounds, sum,
              Peeko::PeakBlockCount);
  std::printf("  dead               %8.3f s  1.00\n", dead);
  std::printf("  dormant            %8.3f s  %.2f\n", dormant, dormant / dead);
  std::printf("  recording          %8.3f s  %.2f\n", recording, recording / dead);
  std::printf("  recording, guarded %8.3f s  %.2f\n", guarded, guarded / dead);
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
  Report("small blocks, 8 to 271 bytes, and objects (aim: recording with guards within 1.3)", RunWorkload,
         SmallRounds);
  Report("large blocks, 64 to 512 KB (zero-filled when recording: the cost of writing them)", RunLargeWorkload,
         LargeRounds);
  return 0;
}

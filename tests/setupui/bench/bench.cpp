// 1. ElidePath on paths of thousands of parts, against the plain loop that deletes the third
//    part and joins the list again on every pass.
// 2. TSuperTimer at 40 ms for three seconds, against the system's window timer at 40 ms, both
//    served by one message loop: the mean period and the largest deviation from 40 ms.
#include <windows.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>
#include "benchclock.h"
#include "browsefolder.h"
#include "forms.h"
#include "stringlist.h"
#include "supertimer.h"

namespace {

using benchclock::Now;

std::string PlainElidePath(const std::string& path, const std::string& sep, const std::string& ellipsis, int maxLen) {
  if (static_cast<int>(path.size()) <= maxLen) return path;
  TStringList parts;
  if (SplitPath(path, sep, parts) < 3) return path;
  parts.Put(1, ellipsis);
  std::string s = JoinPathParts(parts, sep);
  while (static_cast<int>(s.size()) > maxLen && parts.Count() > 3) {
    parts.Delete(2);
    s = JoinPathParts(parts, sep);
  }
  return s;
}

void BenchElide() {
  std::printf("ElidePath, 35 characters kept\n");
  for (int n : {1000, 4000, 16000}) {
    std::string path = "C:";
    for (int i = 0; i < n; ++i) path += "\\folder" + std::to_string(i);
    double t0 = Now();
    std::string ours = ElidePath(path, "\\", "...", 35);
    double t1 = Now();
    std::string plain = PlainElidePath(path, "\\", "...", 35);
    double t2 = Now();
    std::printf("  %6d parts: %9.3f ms, plain %10.3f ms, ratio %7.1f, same result: %s\n", n, (t1 - t0) * 1e3,
                (t2 - t1) * 1e3, (t2 - t1) / std::max(t1 - t0, 1e-9), ours == plain ? "yes" : "NO");
  }
}

struct Cadence {
  std::vector<double> at;
  void Report(const char* name) const {
    double mean = (at.back() - at.front()) / (at.size() - 1) * 1e3, worst = 0;
    for (size_t i = 1; i < at.size(); ++i) worst = std::max(worst, std::fabs((at[i] - at[i - 1]) * 1e3 - 40));
    std::printf("  %-22s %3zu ticks, mean period %6.2f ms, largest deviation %6.2f ms\n", name, at.size(), mean, worst);
  }
};

Cadence* g_windowTimer = nullptr;
void CALLBACK WindowTimerTick(HWND, UINT, UINT_PTR, DWORD) { g_windowTimer->at.push_back(Now()); }

void BenchTimer() {
  std::printf("40 ms ticks for 3 s, one message loop serving both\n");
  Cadence ours, system;
  TSuperTimer timer;
  timer.SetInterval(40);
  timer.OnTimer = [&](TObject*) { ours.at.push_back(Now()); };
  g_windowTimer = &system;
  timer.SetEnabled(true);
  UINT_PTR id = SetTimer(nullptr, 0, 40, WindowTimerTick);
  double end = Now() + 3;
  MSG m;
  while (Now() < end && GetMessageA(&m, nullptr, 0, 0)) DispatchMessageA(&m);
  KillTimer(nullptr, id);
  timer.SetEnabled(false);
  ours.Report("TSuperTimer:");
  system.Report("window timer (plain):");
}

}  // namespace

int main() {
  BenchElide();
  BenchTimer();
  return 0;
}

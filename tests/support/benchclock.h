// The benchmarks' clock: seconds on the performance counter, and the median of timed rounds.
#pragma once
#include <windows.h>
#include <algorithm>
#include <vector>

namespace benchclock {

// Seconds since an arbitrary start; only differences mean anything.
inline double Now() {
  static const LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return static_cast<double>(t.QuadPart) / static_cast<double>(frequency.QuadPart);
}

// The middle value (the upper one of an even count).
inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

}  // namespace benchclock

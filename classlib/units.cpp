#include "units.h"
#include <windows.h>
#include <algorithm>
#include <exception>
#include <string>
#include <vector>
#include "msgbox.h"
#include "sysutils.h"

namespace {
struct TUnitEntry {
  const char* Name;
  void (*Initialization)();
  void (*Finalization)();
  int Rank;
  bool Started;
};

std::vector<TUnitEntry>& Units() {
  static std::vector<TUnitEntry> units;
  return units;
}
std::vector<size_t>& StartOrder() {
  static std::vector<size_t> order;
  return order;
}

void ShowRunError(const std::string& text) {
  ShowMessageBox({nullptr, text, "Error", MB_OK | MB_ICONERROR | MB_TASKMODAL});
}
}  // namespace

void RegisterUnit(const char* name, void (*initialization)(), void (*finalization)(), int rank) {
  Units().push_back({name, initialization, finalization, rank, false});
}

void InitUnits() {
  for (;;) {
    // The next unit by rank (stable in registration order) that has not started.
    std::vector<TUnitEntry>& units = Units();
    size_t next = units.size();
    for (size_t i = 0; i < units.size(); ++i)
      if (!units[i].Started && (next == units.size() || units[i].Rank < units[next].Rank)) next = i;
    if (next == units.size()) return;
    units[next].Started = true;
    StartOrder().push_back(next);
    if (units[next].Initialization) units[next].Initialization();
  }
}

void FinalizeUnits() {
  std::exception_ptr first;
  std::vector<size_t>& order = StartOrder();
  while (!order.empty()) {
    size_t i = order.back();
    order.pop_back();
    try {
      if (Units()[i].Finalization) Units()[i].Finalization();
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

void Halt(int exitCode) {
  try {
    FinalizeUnits();
  } catch (const std::exception& e) {
    ShowRunError(e.what());
  }
  ExitProcess(static_cast<UINT>(exitCode));
}

int RunProgramUnits(void (*mainBlock)()) {
  int code = 0;
  try {
    InitUnits();
    mainBlock();
  } catch (const std::exception& e) {
    ShowRunError(e.what());
    code = 1;
  }
  try {
    FinalizeUnits();
  } catch (const std::exception& e) {
    ShowRunError(e.what());
    code = 1;
  }
  return code;
}

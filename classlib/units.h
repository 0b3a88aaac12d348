// The program's units: each may have a start and an end. A program runs its main block between
// the start of every unit (in order of rank, then of registration) and their end (in reverse
// order of start). C++ static initialisers run before all of them and static destructors after.
#pragma once
#include <climits>

constexpr int urDefault = 0;
constexpr int urLast = INT_MAX;  // the memory monitor: starts after every other unit, ends first

void RegisterUnit(const char* name, void (*initialization)(), void (*finalization)(),
                  int rank = urDefault);

// Starts every registered unit not yet started, in order. An error leaves at once; the units
// started so far stay started (including the one whose start failed, as its end must run).
void InitUnits();
// Ends the started units, in reverse order of their start, each once. When an end raises, the
// remaining ends still run and the first error leaves afterwards.
void FinalizeUnits();

// Ends every unit started so far, then the process, with the exit code.
[[noreturn]] void Halt(int exitCode);

// Starts the units, runs the main block (which must also destroy the application's windows), ends
// the units. An error that leaves any of them is shown in a message box captioned "Error" and
// gives exit code 1. Returns the exit code.
int RunProgramUnits(void (*mainBlock)());

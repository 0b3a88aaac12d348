// The setup program's start.
#include <windows.h>
#include "units.h"
#include "wizard.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return RunProgramUnits(SetupProgramMain); }

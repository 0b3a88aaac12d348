#pragma once
#include <windows.h>
[[noreturn]] void RaiseInOutError(DWORD code);
[[noreturn]] void RaiseListIndexError(int index);

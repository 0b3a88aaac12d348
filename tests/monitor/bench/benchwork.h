// The allocation-heavy workload the benchmark times.
#pragma once
#include <cstdint>

// Allocates, resizes and frees blocks of varied sizes, keeping up to 2000 alive at a time;
// returns a checksum so the work cannot be optimised away.
uint32_t RunWorkload(int rounds);

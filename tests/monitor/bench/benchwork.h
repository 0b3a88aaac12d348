// The allocation-heavy workloads the benchmark times.
#pragma once
#include <cstdint>

// Allocates, resizes and frees small blocks (8 to 135 bytes, resized to 16 to 271) and objects,
// keeping up to 2000 alive at a time; returns a checksum so the work cannot be optimised away.
uint32_t RunWorkload(int rounds);
// Allocates and frees large blocks (64 to 512 KB), up to 8 alive at a time, writing a few bytes
// of each; returns a checksum.
uint32_t RunLargeWorkload(int rounds);

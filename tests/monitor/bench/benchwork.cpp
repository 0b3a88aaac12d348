#include "benchwork.h"
#include <cstring>
#include "memmgr.h"
#include "object.h"

namespace {
class TBenchThing : public TObject {
public:
  int Data[6] = {};
};

constexpr int Live = 2000;
}  // namespace

__attribute__((noinline)) uint32_t RunWorkload(int rounds) {
  void* blocks[Live] = {};
  TBenchThing* things[Live / 4] = {};
  uint32_t seed = 12345, sum = 0;
  for (int r = 0; r < rounds; ++r) {
    seed = seed * 1664525u + 1013904223u;
    int i = static_cast<int>(seed >> 8) % Live;
    if (blocks[i]) {
      sum += static_cast<unsigned char*>(blocks[i])[0];
      if (seed & 0x10) {
        ReallocMem(blocks[i], 16 + (seed >> 24));
        static_cast<char*>(blocks[i])[0] = 1;
      } else {
        FreeMem(blocks[i]);
        blocks[i] = nullptr;
      }
    } else {
      blocks[i] = GetMem(8 + (seed >> 25));
      std::memset(blocks[i], 2, 8);
    }
    int j = i / 4;
    if ((seed & 0x300) == 0) {
      delete things[j];
      things[j] = new TBenchThing;
    }
  }
  for (void*& b : blocks) FreeMem(b);
  for (TBenchThing*& t : things) delete t;
  return sum;
}

__attribute__((noinline)) uint32_t RunLargeWorkload(int rounds) {
  constexpr int Alive = 8;
  void* blocks[Alive] = {};
  uint32_t seed = 54321, sum = 0;
  for (int r = 0; r < rounds; ++r) {
    seed = seed * 1664525u + 1013904223u;
    int i = static_cast<int>(seed >> 8) % Alive;
    if (blocks[i]) {
      sum += static_cast<unsigned char*>(blocks[i])[0];
      FreeMem(blocks[i]);
    }
    size_t size = (64u << 10) + ((seed >> 12) % (448u << 10));
    blocks[i] = GetMem(size);
    std::memset(blocks[i], 3, 8);
  }
  for (void*& b : blocks) FreeMem(b);
  return sum;
}

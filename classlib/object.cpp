#include "object.h"
#include <cstring>
#include "memmgr.h"

#pragma GCC optimize("no-optimize-sibling-calls")

// Sections ".text$pavora_rtl_c" and "_d" sort inside the run-time core and right after each
// other, so NewInstanceEnd marks the end of NewInstance's code.
__attribute__((section(".text$pavora_rtl_c"), noinline)) void* NewInstance(size_t size) {
  void* p = GetMem(size);
  std::memset(p, 0, size);
  return p;
}
extern "C" __attribute__((section(".text$pavora_rtl_d"), noinline, used)) void NewInstanceEnd() {}

__attribute__((section(".text$pavora_rtl_b"), noinline)) void FreeInstance(void* p) noexcept {
  TMemoryManager mm;
  GetMemoryManager(mm);
  if (p) mm.FreeMem(p);
}

void* TObject::operator new(size_t size) { return NewInstance(size); }
void TObject::operator delete(void* p) noexcept { FreeInstance(p); }

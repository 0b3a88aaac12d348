#include "object.h"
#include <cstring>
#include "memmgr.h"

__attribute__((noinline)) void* NewInstance(size_t size) {
  void* p = GetMem(size);
  std::memset(p, 0, size);
  return p;
}

__attribute__((noinline)) void FreeInstance(void* p) noexcept {
  TMemoryManager mm;
  GetMemoryManager(mm);
  if (p) mm.FreeMem(p);
}

void* TObject::operator new(size_t size) { return NewInstance(size); }
void TObject::operator delete(void* p) noexcept { FreeInstance(p); }

#include "leakobjects.h"
#include <cstring>
#include "leakmemory.h"
#include "memmgr.h"

__attribute__((noinline)) TObject* LeakThing() {
  TObject* thing = new TLeakedThing;  // @leak-object
  __asm__ volatile("" ::: "memory");
  return thing;
}

__attribute__((noinline)) void* LeakThroughCaller() {
  void* p = LeakBytes(3);  // @leak-caller
  std::memcpy(p, "ABC", 3);
  return p;
}

// Writes one byte past a 10-byte block and frees it.
__attribute__((noinline)) void Overrun(bool throughDelete) {
  // operator new and delete called by name: a new-expression paired with its delete may be elided.
  char* p = static_cast<char*>(throughDelete ? ::operator new(10) : GetMem(10));  // @overrun
  volatile size_t end = 10;
  p[end] = 1;
  if (throughDelete)
    ::operator delete(p);
  else
    FreeMem(p);
}

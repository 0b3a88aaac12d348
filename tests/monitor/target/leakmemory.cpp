#include "leakmemory.h"
#include <cstring>
#include <string>
#include "memmgr.h"

// The test reads the lines that carry the markers below; keep each marker on its call.
__attribute__((noinline)) void* LeakBytes(size_t count) {
  void* p = GetMem(count);  // @leak-bytes
  __asm__ volatile("" ::: "memory");  // a call, not a jump: keeps this routine's frame in the chain
  return p;
}

__attribute__((noinline)) char* LeakString(const char* text) {
  char* s = NewAnsiString(text, std::strlen(text));  // @leak-string
  __asm__ volatile("" ::: "memory");
  return s;
}

__attribute__((noinline)) void* FreedBytes() {
  void* p = GetMem(64);
  FreeMem(p);
  return p;
}

__attribute__((noinline)) void ResizeTwice() {
  void* p = GetMem(16);
  ReallocMem(p, 4000);  // @leak-resized
  std::memset(p, 0x5A, 4000);
}

// The string's buffer is asked for by library code inlined here: the map names this unit's line
// that called it.
__attribute__((noinline)) void* LeakAppended(const char* text) {
  auto* s = new std::string;
  s->append(text);  // @leak-append
  __asm__ volatile("" ::: "memory");
  return s;
}

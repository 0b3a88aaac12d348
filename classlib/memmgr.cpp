#include "memmgr.h"
#include <cstdint>
#include <cstring>
#include <new>
#include <windows.h>
#include "rtlconsts.h"
#include "sysutils.h"

// A hook finds the code that asked for memory in the frame of the routine that called it, so
// these routines keep their own frame and never hand the call on as a jump.
#pragma GCC optimize("no-optimize-sibling-calls")

#define RTL_CORE __attribute__((section(".text$pavora_rtl_b"), noinline))

volatile bool IsMultiThread = false;

namespace {
// The default manager: the process heap.
void* SysGetMem(size_t size) { return HeapAlloc(GetProcessHeap(), 0, size ? size : 1); }
int SysFreeMem(void* p) { return HeapFree(GetProcessHeap(), 0, p) ? 0 : 1; }
void* SysReallocMem(void* p, size_t size) { return HeapReAlloc(GetProcessHeap(), 0, p, size ? size : 1); }

TMemoryManager g_manager = {SysGetMem, SysFreeMem, SysReallocMem};
void (*volatile g_pending)() = nullptr;

struct TStrRec {
  int32_t RefCount;
  int32_t Length;
};
}  // namespace

// Markers of the core's code range: the linker orders ".text$" sections by name.
extern "C" __attribute__((section(".text$pavora_rtl_a"), noinline, used)) void RtlCoreStart() {}
extern "C" __attribute__((section(".text$pavora_rtl_z"), noinline, used)) void RtlCoreEnd() {}

void* BeginThread(unsigned long(__stdcall* proc)(void*), void* param, unsigned long* threadId) {
  IsMultiThread = true;
  return CreateThread(nullptr, 0, proc, param, 0, threadId);
}

void GetMemoryManager(TMemoryManager& mm) { mm = g_manager; }
void SetMemoryManager(const TMemoryManager& mm) { g_manager = mm; }

void SetPendingMemoryError(void (*raise)()) { g_pending = raise; }
bool MemoryErrorPending() { return g_pending != nullptr; }

// Raises an error that the manager left pending during this call; one left earlier (by operator
// delete) waits for CheckMemoryError, so unrelated code never meets it in an allocation.
static inline void RaiseNewError(void (*before)()) {
  if (g_pending && !before) CheckMemoryError();
}

void CheckMemoryError() {
  void (*raise)() = g_pending;
  g_pending = nullptr;
  if (raise) raise();
}

RTL_CORE void* GetMem(size_t size) {
  void (*before)() = g_pending;
  void* p = g_manager.GetMem(size);
  RaiseNewError(before);
  if (!p) throw std::bad_alloc();
  return p;
}

RTL_CORE void FreeMem(void* p) {
  if (!p) return;
  void (*before)() = g_pending;
  int r = g_manager.FreeMem(p);
  RaiseNewError(before);
  if (r != 0) throw Exception(RtlText::InvalidPointer);
}

RTL_CORE void ReallocMem(void*& p, size_t size) {
  if (!p) { p = size ? GetMem(size) : nullptr; return; }
  if (size == 0) { FreeMem(p); p = nullptr; return; }
  void (*before)() = g_pending;
  void* q = g_manager.ReallocMem(p, size);
  if (q) p = q;  // a moved block is the caller's even when an error follows
  RaiseNewError(before);
  if (!q) throw std::bad_alloc();
}

RTL_CORE char* NewAnsiString(const char* text, size_t length) {
  if (length > SIZE_MAX - sizeof(TStrRec) - 1 || length > INT32_MAX) throw std::bad_alloc();
  auto* rec = static_cast<TStrRec*>(GetMem(sizeof(TStrRec) + length + 1));
  rec->RefCount = 1;
  rec->Length = static_cast<int32_t>(length);
  char* s = reinterpret_cast<char*>(rec + 1);
  if (length) std::memcpy(s, text, length);
  s[length] = '\0';
  return s;
}

RTL_CORE void ReleaseAnsiString(char* text) noexcept {
  if (!text) return;
  TStrRec* rec = reinterpret_cast<TStrRec*>(text) - 1;
  if (--rec->RefCount == 0) g_manager.FreeMem(rec);
}

// Global allocation goes through the manager. A failing free cannot throw out of delete.
RTL_CORE void* operator new(size_t size) {
  void (*before)() = g_pending;
  void* p = g_manager.GetMem(size);
  RaiseNewError(before);
  if (!p) throw std::bad_alloc();
  return p;
}
RTL_CORE void* operator new[](size_t size) {
  void (*before)() = g_pending;
  void* p = g_manager.GetMem(size);
  RaiseNewError(before);
  if (!p) throw std::bad_alloc();
  return p;
}
RTL_CORE void* operator new(size_t size, const std::nothrow_t&) noexcept {
  void* p = g_manager.GetMem(size);
  return p;
}
RTL_CORE void* operator new[](size_t size, const std::nothrow_t&) noexcept {
  void* p = g_manager.GetMem(size);
  return p;
}
void operator delete(void* p) noexcept { if (p) g_manager.FreeMem(p); }
void operator delete[](void* p) noexcept { if (p) g_manager.FreeMem(p); }
void operator delete(void* p, size_t) noexcept { if (p) g_manager.FreeMem(p); }
void operator delete[](void* p, size_t) noexcept { if (p) g_manager.FreeMem(p); }

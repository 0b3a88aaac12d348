#include "memmgr.h"
#include <cstdlib>
#include <new>
#include <windows.h>
#include "sysutils.h"

volatile bool IsMultiThread = false;

namespace {
// The default manager: the process heap.
void* SysGetMem(size_t size) { return HeapAlloc(GetProcessHeap(), 0, size ? size : 1); }
int SysFreeMem(void* p) { return HeapFree(GetProcessHeap(), 0, p) ? 0 : 1; }
void* SysReallocMem(void* p, size_t size) { return HeapReAlloc(GetProcessHeap(), 0, p, size ? size : 1); }

TMemoryManager g_manager = {SysGetMem, SysFreeMem, SysReallocMem};
}  // namespace

void GetMemoryManager(TMemoryManager& mm) { mm = g_manager; }
void SetMemoryManager(const TMemoryManager& mm) { g_manager = mm; }

void* GetMem(size_t size) {
  void* p = g_manager.GetMem(size);
  if (!p) throw std::bad_alloc();
  return p;
}

void FreeMem(void* p) {
  if (p && g_manager.FreeMem(p) != 0) throw Exception("Invalid pointer operation");
}

void ReallocMem(void*& p, size_t size) {
  if (!p) { p = size ? GetMem(size) : nullptr; return; }
  if (size == 0) { FreeMem(p); p = nullptr; return; }
  void* q = g_manager.ReallocMem(p, size);
  if (!q) throw std::bad_alloc();
  p = q;
}

// Global allocation goes through the manager. A failing free cannot throw out of delete.
void* operator new(size_t size) { return GetMem(size); }
void* operator new[](size_t size) { return GetMem(size); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return g_manager.GetMem(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return g_manager.GetMem(size); }
void operator delete(void* p) noexcept { if (p) g_manager.FreeMem(p); }
void operator delete[](void* p) noexcept { if (p) g_manager.FreeMem(p); }
void operator delete(void* p, size_t) noexcept { if (p) g_manager.FreeMem(p); }
void operator delete[](void* p, size_t) noexcept { if (p) g_manager.FreeMem(p); }

// The replaceable memory manager: every allocation of the program (operator new and delete,
// GetMem, FreeMem, ReallocMem, object instances) goes through one table of three entry points.
#pragma once
#include <cstddef>

struct TMemoryManager {
  void* (*GetMem)(size_t size);          // nullptr when out of memory
  int (*FreeMem)(void* p);               // 0 on success
  void* (*ReallocMem)(void* p, size_t size);  // nullptr when it fails; p is then still valid
};

void GetMemoryManager(TMemoryManager& mm);
void SetMemoryManager(const TMemoryManager& mm);

// Raise EOutOfMemory / EInvalidPointer as the run-time layer does.
void* GetMem(size_t size);
void FreeMem(void* p);
void ReallocMem(void*& p, size_t size);

// Set once the program starts a second thread through the layer; memory hooks lock only then.
extern volatile bool IsMultiThread;

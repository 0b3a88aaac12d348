// The replaceable memory manager: every allocation of the program (operator new and delete,
// GetMem, FreeMem, ReallocMem, object instances, long-string blocks) goes through one table of
// three entry points.
#pragma once
#include <cstddef>

struct TMemoryManager {
  void* (*GetMem)(size_t size);          // nullptr when out of memory
  int (*FreeMem)(void* p);               // 0 on success
  void* (*ReallocMem)(void* p, size_t size);  // nullptr when it fails; p is then still valid
};

void GetMemoryManager(TMemoryManager& mm);
void SetMemoryManager(const TMemoryManager& mm);

// Raise std::bad_alloc / "Invalid pointer operation" as the run-time layer does, or the error a
// manager left pending.
void* GetMem(size_t size);
void FreeMem(void* p);
void ReallocMem(void*& p, size_t size);

// A manager's entry points return plain results, so an error that one of them finds is left
// pending here. The allocation routines above raise an error that arose in their own call;
// operator delete cannot throw, so its error waits for the next CheckMemoryError (called by the
// message loop after each message and by the monitor's end).
void SetPendingMemoryError(void (*raise)());
void CheckMemoryError();
bool MemoryErrorPending();

// Long strings of the run-time layer: a block holding a reference count and the length in its
// first 8 bytes, then the characters and a zero byte. The text pointer points behind the header.
char* NewAnsiString(const char* text, size_t length);
void ReleaseAnsiString(char* text) noexcept;

// The run-time core (the routines above and the object-instance allocator) lies in one code
// range, so that a memory manager can tell its requests from the program's by return address.
extern "C" void RtlCoreStart();
extern "C" void RtlCoreEnd();

// Set once the program starts a second thread through the layer; memory hooks lock only then.
extern volatile bool IsMultiThread;

// Starts a thread through the layer (CreateThread's arguments and result), setting IsMultiThread
// first.
void* BeginThread(unsigned long(__stdcall* proc)(void*), void* param, unsigned long* threadId);

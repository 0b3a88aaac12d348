// The memory-manager hooks: record each block with its place of allocation, guard bytes behind
// it, zero-filled contents.
#include <cstring>
#include "object.h"
#include "peeko.h"
#include "peekomsgs.h"

// The hooks read their callers' frames: keep every frame and every call a call.
#pragma GCC optimize("no-optimize-sibling-calls")

namespace Peeko {
volatile bool Recording = false;
void* (*PreviousGetMem)(size_t) = nullptr;
int (*PreviousFreeMem)(void*) = nullptr;
void* (*PreviousReallocMem)(void*, size_t) = nullptr;
CRITICAL_SECTION Lock;
}  // namespace Peeko

namespace {
constexpr uint32_t GuardValue = 0xCCCCCCCCu;
constexpr uint32_t FrameJump = 30000;
uint32_t g_corruptAddress = 0;

// The top of the thread's stack: the thread information block's StackBase, at fs:4.
uintptr_t StackTop() {
  uintptr_t top;
  __asm__("movl %%fs:4, %0" : "=r"(top));
  return top;
}

// A frame pointer is followed only upwards, by at most 30000 bytes, and inside the thread's stack.
bool FrameOk(uintptr_t previous, uintptr_t current, uintptr_t top) {
  return current >= previous && current - previous <= FrameJump && current + 8 <= top;
}

// The return address by which the run-time routine that called the hook returns into the code
// that asked it: the hook's frame leads to the routine's frame, which holds that address.
__attribute__((always_inline)) inline uintptr_t RequesterAddress(uintptr_t hookFrame) {
  uintptr_t routine = *reinterpret_cast<uintptr_t*>(hookFrame);
  if (!FrameOk(hookFrame, routine, StackTop())) return 0;
  return reinterpret_cast<uintptr_t*>(routine)[1];
}

// The call instruction ends at the return address; its last byte lies inside it, so the line
// lookup (which takes the entry strictly below) names the calling line.
__attribute__((always_inline)) inline uint32_t GetMemCallSite(uintptr_t requester) {
  return requester ? static_cast<uint32_t>(requester - 1) : 0;
}
__attribute__((always_inline)) inline uint32_t ReallocMemCallSite(uintptr_t requester) {
  return requester ? static_cast<uint32_t>(requester - 1) : 0;
}
// The address the kind of a block is told by: the requester's return address itself, which lies
// inside the routine that asked (the object-instance allocator, the run-time core, or other code).
__attribute__((always_inline)) inline uintptr_t GetMemCallerProbe(uintptr_t requester) { return requester; }

bool InMappedCode(uint32_t address) { return address >= Peeko::LowAddress && address <= Peeko::HighAddress; }

// The place of a request: the first captured address in the mapped range that has a line (code
// of libraries and templates inside the range has none), else the first in the range; the
// callers are the captured addresses right after it that lie in the range.
bool FindPlace(const TCapture& capture, int32_t& location, int32_t callers[4]) {
  using namespace Peeko;
  int found = -1, fallback = -1;
  for (int i = 0; i < 11; ++i) {
    if (!InMappedCode(capture[i])) continue;
    if (fallback < 0) fallback = i;
    if (LineOfOffset(static_cast<int32_t>(capture[i] - CodeBase))) {
      found = i;
      break;
    }
  }
  if (found < 0) found = fallback;
  if (found < 0) return false;
  location = static_cast<int32_t>(capture[found] - CodeBase);
  for (int k = 0; k < 4; ++k) callers[k] = 0;
  for (int k = 0, i = found + 1; k < 4 && i < 11 && InMappedCode(capture[i]); ++k, ++i)
    callers[k] = static_cast<int32_t>(capture[i] - CodeBase);
  LastLocation = location;
  return true;
}

void RaisePendingCorruption() { RaiseCorruptedBlock(g_corruptAddress); }

// A hook cannot raise through the memory manager's plain results: the error waits for the
// run-time routine (or the next safe point) to raise it.
void DeferCorruptedBlock(uint32_t address) {
  g_corruptAddress = address;
  SetPendingMemoryError(RaisePendingCorruption);
}

struct TLockScope {
  bool Locked;
  TLockScope() : Locked(IsMultiThread) {
    if (Locked) EnterCriticalSection(&Peeko::Lock);
  }
  ~TLockScope() {
    if (Locked) LeaveCriticalSection(&Peeko::Lock);
  }
};
}  // namespace

// Our run-time routines keep frames of their own (the hook's caller and the requester), so the
// walk starts above the requester's frame and fills entries 1 to 10; entry 0 is the call site.
__attribute__((noinline)) void WalkStack(TCapture& capture) {
  uintptr_t top = StackTop();
  volatile char position = 0;
  uintptr_t previous = reinterpret_cast<uintptr_t>(&position);
  uintptr_t current = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
  if (!FrameOk(previous, current, top)) return;
  // Own frame -> hook -> run-time routine; the routine's frame holds the requester's address.
  for (int step = 0; step < 2; ++step) {
    previous = current;
    current = *reinterpret_cast<uintptr_t*>(current);
    if (!FrameOk(previous, current, top)) return;
  }
  for (int i = 1; i < 11; ++i) {
    previous = current;
    current = *reinterpret_cast<uintptr_t*>(current);
    if (!FrameOk(previous, current, top)) return;
    capture[i] = static_cast<uint32_t>(reinterpret_cast<uintptr_t*>(current)[1] - 1);
  }
}

bool GuardBroken(const void* block, int32_t size) {
  uint32_t guard;
  std::memcpy(&guard, static_cast<const char*>(block) + size - 4, 4);
  return guard != GuardValue;
}

void RaiseCorruptedBlock(uint32_t address) {
  throw EPeekoPointerError(Format(PeekoText::CorruptedBlock, address));
}

__attribute__((noinline)) void* PeekoGetMem(size_t size) {
  using namespace Peeko;
  TLockScope lock;
  if (!Recording) return PreviousGetMem(size);

  uintptr_t requester = RequesterAddress(reinterpret_cast<uintptr_t>(__builtin_frame_address(0)));
  uintptr_t probe = GetMemCallerProbe(requester);
  TBlockKind kind = bkMemory;
  if (probe > reinterpret_cast<uintptr_t>(&NewInstance) && probe <= reinterpret_cast<uintptr_t>(&NewInstanceEnd))
    kind = bkObject;
  else if (probe > reinterpret_cast<uintptr_t>(&RtlCoreStart) && probe <= reinterpret_cast<uintptr_t>(&RtlCoreEnd))
    kind = bkString;

  bool found;
  int32_t location = 0;
  int32_t callers[4] = {0, 0, 0, 0};
  if (kind == bkObject) {
    found = true;
    location = LastLocation;
  } else {
    TCapture capture = {};
    WalkStack(capture);
    capture[0] = GetMemCallSite(requester);
    found = FindPlace(capture, location, callers);
  }
  if (GuardBlocks) {
    if (size > INT32_MAX - 4) return nullptr;
    size += 4;
  } else if (size > INT32_MAX) {
    return nullptr;
  }
  void* block = PreviousGetMem(size);
  if (!block) return nullptr;
  std::memset(block, 0, size);
  if (found) {
    if (GuardBlocks) std::memset(static_cast<char*>(block) + size - 4, 0xCC, 4);
    TAllocationEntry entry;
    entry.Pointer = reinterpret_cast<uint32_t>(block);
    entry.Size = static_cast<int32_t>(size);
    entry.Location = location;
    entry.Kind = kind;
    std::memcpy(entry.Callers, callers, sizeof callers);
    if (!InsertEntry(entry)) {
      // The out-of-space error replaces the block, which goes back.
      DeleteEntry(entry);
      PreviousFreeMem(block);
      return nullptr;
    }
  }
  return block;
}

__attribute__((noinline)) int PeekoFreeMem(void* block) {
  using namespace Peeko;
  TLockScope lock;
  uint32_t p = reinterpret_cast<uint32_t>(block);
  if (!Recording) {
    // Blocks recorded before recording went off leave the table as they are freed, so the report
    // never reads freed memory.
    if (BlockCount > 0 && Table) DeleteEntry({p, 0, 0, bkMemory, {0, 0, 0, 0}});
    return PreviousFreeMem(block);
  }
  int32_t slot;
  if (GuardBlocks && FindEntry(p, slot) && GuardBroken(block, Table[slot].Size)) {
    SetRecording(false);
    DeferCorruptedBlock(CodeBase + static_cast<uint32_t>(Table[slot].Location));
    return 0;  // not freed: the block stays allocated and recorded
  }
  DeleteEntry({p, 0, 0, bkMemory, {0, 0, 0, 0}});
  return PreviousFreeMem(block);
}

__attribute__((noinline)) void* PeekoReallocMem(void* block, size_t size) {
  using namespace Peeko;
  TLockScope lock;
  uint32_t old = reinterpret_cast<uint32_t>(block);
  int32_t slot;
  if (!Recording) {
    // A recorded block that is resized now is dropped from the table: its guard and size no
    // longer hold.
    void* moved = PreviousReallocMem(block, size);
    if (moved && BlockCount > 0 && Table) DeleteEntry({old, 0, 0, bkMemory, {0, 0, 0, 0}});
    return moved;
  }

  uintptr_t requester = RequesterAddress(reinterpret_cast<uintptr_t>(__builtin_frame_address(0)));
  TCapture capture = {};
  WalkStack(capture);
  capture[0] = ReallocMemCallSite(requester);
  int32_t location = 0;
  int32_t callers[4] = {0, 0, 0, 0};
  bool found = FindPlace(capture, location, callers);
  if (GuardBlocks) {
    if (size > INT32_MAX - 4) return nullptr;
    size += 4;
  } else if (size > INT32_MAX) {
    return nullptr;
  }
  bool hadEntry = FindEntry(old, slot);
  if (found && GuardBlocks && hadEntry && GuardBroken(block, Table[slot].Size)) {
    SetRecording(false);
    DeferCorruptedBlock(CodeBase + static_cast<uint32_t>(Table[slot].Location));
    return nullptr;  // not resized
  }
  TAllocationEntry entry;
  if (!found) {
    // No place found: an entry the block had follows it (address, size, guard at the new end);
    // the block keeps its old place.
    if (!hadEntry) return PreviousReallocMem(block, size);
    entry = Table[slot];
  }
  void* moved = PreviousReallocMem(block, size);
  if (!moved) return nullptr;
  if (GuardBlocks) std::memset(static_cast<char*>(moved) + size - 4, 0xCC, 4);
  if (found) {
    entry.Location = location;
    entry.Kind = bkMemory;
    std::memcpy(entry.Callers, callers, sizeof callers);
  }
  entry.Pointer = reinterpret_cast<uint32_t>(moved);
  entry.Size = static_cast<int32_t>(size);
  if (moved == block) {
    UpdateEntry(entry);
  } else {
    DeleteEntry({old, 0, 0, bkMemory, {0, 0, 0, 0}});
    // After a failed growth the moved block stays the caller's (its old address is gone); only
    // its entry goes.
    if (!InsertEntry(entry)) DeleteEntry(entry);
  }
  return moved;
}

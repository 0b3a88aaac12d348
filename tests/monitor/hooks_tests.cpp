#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <vector>
#include "monitor_test_util.h"
#include "peeko.h"

namespace {
// The memory manager beneath the hooks: the process heap, with every request counted, new
// blocks pre-filled with AB so that the hooks' zero fill shows, and resizes that move the block
// or stay in place on request.
struct TFakeManager {
  static inline int Gets = 0, Frees = 0;
  static inline size_t LastSize = 0;
  static inline bool MoveOnResize = false;
  static inline void* LastGot = nullptr;
  // Fixed storage: the fake must not allocate itself.
  static inline void* Freed[256];
  static inline int FreedCount = 0;
  // Frees of p since the heap last handed p out (an error's own texts may get the same address).
  static int TimesFreed(void* p) { return static_cast<int>(std::count(Freed, Freed + std::min(FreedCount, 256), p)); }
  static void* Get(size_t size) {
    ++Gets;
    LastSize = size;
    void* p = HeapAlloc(GetProcessHeap(), 0, size ? size : 1);
    std::replace(Freed, Freed + std::min(FreedCount, 256), p, static_cast<void*>(nullptr));
    if (p) std::memset(p, 0xAB, size);
    if (size == 14 || size == 10) LastGot = p;
    return p;
  }
  static int Free(void* p) {
    ++Frees;
    if (FreedCount < 256) Freed[FreedCount] = p;
    ++FreedCount;
    return HeapFree(GetProcessHeap(), 0, p) ? 0 : 1;
  }
  static void* Resize(void* p, size_t size) {
    LastSize = size;
    if (!MoveOnResize) return HeapReAlloc(GetProcessHeap(), HEAP_REALLOC_IN_PLACE_ONLY, p, size);
    void* q = HeapAlloc(GetProcessHeap(), 0, size);
    if (!q) return nullptr;
    std::memcpy(q, p, std::min<size_t>(size, HeapSize(GetProcessHeap(), 0, p)));
    HeapFree(GetProcessHeap(), 0, p);
    return q;
  }
};

class TProbeObject : public TObject {
public:
  int Value = 3;
};

__attribute__((noinline)) void* AllocVia(size_t n, int& line) {
  void* p = GetMem(n); line = __LINE__;
  __asm__ volatile("" ::: "memory");
  return p;
}

DWORD WINAPI TryTheLock(LPVOID) {
  if (!TryEnterCriticalSection(&Peeko::Lock)) return 1;
  LeaveCriticalSection(&Peeko::Lock);
  return 0;
}

class Hooks : public ::testing::Test {
protected:
  void SetUp() override {
    GetMemoryManager(real);
    Peeko::MapFileName.clear();
    Peeko::IncludeProject = false;
    ASSERT_EQ(FindMapFile(), "");
    ASSERT_EQ(ReadMapFile(), "");
    Peeko::SavedMemoryManager = {TFakeManager::Get, TFakeManager::Free, TFakeManager::Resize};
    Peeko::PreviousGetMem = TFakeManager::Get;
    Peeko::PreviousFreeMem = TFakeManager::Free;
    Peeko::PreviousReallocMem = TFakeManager::Resize;
    Peeko::BlockCount = Peeko::PeakBlockCount = Peeko::ByteTotal = Peeko::PeakByteTotal = 0;
    Peeko::Capacity = 10000;
    Peeko::Alive = true;
    Peeko::GuardBlocks = false;
    TFakeManager::MoveOnResize = false;
    ASSERT_TRUE(AllocateTable(Peeko::Table, Peeko::Capacity));
    InitializeCriticalSection(&Peeko::Lock);
    InstallHooks();
  }
  void TearDown() override {
    SetRecording(false);
    SetMemoryManager(real);
    Peeko::HooksInstalled = false;
    IsMultiThread = false;
    DeleteCriticalSection(&Peeko::Lock);
    FreeTable(Peeko::Table);
    FreeLineMap();
    delete Peeko::UnitMap;
    Peeko::UnitMap = nullptr;
    SetPendingMemoryError(nullptr);
  }
  // The entry of a block, recording paused while the test looks.
  static bool EntryOf(void* p, TAllocationEntry& e) {
    int32_t slot;
    if (!FindEntry(reinterpret_cast<uint32_t>(p), slot)) return false;
    e = Peeko::Table[slot];
    return true;
  }
  static std::string Place(int32_t offset) {
    const TMapObj* o = LineOfOffset(offset);
    return o ? std::string(o->UnitName) + ":" + std::to_string(o->Line) : "-";
  }
  static std::string Here(int line) { return "hooks_tests:" + std::to_string(line); }
  TMemoryManager real;
};
}  // namespace

TEST_F(Hooks, GuardedBlockIsZeroedGuardedAndPlaced) {
  Peeko::GuardBlocks = true;
  SetRecording(true);
  int inner = 0;
  unsigned char* p = static_cast<unsigned char*>(AllocVia(10, inner)); int outer = __LINE__;
  SetRecording(false);
  EXPECT_EQ(TFakeManager::LastSize, 14u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(p[i], 0) << i;
  for (int i = 10; i < 14; ++i) EXPECT_EQ(p[i], 0xCC) << i;
  TAllocationEntry e;
  ASSERT_TRUE(EntryOf(p, e));
  EXPECT_EQ(e.Size, 14);
  EXPECT_EQ(e.Kind, bkMemory);
  EXPECT_EQ(Place(e.Location), Here(inner));
  EXPECT_EQ(Place(e.Callers[0]), Here(outer));
  EXPECT_EQ(Peeko::LastLocation, e.Location);
  FreeMem(p);
}

TEST_F(Hooks, OverrunFoundOnFree) {
  Peeko::GuardBlocks = true;
  SetRecording(true);
  char* p = static_cast<char*>(GetMem(10));
  volatile size_t end = 10;
  p[end] = 'x';
  TFakeManager::FreedCount = 0;
  TAllocationEntry e;
  ASSERT_TRUE(EntryOf(p, e));
  try {
    FreeMem(p);
    FAIL() << "no error";
  } catch (const EPeekoPointerError& err) {
    EXPECT_EQ(err.Message, Format("Peeko detects corrupted memory in a block allocated at %08X",
                                  Peeko::CodeBase + static_cast<uint32_t>(e.Location)));
  }
  EXPECT_FALSE(Peeko::Recording);
  EXPECT_EQ(TFakeManager::TimesFreed(p), 0);  // stays allocated and recorded
  EXPECT_TRUE(EntryOf(p, e));
  void* later = GetMem(10);
  EXPECT_EQ(TFakeManager::LastSize, 10u);  // passed straight through now
  FreeMem(later);
  HeapFree(GetProcessHeap(), 0, p);
}

TEST_F(Hooks, OverrunFoundByDeleteWaitsForTheNextSafePoint) {
  Peeko::GuardBlocks = true;
  SetRecording(true);
  char* p = static_cast<char*>(::operator new(10));
  volatile size_t end = 11;
  p[end] = 'x';
  volatile uintptr_t kept = reinterpret_cast<uintptr_t>(p);  // the broken block is not freed
  ::operator delete(p);  // cannot throw
  EXPECT_FALSE(Peeko::Recording);
  EXPECT_TRUE(MemoryErrorPending());
  EXPECT_THROW(CheckMemoryError(), EPeekoPointerError);
  EXPECT_FALSE(MemoryErrorPending());
  HeapFree(GetProcessHeap(), 0, reinterpret_cast<void*>(kept));
}

TEST_F(Hooks, DormantPassesThrough) {
  Peeko::GuardBlocks = true;
  unsigned char* p = static_cast<unsigned char*>(GetMem(10));
  EXPECT_EQ(TFakeManager::LastSize, 10u);
  EXPECT_EQ(p[0], 0xAB);
  EXPECT_EQ(Peeko::BlockCount, 0);
  FreeMem(p);
}

TEST_F(Hooks, ObjectTakesTheLastPlaceAndNoCallers) {
  SetRecording(true);
  void* before = GetMem(4); int line = __LINE__;
  TProbeObject* obj = new TProbeObject;
  SetRecording(false);
  TAllocationEntry e;
  ASSERT_TRUE(EntryOf(obj, e));
  EXPECT_EQ(e.Kind, bkObject);
  EXPECT_EQ(Place(e.Location), Here(line));
  for (int32_t c : e.Callers) EXPECT_EQ(c, 0);
  EXPECT_EQ(obj->Value, 3);
  delete obj;
  FreeMem(before);
}

TEST_F(Hooks, LongStringIsAStringBlockPlacedAtItsCaller) {
  SetRecording(true);
  char* s = NewAnsiString("abc", 3); int line = __LINE__;
  SetRecording(false);
  TAllocationEntry e;
  ASSERT_TRUE(EntryOf(s - 8, e));
  EXPECT_EQ(e.Kind, bkString);
  EXPECT_EQ(e.Size, 12);
  EXPECT_EQ(Place(e.Location), Here(line));
  ReleaseAnsiString(s);
}

TEST_F(Hooks, ResizeInPlaceReplacesTheEntry) {
  SetRecording(true);
  void* p = GetMem(100);
  int32_t total = Peeko::ByteTotal;
  ReallocMem(p, 40); int line = __LINE__;
  TAllocationEntry e;
  ASSERT_TRUE(EntryOf(p, e));
  EXPECT_EQ(e.Size, 40);
  EXPECT_EQ(Place(e.Location), Here(line));
  EXPECT_EQ(Peeko::ByteTotal, total - 60);
  EXPECT_EQ(Peeko::BlockCount, 1);
  FreeMem(p);
  EXPECT_EQ(Peeko::BlockCount, 0);
}

TEST_F(Hooks, ResizeThatMovesRecordsTheNewAddress) {
  SetRecording(true);
  TFakeManager::MoveOnResize = true;
  void* p = GetMem(100);
  void* old = p;
  ReallocMem(p, 200);
  TAllocationEntry e;
  EXPECT_NE(p, old);
  EXPECT_FALSE(EntryOf(old, e));
  ASSERT_TRUE(EntryOf(p, e));
  EXPECT_EQ(e.Size, 200);
  FreeMem(p);
}

TEST_F(Hooks, UnrecordedBlocksOnResize) {
  void* moving = GetMem(50);
  void* staying = GetMem(50);
  SetRecording(true);
  TFakeManager::MoveOnResize = true;
  ReallocMem(moving, 300);
  TFakeManager::MoveOnResize = false;
  ReallocMem(staying, 20);
  TAllocationEntry e;
  EXPECT_TRUE(EntryOf(moving, e));   // moved: recorded now
  EXPECT_FALSE(EntryOf(staying, e));  // in place: stays unrecorded
  int32_t count = Peeko::BlockCount;
  FreeMem(staying);  // allocated before recording: nothing changes in the table
  EXPECT_EQ(Peeko::BlockCount, count);
  FreeMem(moving);
}

TEST_F(Hooks, FailedGrowthGivesTheBlockBack) {
  SetRecording(true);
  Peeko::Capacity = INT32_MAX / 2 + 1;
  Peeko::BlockCount = Peeko::Capacity - 1;
  TFakeManager::FreedCount = 0;
  try {
    GetMem(10);
    FAIL() << "no error";
  } catch (const EPeekoPointerError& e) {
    EXPECT_EQ(e.Message, "Peeko has run out of space to store memory allocationinformation -- switching off memory peekoing.");
  }
  EXPECT_EQ(TFakeManager::TimesFreed(TFakeManager::LastGot), 1);
  EXPECT_FALSE(Peeko::Recording);
  EXPECT_FALSE(Peeko::Alive);
  Peeko::BlockCount = 0;
}

TEST_F(Hooks, LockIsTakenAndReleasedWithThreads) {
  IsMultiThread = true;
  SetRecording(true);
  void* p = GetMem(8);
  HANDLE t = CreateThread(nullptr, 0, TryTheLock, nullptr, 0, nullptr);
  WaitForSingleObject(t, 5000);
  DWORD code = 9;
  GetExitCodeThread(t, &code);
  CloseHandle(t);
  EXPECT_EQ(code, 0u);
  FreeMem(p);
  EXPECT_EQ(Peeko::BlockCount, 0);
}

// The allocation table: open addressing keyed by block address, linear probing, on the process
// heap so that it never allocates through the memory manager it watches.
#include <cstring>
#include "peeko.h"
#include "peekomsgs.h"

namespace Peeko {
TAllocationEntry* Table = nullptr;
int32_t Capacity = 10000;
int32_t SlotCount = 0;
uint32_t TableBytes = 0;
HANDLE HeapHandle = nullptr;
int32_t BlockCount = 0, PeakBlockCount = 0;
int32_t ByteTotal = 0, PeakByteTotal = 0;
}  // namespace Peeko

namespace {
constexpr uint32_t EmptySlot = 0xFFFFFFFFu;

void RaiseOutOfSpace() { RaisePeekoPointerError(PeekoText::OutOfSpace); }

// The slot count and size in bytes of a table for capacity, or false when the process cannot
// address it.
bool TableSize(int32_t capacity, int32_t& slots, uint32_t& bytes) {
  if (capacity < 0) return false;
  uint64_t s = 2 * static_cast<uint64_t>(capacity) + 1;
  uint64_t b = (s + 1) * sizeof(TAllocationEntry);
  if (s > INT32_MAX || b > 0x7FFFFFFFu) return false;
  slots = static_cast<int32_t>(s);
  bytes = static_cast<uint32_t>(b);
  return true;
}

void PlaceAgain(TAllocationEntry* table, int32_t slots, const TAllocationEntry& e) {
  int32_t slot = static_cast<int32_t>(HashPointer(static_cast<uint32_t>(slots), e.Pointer));
  while (table[slot].Pointer != EmptySlot) slot = slot + 1 == slots ? 0 : slot + 1;
  table[slot] = e;
}
}  // namespace

bool AllocateTable(TAllocationEntry*& table, int32_t capacity) {
  using namespace Peeko;
  int32_t slots;
  uint32_t bytes;
  void* p = nullptr;
  if (TableSize(capacity, slots, bytes)) {
    if (!HeapHandle) HeapHandle = GetProcessHeap();
    p = HeapAlloc(HeapHandle, 0, bytes);
  }
  if (!p) {
    Alive = false;
    return false;
  }
  std::memset(p, 0xFF, bytes);
  table = static_cast<TAllocationEntry*>(p);
  SlotCount = slots;
  TableBytes = bytes;
  return true;
}

void FreeTable(TAllocationEntry*& table) {
  if (table) HeapFree(Peeko::HeapHandle, 0, table);
  table = nullptr;
}

uint32_t HashPointer(uint32_t slotCount, uint32_t pointer) {
  uint32_t x = pointer * 134775813u + 1u;
  return static_cast<uint32_t>((static_cast<uint64_t>(slotCount) * x) >> 32);
}

bool FindEntry(uint32_t pointer, int32_t& slot) {
  using namespace Peeko;
  int32_t s = static_cast<int32_t>(HashPointer(static_cast<uint32_t>(SlotCount), pointer));
  while (Table[s].Pointer != EmptySlot) {
    if (Table[s].Pointer == pointer) {
      slot = s;
      return true;
    }
    s = s + 1 == SlotCount ? 0 : s + 1;
  }
  return false;
}

bool FindFreeSlot(uint32_t pointer, int32_t& slot) {
  using namespace Peeko;
  int32_t s = static_cast<int32_t>(HashPointer(static_cast<uint32_t>(SlotCount), pointer));
  while (Table[s].Pointer != EmptySlot) s = s + 1 == SlotCount ? 0 : s + 1;
  slot = s;
  return true;
}

bool InsertEntry(TAllocationEntry entry) {
  using namespace Peeko;
  int32_t slot;
  FindFreeSlot(entry.Pointer, slot);
  Table[slot] = entry;
  if (++BlockCount >= PeakBlockCount) PeakBlockCount = BlockCount;
  ByteTotal += entry.Size;
  if (ByteTotal >= PeakByteTotal) PeakByteTotal = ByteTotal;
  if (BlockCount >= Capacity && !GrowTable()) {
    SetRecording(false);
    SetPendingMemoryError(RaiseOutOfSpace);
    return false;
  }
  return true;
}

bool GrowTable() {
  using namespace Peeko;
  TAllocationEntry* old = Table;
  int32_t oldSlots = SlotCount;
  TAllocationEntry* grown = nullptr;
  if (Capacity > INT32_MAX / 2 || !AllocateTable(grown, 2 * Capacity)) {
    Alive = false;
    return false;
  }
  Capacity = 2 * Capacity;
  for (int32_t i = 0; i < oldSlots; ++i)
    if (old[i].Pointer != EmptySlot) PlaceAgain(grown, SlotCount, old[i]);
  Table = grown;
  FreeTable(old);
  return true;
}

void DeleteEntry(TAllocationEntry entry) {
  using namespace Peeko;
  int32_t slot;
  if (!FindEntry(entry.Pointer, slot)) return;
  ByteTotal -= Table[slot].Size;
  --BlockCount;
  std::memset(&Table[slot], 0xFF, sizeof(TAllocationEntry));
  for (int32_t s = slot + 1 == SlotCount ? 0 : slot + 1; Table[s].Pointer != EmptySlot;
       s = s + 1 == SlotCount ? 0 : s + 1) {
    TAllocationEntry moved = Table[s];
    std::memset(&Table[s], 0xFF, sizeof(TAllocationEntry));
    PlaceAgain(Table, SlotCount, moved);
  }
}

void UpdateEntry(TAllocationEntry entry) {
  using namespace Peeko;
  int32_t slot;
  if (!FindEntry(entry.Pointer, slot)) return;
  ByteTotal -= Table[slot].Size;
  Table[slot] = entry;
  ByteTotal += entry.Size;
  if (ByteTotal >= PeakByteTotal) PeakByteTotal = ByteTotal;
}

void RaisePeekoPointerError(const std::string& message) { throw EPeekoPointerError(message); }

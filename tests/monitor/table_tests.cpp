/*
 * Checks the hash table in which the monitor records blocks: hashing, insertion, growth, deletion,
 * update and failed allocation. The table and its counters are globals, so the fixture builds a
 * fresh table before each test and frees it afterwards. An entry goes to the slot its pointer
 * hashes to or to the next free one, wrapping from the last slot to slot 0. Deletion has to close
 * such gaps, and the tests compare slots and totals with values worked out separately.
 */
#include <gtest/gtest.h>
#include <map>
#include <random>
#include "peeko.h"

namespace {
// A fresh table for each test; the monitor's variables as the start leaves them.
class AllocationTable : public ::testing::Test {
protected:
  void SetUp() override { Reset(10000); }
  void TearDown() override {
    FreeTable(Peeko::Table);
    // A failed growth leaves an error pending, which would otherwise be raised in a later test.
    SetPendingMemoryError(nullptr);
  }
  void Reset(int32_t capacity) {
    // SetUp has already made a table, so a test asking for another capacity must release that one
    // first.
    FreeTable(Peeko::Table);
    Peeko::Capacity = capacity;
    Peeko::BlockCount = Peeko::PeakBlockCount = Peeko::ByteTotal = Peeko::PeakByteTotal = 0;
    Peeko::Alive = true;
    ASSERT_TRUE(AllocateTable(Peeko::Table, capacity));
  }
  static TAllocationEntry Entry(uint32_t p, int32_t size, int32_t location = 100) {
    return {p, size, location, bkMemory, {0, 0, 0, 0}};
  }
  static bool Has(uint32_t p) {
    int32_t slot;
    return FindEntry(p, slot);
  }
  // Pointers whose hash slot is `slot`.
  static std::vector<uint32_t> PointersAt(uint32_t slot, size_t count) {
    std::vector<uint32_t> out;
    for (uint32_t p = 0x10000; out.size() < count; p += 4)
      if (HashPointer(static_cast<uint32_t>(Peeko::SlotCount), p) == slot) out.push_back(p);
    return out;
  }
};
}  // namespace

TEST(PointerHash, CheckValues) {
  // The slot is the upper half of the slot count times the 32-bit value p * 134775813 + 1, and so
  // lies below the slot count. For 0xFFFFFFFF that value is 4160191484, which gives slot 1938 of
  // 2001.
  EXPECT_EQ(HashPointer(20001, 0x00C91234), 17730u);
  EXPECT_EQ(HashPointer(20001, 0x00C91238), 239u);
  EXPECT_EQ(HashPointer(2001, 0), static_cast<uint32_t>((2001ull * 1) >> 32));
  EXPECT_EQ(HashPointer(2001, 0xFFFFFFFF), static_cast<uint32_t>((2001ull * (0xFFFFFFFFu * 134775813u + 1u)) >> 32));
}

TEST_F(AllocationTable, NewTableIsEmpty) {
  Reset(1000);
  // A capacity of 1000 gives 2 * 1000 + 1 slots, and the table holds one spare entry behind them,
  // which the loop below includes.
  EXPECT_EQ(Peeko::SlotCount, 2001);
  EXPECT_EQ(Peeko::TableBytes, 2002u * sizeof(TAllocationEntry));
  for (int i = 0; i <= 2001; ++i) ASSERT_EQ(Peeko::Table[i].Pointer, 0xFFFFFFFFu) << i;
}

TEST_F(AllocationTable, GrowsAtCapacityKeepingCounts) {
  for (uint32_t i = 1; i < 10000; ++i) ASSERT_TRUE(InsertEntry(Entry(i * 16, 3)));
  EXPECT_EQ(Peeko::Capacity, 10000);
  // Growth comes one entry early: with 9999 entries in a table of 10000, the next insertion
  // doubles the capacity first. The entries move to new slots, but the counts stay: 10000 blocks
  // of 3 bytes are 30000.
  ASSERT_TRUE(InsertEntry(Entry(10000 * 16, 3)));
  EXPECT_EQ(Peeko::Capacity, 20000);
  EXPECT_EQ(Peeko::SlotCount, 40001);
  EXPECT_EQ(Peeko::BlockCount, 10000);
  EXPECT_EQ(Peeko::PeakBlockCount, 10000);
  EXPECT_EQ(Peeko::ByteTotal, 30000);
  EXPECT_EQ(Peeko::PeakByteTotal, 30000);
  for (uint32_t i = 1; i <= 10000; ++i) ASSERT_TRUE(Has(i * 16)) << i;
}

TEST_F(AllocationTable, DeleteAgainstReferenceWithWrapAround) {
  Reset(8);  // 17 slots: clusters wrap often
  std::map<uint32_t, int32_t> ref;
  // The fixed seed makes a failing step repeatable.
  std::mt19937 rng(7);
  // Pointers that fall on the last slots, so clusters run over the end to slot 0.
  std::vector<uint32_t> pool = PointersAt(16, 4);
  for (uint32_t p : PointersAt(15, 3)) pool.push_back(p);
  for (uint32_t p : PointersAt(0, 2)) pool.push_back(p);
  for (int step = 0; step < 3000; ++step) {
    uint32_t p = pool[rng() % pool.size()];
    if (ref.count(p)) {
      // Size 0 is passed on purpose: the total must fall by the size stored in the table, not by
      // the one given here.
      DeleteEntry(Entry(p, 0));
      ref.erase(p);
    } else if (static_cast<int32_t>(ref.size()) < Peeko::Capacity - 1) {
      int32_t size = static_cast<int32_t>(rng() % 100);
      ASSERT_TRUE(InsertEntry(Entry(p, size)));
      ref[p] = size;
    }
    int32_t total = 0;
    for (auto& [q, size] : ref) {
      int32_t slot;
      ASSERT_TRUE(FindEntry(q, slot)) << step;
      EXPECT_EQ(Peeko::Table[slot].Size, size);
      total += size;
    }
    // Pointers not recorded must be missed as well, since a badly closed gap could leave a second
    // copy of an entry behind.
    for (uint32_t q : pool) {
      if (!ref.count(q)) {
        ASSERT_FALSE(Has(q)) << step;
      }
    }
    ASSERT_EQ(Peeko::BlockCount, static_cast<int32_t>(ref.size()));
    ASSERT_EQ(Peeko::ByteTotal, total);
  }
  EXPECT_EQ(Peeko::Capacity, 8);
}

TEST_F(AllocationTable, DeletingTheLastSlotReplacesTheWrappedCluster) {
  Reset(8);
  std::vector<uint32_t> at16 = PointersAt(16, 3);
  // All three belong in slot 16, the last one, so the second and third move on to slots 0 and 1.
  for (uint32_t p : at16) InsertEntry(Entry(p, 1));
  EXPECT_EQ(Peeko::Table[16].Pointer, at16[0]);
  EXPECT_EQ(Peeko::Table[0].Pointer, at16[1]);
  EXPECT_EQ(Peeko::Table[1].Pointer, at16[2]);
  EXPECT_EQ(Peeko::Table[17].Pointer, 0xFFFFFFFFu);  // the spare entry is never written
  // Both followers move up one place, across the end of the table. An empty slot 16 would end the
  // search there and hide them.
  DeleteEntry(Entry(at16[0], 0));
  EXPECT_EQ(Peeko::Table[16].Pointer, at16[1]);
  EXPECT_EQ(Peeko::Table[0].Pointer, at16[2]);
  EXPECT_EQ(Peeko::Table[1].Pointer, 0xFFFFFFFFu);
  EXPECT_TRUE(Has(at16[1]) && Has(at16[2]));
}

TEST_F(AllocationTable, MissingPointerChangesNothing) {
  InsertEntry(Entry(0x1000, 50));
  DeleteEntry(Entry(0x2000, 0));
  UpdateEntry(Entry(0x2000, 999));
  EXPECT_EQ(Peeko::BlockCount, 1);
  EXPECT_EQ(Peeko::ByteTotal, 50);
  EXPECT_EQ(Peeko::PeakByteTotal, 50);
  EXPECT_FALSE(Has(0x2000));
}

TEST_F(AllocationTable, UpdateCorrectsTotals) {
  InsertEntry(Entry(0x1000, 100));
  UpdateEntry(Entry(0x1000, 40, 7));
  // An update changes the total by the difference in size: 100 to 40 lowers it but leaves the
  // peak, while 300 raises both.
  EXPECT_EQ(Peeko::ByteTotal, 40);
  EXPECT_EQ(Peeko::PeakByteTotal, 100);
  UpdateEntry(Entry(0x1000, 300, 8));
  EXPECT_EQ(Peeko::ByteTotal, 300);
  EXPECT_EQ(Peeko::PeakByteTotal, 300);
  EXPECT_EQ(Peeko::BlockCount, 1);
  int32_t slot;
  ASSERT_TRUE(FindEntry(0x1000, slot));
  EXPECT_EQ(Peeko::Table[slot].Location, 8);
}

TEST_F(AllocationTable, SamePointerTwiceMakesTwoEntries) {
  InsertEntry(Entry(0x1000, 1, 11));
  InsertEntry(Entry(0x1000, 2, 22));
  EXPECT_EQ(Peeko::BlockCount, 2);
  int32_t slot;
  ASSERT_TRUE(FindEntry(0x1000, slot));
  // The search meets the older entry first, as the second one was placed behind it.
  EXPECT_EQ(Peeko::Table[slot].Location, 11);
}

TEST_F(AllocationTable, TooLargeCapacityFails) {
  TAllocationEntry* t = nullptr;
  int32_t slots = Peeko::SlotCount;
  EXPECT_FALSE(AllocateTable(t, 67108863));
  EXPECT_EQ(t, nullptr);
  EXPECT_FALSE(Peeko::Alive);
  // A refused table must leave the slot count alone, because the old table is still in use with
  // it.
  EXPECT_EQ(Peeko::SlotCount, slots);
}

TEST_F(AllocationTable, FailedGrowthSwitchesRecordingOff) {
  SetRecording(true);
  // Doubled, this is 2147483648, one more than a 32-bit integer holds. With the count set to one
  // below it, the next insertion has to grow.
  Peeko::Capacity = INT32_MAX / 2 + 1;  // doubling it cannot succeed
  Peeko::BlockCount = Peeko::Capacity - 1;
  EXPECT_FALSE(InsertEntry(Entry(0x1000, 4)));
  EXPECT_FALSE(Peeko::Recording);
  EXPECT_FALSE(Peeko::Alive);
  try {
    // InsertEntry itself only returns false; the error waits until this call raises it.
    CheckMemoryError();
    FAIL() << "no error pending";
  } catch (const EPeekoPointerError& e) {
    EXPECT_EQ(e.Message, "Peeko has run out of space to store memory allocationinformation -- switching off memory peekoing.");
  }
}

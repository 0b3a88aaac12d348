#include <gtest/gtest.h>
#include <algorithm>
#include <climits>
#include <random>
#include <vector>
#include "intlist.h"

namespace {
std::vector<int32_t> Keys(const TIntegerList& l) {
  std::vector<int32_t> k;
  for (int i = 0; i < l.GetCount(); ++i) k.push_back(l.Get(i));
  return k;
}

struct TCounted : TObject {
  explicit TCounted(int* alive) : Alive(alive) { ++*Alive; }
  ~TCounted() override { --*Alive; }
  int* Alive;
};

void Fill(TIntegerList& l, std::initializer_list<int32_t> keys) {
  for (int32_t k : keys) l.Add(k);
}
}  // namespace

struct FindCase {
  uint8_t duplicates;
  int32_t key;
  bool found;
  int index;
};

void PrintTo(const FindCase& c, std::ostream* os) {
  *os << "dup" << int(c.duplicates) << " key " << c.key;
}

class IntegerListFind : public ::testing::TestWithParam<FindCase> {};

TEST_P(IntegerListFind, OnTenTwentyTwentyTwentyThirty) {
  const FindCase& c = GetParam();
  TIntegerList l;
  Fill(l, {10, 20, 20, 20, 30});
  l.SetSorted(true);
  l.Duplicates = c.duplicates;
  int index = -7;
  EXPECT_EQ(l.Find(c.key, index), c.found);
  EXPECT_EQ(index, c.index);
}

INSTANTIATE_TEST_SUITE_P(EachDuplicatesMode, IntegerListFind,
                         ::testing::Values(FindCase{dupAccept, 20, true, 1}, FindCase{dupAccept, 25, false, 4},
                                           FindCase{dupAccept, 5, false, 0}, FindCase{dupAccept, 40, false, 5},
                                           FindCase{dupAccept, 10, true, 0}, FindCase{dupAccept, 30, true, 4},
                                           // Ignore and error stop at the first equal item met: the middle.
                                           FindCase{dupIgnore, 20, true, 2}, FindCase{dupError, 20, true, 2},
                                           FindCase{dupIgnore, 25, false, 4}, FindCase{dupError, 5, false, 0},
                                           FindCase{dupIgnore, 40, false, 5}, FindCase{dupError, 30, true, 4}));

TEST(IntegerList, FindOnEmptyList) {
  TIntegerList l;
  int index = 99;
  EXPECT_FALSE(l.Find(1, index));
  EXPECT_EQ(index, 0);
}

TEST(IntegerList, SortedAddByDuplicatesMode) {
  TIntegerList ignore;
  Fill(ignore, {5, 1, 9});
  ignore.SetSorted(true);
  TObject a, b;
  EXPECT_EQ(ignore.AddObject(5, &a), 1);
  EXPECT_EQ(ignore.GetCount(), 3);
  EXPECT_EQ(ignore.AddObject(5, &b), 1);  // replaces the object of the item present
  EXPECT_EQ(ignore.GetObject(1), &b);
  EXPECT_EQ(ignore.Add(4), 1);
  EXPECT_EQ(Keys(ignore), (std::vector<int32_t>{1, 4, 5, 9}));

  TIntegerList accept;
  accept.Duplicates = dupAccept;
  accept.SetSorted(true);
  Fill(accept, {7, 7, 3, 7});
  EXPECT_EQ(Keys(accept), (std::vector<int32_t>{3, 7, 7, 7}));

  TIntegerList error;
  error.Duplicates = dupError;
  error.SetSorted(true);
  Fill(error, {2, 8});
  try {
    error.Add(8);
    FAIL() << "no error";
  } catch (const EIntegerListError& e) {
    EXPECT_EQ(e.Message, "DuplicateInteger");
  }
  EXPECT_EQ(Keys(error), (std::vector<int32_t>{2, 8}));
}

TEST(IntegerList, UnsortedAddAppendsEqualKeys) {
  TIntegerList l;
  Fill(l, {3, 1, 3, 3});
  EXPECT_EQ(Keys(l), (std::vector<int32_t>{3, 1, 3, 3}));
  EXPECT_EQ(l.Add(1), 4);
}

TEST(IntegerList, DeleteOutOfRange) {
  TIntegerList l;
  Fill(l, {1, 2, 3});
  for (int bad : {-1, 3}) {
    try {
      l.Delete(bad);
      FAIL() << bad;
    } catch (const EIntegerListError& e) {
      EXPECT_EQ(e.Message, "ListIndexError");
    }
  }
  l.Delete(1);
  EXPECT_EQ(Keys(l), (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(l.GetCapacity(), 4);
}

TEST(IntegerList, SortedSwitching) {
  TIntegerList l;
  Fill(l, {3, INT32_MAX, -5, INT32_MIN, 0});
  l.SetSorted(true);
  EXPECT_EQ(Keys(l), (std::vector<int32_t>{INT32_MIN, -5, 0, 3, INT32_MAX}));
  l.SetSorted(false);
  l.Add(-10);  // appended: no search once sorting is off
  EXPECT_EQ(l.Get(5), -10);
  l.SetSorted(true);
  EXPECT_EQ(l.Get(1), -10);
  l.Add(100);  // the list is sorted: Sort does nothing, Add inserts in order
  l.Sort();
  EXPECT_EQ(Keys(l), (std::vector<int32_t>{INT32_MIN, -10, -5, 0, 3, 100, INT32_MAX}));
}

TEST(IntegerList, SortMatchesReferenceAndKeepsObjectsWithKeys) {
  std::mt19937 rng(42);
  for (int n : {2, 3, 17, 1000}) {
    TIntegerList l;
    std::vector<std::pair<int32_t, TObject*>> ref;
    std::vector<TObject> objs(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
      int32_t k = static_cast<int32_t>(rng() % 50) - 25;
      l.AddObject(k, &objs[static_cast<size_t>(i)]);
      ref.push_back({k, &objs[static_cast<size_t>(i)]});
    }
    l.Sort();
    std::vector<int32_t> keys = Keys(l);
    EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end()));
    for (int i = 0; i < n; ++i) {
      auto it = std::find_if(ref.begin(), ref.end(), [&](auto& p) { return p.second == l.GetObject(i); });
      ASSERT_NE(it, ref.end());
      EXPECT_EQ(it->first, l.Get(i));
    }
  }
}

TEST(IntegerList, GrowthSteps) {
  TIntegerList l;
  std::vector<int> seen;
  for (int i = 1; i <= 96; ++i) {
    int before = l.GetCapacity();
    l.Add(i);
    if (l.GetCapacity() != before) seen.push_back(i * 1000 + l.GetCapacity());
  }
  EXPECT_EQ(seen, (std::vector<int>{1004, 5008, 9012, 13028, 29044, 45060, 61076, 77095, 96118}));
}

TEST(IntegerList, DestroyingLeavesObjectsAlive) {
  int alive = 0;
  TCounted* a = new TCounted(&alive);
  TCounted* b = new TCounted(&alive);
  {
    TIntegerList l;
    l.AddObject(1, a);
    l.AddObject(2, b);
    l.Delete(0);
  }
  EXPECT_EQ(alive, 2);
  delete a;
  delete b;
}

#include "intlist.h"
#include <cstring>
#include <new>
#include "memmgr.h"
#include "peekomsgs.h"

TIntegerList::~TIntegerList() {
  Count = 0;
  SetCapacity(0);
}

int TIntegerList::Add(int32_t key) {
  int index;
  if (!Sorted) {
    index = Count;
  } else if (Find(key, index)) {
    if (Duplicates == dupIgnore) return index;
    if (Duplicates == dupError) Error(PeekoText::DuplicateInteger, 0);
  }
  InsertItem(index, key);
  return index;
}


void TIntegerList::Delete(int index) {
  if (index < 0 || index >= Count) Error(PeekoText::ListIndexError, index);
  --Count;
  if (index < Count)
    std::memmove(&List[index], &List[index + 1], static_cast<size_t>(Count - index) * sizeof(TItem));
}

bool TIntegerList::Find(int32_t key, int& index) const {
  bool found = false;
  int low = 0, high = Count - 1;
  while (low <= high) {
    int middle = static_cast<int>((static_cast<unsigned>(low) + static_cast<unsigned>(high)) >> 1);
    if (List[middle].Key < key) {
      low = middle + 1;
    } else {
      high = middle - 1;
      if (List[middle].Key == key) {
        found = true;
        if (Duplicates != dupAccept) low = middle;
      }
    }
  }
  index = low;
  return found;
}

void TIntegerList::SetSorted(bool value) {
  if (value == Sorted) return;
  if (value) Sort();
  Sorted = value;
}

void TIntegerList::Sort() {
  if (Sorted || Count <= 1) return;
  // Lists often come in key order already (a map's line table does): one look saves the sort.
  int i = 1;
  while (i < Count && List[i - 1].Key <= List[i].Key) ++i;
  if (i < Count) QuickSort(0, Count - 1);
}

void TIntegerList::InsertItem(int index, int32_t key) {
  if (Count == Capacity) Grow();
  if (index < Count)
    std::memmove(&List[index + 1], &List[index], static_cast<size_t>(Count - index) * sizeof(TItem));
  List[index].Key = key;
  List[index].Object = nullptr;
  ++Count;
}

void TIntegerList::Grow() {
  int32_t delta = Capacity > 64 ? Capacity / 4 : Capacity > 8 ? 16 : 4;
  if (Capacity > INT32_MAX - delta) throw std::bad_alloc();
  SetCapacity(Capacity + delta);
}

void TIntegerList::SetCapacity(int32_t n) {
  // ReallocMem keeps the old array when it fails, so a failed growth loses nothing.
  if (n < 0 || static_cast<uint64_t>(n) * sizeof(TItem) > SIZE_MAX) throw std::bad_alloc();
  void* p = List;
  ReallocMem(p, static_cast<size_t>(n) * sizeof(TItem));
  List = static_cast<TItem*>(p);
  Capacity = n;
}

void TIntegerList::QuickSort(int l, int r) {
  int i, j;
  do {
    i = l;
    j = r;
    int32_t pivot = List[static_cast<int>((static_cast<unsigned>(l) + static_cast<unsigned>(r)) >> 1)].Key;
    do {
      while (List[i].Key < pivot) ++i;
      while (List[j].Key > pivot) --j;
      if (i <= j) {
        ExchangeItems(i, j);
        ++i;
        --j;
      }
    } while (i <= j);
    if (l < j) QuickSort(l, j);
    l = i;
  } while (i < r);
}

void TIntegerList::ExchangeItems(int i, int j) {
  TItem t = List[i];
  List[i] = List[j];
  List[j] = t;
}

void TIntegerList::Error(const char* msg, int data) {
  // Neither message has a placeholder: the text is the bare word, data only travels along.
  (void)data;
  throw EIntegerListError(msg);
}

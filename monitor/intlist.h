// TIntegerList: signed 32-bit keys, each with an object beside it, kept in insertion order or
// sorted by key; searched by bisection. The list does not own its objects.
#pragma once
#include <cstdint>
#include "duplicates.h"
#include "object.h"
#include "sysutils.h"

class EIntegerListError : public Exception {
public:
  using Exception::Exception;
};

class TIntegerList : public TObject {
public:
  ~TIntegerList() override;

  int Add(int32_t key);
  virtual int AddObject(int32_t key, TObject* obj) {
    // Appending to an unsorted list with room is all a map's load does, a hundred thousand times.
    if (!Sorted && Count < Capacity) {
      List[Count].Key = key;
      List[Count].Object = obj;
      return Count++;
    }
    int index = Add(key);
    PutObject(index, obj);
    return index;
  }
  void Delete(int index);
  bool Find(int32_t key, int& index) const;
  int32_t Get(int index) const { return List[index].Key; }
  int GetCount() const { return Count; }
  TObject* GetObject(int index) const { return List[index].Object; }
  void PutObject(int index, TObject* obj) { List[index].Object = obj; }
  bool GetSorted() const { return Sorted; }
  void SetSorted(bool value);
  void Sort();
  int GetCapacity() const { return Capacity; }
  // Room for n items at once, for a caller that knows how many will come (never fewer than Count).
  void SetCapacity(int32_t n);

  uint8_t Duplicates = dupIgnore;

private:
  struct TItem {
    int32_t Key;
    TObject* Object;
  };
  TItem* List = nullptr;
  int32_t Count = 0;
  int32_t Capacity = 0;
  bool Sorted = false;

  void InsertItem(int index, int32_t key);
  void Grow();
  void QuickSort(int l, int r);
  void ExchangeItems(int i, int j);
  [[noreturn]] void Error(const char* msg, int data);
};

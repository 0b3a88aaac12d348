// TObject: root of the class library's classes, with its own instance allocator so the
// memory monitor can tell object blocks from others by their call site.
#pragma once
#include <cstddef>

class TObject {
public:
  TObject() = default;
  virtual ~TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;

  static void* operator new(size_t size);
  static void operator delete(void* p) noexcept;
};

// The object-instance allocator. Its requests reach the memory manager through GetMem from
// inside the code range NewInstance..NewInstanceEnd, which is how the memory monitor knows them.
void* NewInstance(size_t size);
void FreeInstance(void* p) noexcept;
extern "C" void NewInstanceEnd();

// First unit of the monitor's test program: memory blocks and long strings.
#pragma once
#include <cstddef>

void* LeakBytes(size_t count);
char* LeakString(const char* text);
void* FreedBytes();
void ResizeTwice();
// A string grown through an inlined library call, never freed (its object neither).
void* LeakAppended(const char* text);

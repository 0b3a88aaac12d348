// What a sorted list does with an item it already holds; shared by the string and integer lists.
#pragma once
#include <cstdint>

enum TDuplicates : uint8_t { dupIgnore, dupAccept, dupError };

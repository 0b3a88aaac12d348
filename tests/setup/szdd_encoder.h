// A small SZDD (LZ-compressed file) encoder for test fixtures: a 4096-byte ring window
// initialised with blanks, literal and back-reference items in groups of eight behind a
// flag byte (bit set: literal), back-references of 3 to 18 bytes.
#pragma once
#include <string>

struct SzddStats {
  size_t Literals = 0;
  size_t References = 0;
};

// The SZDD image of Data; LastChar is the original name's last character (0 when unknown).
std::string SzddEncode(const std::string& Data, char LastChar = 0, SzddStats* Stats = nullptr);

#include "szdd_encoder.h"
#include <cstdint>
#include <vector>

namespace {
const size_t Window = 4096;
const size_t MinMatch = 3;
const size_t MaxMatch = 18;
const size_t StartPos = Window - 16;  // where the decoder writes its first byte
const int ChainDepth = 128;

uint32_t Hash3(const std::string& d, size_t i) {
  return (static_cast<uint8_t>(d[i]) << 10 ^ static_cast<uint8_t>(d[i + 1]) << 5 ^ static_cast<uint8_t>(d[i + 2])) &
         0x7FFF;
}
}  // namespace

std::string SzddEncode(const std::string& Data, char LastChar, SzddStats* Stats) {
  std::string out = "SZDD\x88\xF0\x27\x33";
  out += 'A';
  out += LastChar;
  uint32_t n = static_cast<uint32_t>(Data.size());
  for (int i = 0; i < 4; ++i) out += static_cast<char>(n >> (8 * i) & 0xFF);

  std::vector<long> head(0x8000, -1), prev(Data.size(), -1);
  auto insert = [&](size_t i) {
    if (i + MinMatch > Data.size()) return;
    uint32_t h = Hash3(Data, i);
    prev[i] = head[h];
    head[h] = static_cast<long>(i);
  };

  size_t flagPos = 0;
  int bit = 8;
  SzddStats stats;
  for (size_t i = 0; i < Data.size();) {
    if (bit == 8) {
      flagPos = out.size();
      out += '\0';
      bit = 0;
    }
    // Longest earlier occurrence still inside the window (the decoder's ring holds input
    // position j at (StartPos + j) mod 4096 until it is overwritten 4096 bytes later).
    size_t bestLen = 0, bestJ = 0;
    if (i + MinMatch <= Data.size()) {
      int depth = 0;
      for (long j = head[Hash3(Data, i)]; j >= 0 && depth < ChainDepth; j = prev[j], ++depth) {
        if (i - j > Window - MaxMatch) break;
        size_t len = 0;
        while (len < MaxMatch && i + len < Data.size() && Data[j + len] == Data[i + len]) ++len;
        if (len > bestLen) {
          bestLen = len;
          bestJ = static_cast<size_t>(j);
          if (len == MaxMatch) break;
        }
      }
    }
    if (bestLen >= MinMatch) {
      size_t pos = (StartPos + bestJ) % Window;
      out += static_cast<char>(pos & 0xFF);
      out += static_cast<char>((pos >> 4 & 0xF0) | (bestLen - MinMatch));
      for (size_t k = 0; k < bestLen; ++k) insert(i + k);
      i += bestLen;
      ++stats.References;
    } else {
      out[flagPos] = static_cast<char>(out[flagPos] | 1 << bit);
      out += Data[i];
      insert(i);
      ++i;
      ++stats.Literals;
    }
    ++bit;
  }
  if (Stats) *Stats = stats;
  return out;
}

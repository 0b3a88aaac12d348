// Fixtures the apply tests make for themselves: JPEG files through libjpeg's compressor,
// bitmap files of several depths, scratch folders, and small file helpers.
#pragma once
#include <windows.h>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Colour of pixel (x, y), counted from the top left.
using PixelFn = std::function<COLORREF(int x, int y)>;

void WriteJpeg(const std::string& path, int width, int height, const PixelFn& pixel, int quality = 100,
               bool grayscale = false);
std::vector<uint8_t> JpegBytes(int width, int height, const PixelFn& pixel, int quality = 100);

// A Windows bitmap file of 1, 4, 8 (palette = the colours used), 24 or 32 bits, bottom-up
// unless topDown.
std::vector<uint8_t> BitmapBytes(int width, int height, int bpp, const PixelFn& pixel, bool topDown = false);

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const void* data, size_t size);
inline void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& data) {
  WriteFileBytes(path, data.data(), data.size());
}
inline void WriteFileBytes(const std::string& path, const std::string& data) {
  WriteFileBytes(path, data.data(), data.size());
}
bool FileExists(const std::string& path);

// A fresh empty folder under the prefix's temporary folder, removed with its files at the end.
class ScratchDir {
public:
  explicit ScratchDir(const std::string& name);
  ~ScratchDir();
  const std::string& Path() const { return path_; }  // ends in "\"
  std::string operator/(const std::string& name) const { return path_ + name; }

private:
  std::string path_;
};
void RemoveTree(const std::string& dir);

// Close to a colour: every channel within tolerance (JPEG is lossy).
bool Near(COLORREF a, COLORREF b, int tolerance = 12);

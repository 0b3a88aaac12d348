// Pictures the tests make for themselves: JPEG files through libjpeg's compressor and bitmap
// files of several depths.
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

// Close to a colour: every channel within tolerance (JPEG is lossy).
bool Near(COLORREF a, COLORREF b, int tolerance = 12);

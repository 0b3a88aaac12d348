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
bool PathExists(const std::string& path);
// A path of the build machine (from the build files) as the Windows side names it.
std::string HostPath(const std::string& unixPath);
// Copies a file, replacing the target; false when that fails.
bool CopyOver(const std::string& from, const std::string& to);
// Lines of the log the stand-in saver writes beside itself.
std::vector<std::string> SaverLog(const std::string& saverFile);
// Waits (up to a minute) until pred holds; a guard against hanging, not a measurement.
bool WaitFor(const std::function<bool()>& pred);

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

// Removes the settings keys of the program's ten lists (and no other list keys: other tests
// keep keys of their own beside them).
void DeleteProgramListKeys();

// A registry string under HKEY_CURRENT_USER ("" names the key's default value); "<missing>"
// when absent.
std::string UserValue(const std::string& key, const std::string& name);
void SetUserValue(const std::string& key, const std::string& name, const std::string& value);

// Test helpers for files: scratch folders, whole-file reads and writes, and waiting.
#pragma once
#include <windows.h>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// What ReadFileBytes gives for a file it cannot open.
inline constexpr const char kMissing[] = "<missing>";

std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const void* data, size_t size);
inline void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& data) {
  WriteFileBytes(path, data.data(), data.size());
}
inline void WriteFileBytes(const std::string& path, const std::string& data) {
  WriteFileBytes(path, data.data(), data.size());
}
// The text as an editor saves it in UTF-16, little-endian unless bigEndian, with or without
// its byte-order mark (ASCII text only: each character becomes one unit).
inline std::string Utf16(const std::string& text, bool mark, bool bigEndian = false) {
  std::string out = mark ? (bigEndian ? "\xFE\xFF" : "\xFF\xFE") : "";
  for (char c : text) {
    if (bigEndian) out += '\0';
    out += c;
    if (!bigEndian) out += '\0';
  }
  return out;
}
bool PathExists(const std::string& path);
// The number of files (not folders) in dir, which ends in "\".
int CountFiles(const std::string& dir);
// A path of the build machine (from the build files) as the Windows side names it.
std::string HostPath(const std::string& unixPath);
// Copies a file, replacing the target; false when that fails.
bool CopyOver(const std::string& from, const std::string& to);
// Lines of the log the stand-in saver writes beside itself.
std::vector<std::string> SaverLog(const std::string& saverFile);
// Waits (up to a minute) until pred holds; a guard against hanging, not a measurement.
bool WaitFor(const std::function<bool()>& pred);

// A fresh empty folder "<temp>\pavora-tests\<name>\" in the prefix, removed with its files at
// the end. Its path always ends in "\".
class ScratchDir {
public:
  explicit ScratchDir(const std::string& name);
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + name; }

private:
  std::string path_;
};
// Removes dir (with or without its trailing "\") and everything in it.
void RemoveTree(const std::string& dir);

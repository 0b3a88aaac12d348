/*
 * Reads, writes, copies, counts and deletes files through the C runtime and the ANSI Win32 calls.
 * ScratchDir runs RemoveTree at both ends of its life, and SaverLog builds on ReadFileBytes,
 * telling an unopenable log by its kMissing text.
 */
#include "testfiles.h"
#include <cstdio>
#include <stdexcept>

std::string ReadFileBytes(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return kMissing;
  std::string s;
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0) s.append(buf, n);
  std::fclose(f);
  return s;
}

void WriteFileBytes(const std::string& path, const void* data, size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write fixture " + path);
  std::fwrite(data, 1, size, f);
  std::fclose(f);
}

bool PathExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void RemoveTree(const std::string& dir) {
  std::string base = dir;
  if (!base.empty() && base.back() != '\\') base += '\\';
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA((base + "*").c_str(), &fd);
  if (h != INVALID_HANDLE_VALUE) {
    do {
      std::string name = fd.cFileName;
      // Skipping the folder itself and its parent keeps the recursion inside dir.
      if (name == "." || name == "..") continue;
      std::string full = base + name;
      // DeleteFileA refuses a read-only file, so the attributes are reset first.
      SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
      if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        RemoveTree(full);
      else
        DeleteFileA(full.c_str());
    } while (FindNextFileA(h, &fd));
    FindClose(h);
  }
  RemoveDirectoryA(base.c_str());
}

ScratchDir::ScratchDir(const std::string& name) {
  char tmp[MAX_PATH];
  GetTempPathA(MAX_PATH, tmp);
  path_ = std::string(tmp) + "pavora-tests\\";
  // CreateDirectoryA makes one level at a time, so the shared parent comes first; if it already
  // exists the call merely fails.
  CreateDirectoryA(path_.c_str(), nullptr);
  path_ += name + "\\";
  // Clears what an interrupted run may have left under the same name.
  RemoveTree(path_);
  CreateDirectoryA(path_.c_str(), nullptr);
}

ScratchDir::~ScratchDir() { RemoveTree(path_); }

std::string HostPath(const std::string& unixPath) {
  std::string p = "Z:" + unixPath;
  for (char& c : p)
    if (c == '/') c = '\\';
  return p;
}

bool CopyOver(const std::string& from, const std::string& to) {
  // CopyFileA cannot replace a read-only or hidden target.
  SetFileAttributesA(to.c_str(), FILE_ATTRIBUTE_NORMAL);
  return CopyFileA(from.c_str(), to.c_str(), FALSE) != 0;
}

std::vector<std::string> SaverLog(const std::string& saverFile) {
  std::string base = saverFile.substr(0, saverFile.rfind('.'));
  std::string text = ReadFileBytes(base + ".log");
  std::vector<std::string> lines;
  if (text == kMissing) return lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    // Steps over the two-byte line end: "a\r\nb\r\n" gives "a" and "b", with no empty line after
    // the last break.
    start = end + 2;
  }
  return lines;
}

bool WaitFor(const std::function<bool()>& pred) {
  // 3000 rounds of 20 ms make the minute; the call after the loop still counts a condition met
  // during the last sleep.
  for (int i = 0; i < 3000; ++i) {
    if (pred()) return true;
    Sleep(20);
  }
  return pred();
}


int CountFiles(const std::string& dir) {
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA((dir + "*").c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return 0;
  int n = 0;
  do {
    if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) ++n;
  } while (FindNextFileA(h, &fd));
  FindClose(h);
  return n;
}

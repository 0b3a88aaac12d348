// TTreeScanner over a made tree of 20,000 files in 2,000 folders (40 folders of 49 subfolders
// each, under one root; ten files in each folder, eight of them ".wav"), against bare
// FindFirstFile walks of the same tree:
// - "same enumerations": per folder one listing for the subfolders and one per pattern, as the
//   scanner makes them, without sorting, events or the message queue;
// - "one listing": a single "*.*" listing per folder, the least a walk can do.
// Each walk runs seven times, alternating; the best time of each counts.
#include <windows.h>
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>
#include "forms.h"
#include "treescan.h"

namespace {

double Now() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return double(t.QuadPart) / double(frequency.QuadPart);
}

constexpr int kTop = 40, kSub = 49, kFiles = 10, kMatching = 8;

void WriteSmallFile(const std::string& path) {
  HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return;
  DWORD n;
  WriteFile(h, path.data(), static_cast<DWORD>(path.size()), &n, nullptr);
  CloseHandle(h);
}

void FillFolder(const std::string& dir) {
  CreateDirectoryA(dir.c_str(), nullptr);
  for (int i = 0; i < kFiles; ++i)
    WriteSmallFile(dir + "\\file" + std::to_string(kFiles - i) + (i < kMatching ? ".wav" : ".txt"));
}

// Made once; a later run finds it by the marker written last.
std::string MakeTree() {
  char tmp[MAX_PATH];
  GetTempPathA(MAX_PATH, tmp);
  std::string root = std::string(tmp) + "pavora-treescan-bench";
  std::string marker = root + "\\complete.marker";
  if (GetFileAttributesA(marker.c_str()) != INVALID_FILE_ATTRIBUTES) return root + "\\";
  std::printf("making the tree in %s ...\n", root.c_str());
  CreateDirectoryA(root.c_str(), nullptr);
  for (int t = 0; t < kTop; ++t) {
    std::string top = root + "\\Top" + std::to_string(t);
    FillFolder(top);
    for (int s = 0; s < kSub; ++s) FillFolder(top + "\\Sub" + std::to_string(s));
  }
  WriteSmallFile(marker);
  return root + "\\";
}

struct Count {
  long folders = 0, files = 0;
};

// A listing of pattern in dir: every entry handed to each.
template <class F>
void List(const std::string& dir, const char* pattern, F each) {
  WIN32_FIND_DATAA d;
  HANDLE h = FindFirstFileA((dir + pattern).c_str(), &d);
  if (h == INVALID_HANDLE_VALUE) return;
  do each(d);
  while (FindNextFileA(h, &d));
  FindClose(h);
}

bool IsDots(const char* n) { return n[0] == '.' && (!n[1] || (n[1] == '.' && !n[2])); }
bool IsFolder(const WIN32_FIND_DATAA& d) { return (d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && !IsDots(d.cFileName); }

void SameEnumerations(const std::string& dir, const std::vector<std::string>& masks, Count& c) {
  ++c.folders;
  std::vector<std::string> subs;
  List(dir, "*.*", [&](const WIN32_FIND_DATAA& d) {
    if (IsFolder(d) && !(d.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)))
      subs.push_back(dir + d.cFileName + "\\");
  });
  for (const std::string& m : masks)
    List(dir, m.c_str(), [&](const WIN32_FIND_DATAA& d) {
      if (!(d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) ++c.files;
    });
  for (const std::string& s : subs) SameEnumerations(s, masks, c);
}

void OneListing(const std::string& dir, Count& c) {
  ++c.folders;
  std::vector<std::string> subs;
  List(dir, "*.*", [&](const WIN32_FIND_DATAA& d) {
    if (IsFolder(d)) subs.push_back(dir + d.cFileName + "\\");
    else if (!(d.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) ++c.files;
  });
  for (const std::string& s : subs) OneListing(s, c);
}

void Compare(const std::string& root, const std::string& mask, const std::vector<std::string>& masks) {
  double best[3] = {1e9, 1e9, 1e9};
  Count last[3];
  for (int round = 0; round < 7; ++round) {
    Count c0;
    TTreeScanner scanner;
    scanner.InitialDirectory = root;
    scanner.FileMask = mask;
    scanner.OnDirectoryFound = [&](TObject*) { ++c0.folders; };
    scanner.OnFileFound = [&](TObject*) { ++c0.files; };
    double t0 = Now();
    scanner.Execute();
    double t1 = Now();
    Count c1;
    SameEnumerations(root, masks, c1);
    double t2 = Now();
    Count c2;
    OneListing(root, c2);
    double t3 = Now();
    best[0] = std::min(best[0], t1 - t0);
    best[1] = std::min(best[1], t2 - t1);
    best[2] = std::min(best[2], t3 - t2);
    last[0] = c0, last[1] = c1, last[2] = c2;
  }
  std::printf("mask \"%s\"\n", mask.c_str());
  std::printf("  TTreeScanner       %8.1f ms  %5ld folders %6ld files reported (queue run once per folder)\n",
              best[0] * 1e3, last[0].folders, last[0].files);
  std::printf("  same enumerations  %8.1f ms  %5ld folders %6ld files matched   ratio %.2f\n", best[1] * 1e3,
              last[1].folders, last[1].files, best[0] / best[1]);
  std::printf("  one listing        %8.1f ms  %5ld folders %6ld entries listed  ratio %.2f\n", best[2] * 1e3,
              last[2].folders, last[2].files, best[0] / best[2]);
}

}  // namespace

int main() {
  Application->Initialize();
  std::string root = MakeTree();
  Count warm;
  OneListing(root, warm);  // the host's caches warm for every walk alike
  Compare(root, "*.WAV", {"*.WAV"});
  Compare(root, "*.WAV;*.TXT", {"*.WAV", "*.TXT"});
  return 0;
}

// Two benchmarks of the setup engine, each against the plain way of doing the same work in the
// same run, as medians of several runs:
// - reading a description of 10,000 FILES entries against reading the lines of the same file;
// - installing 1,000 files of mixed sizes (half SZDD-compressed) against a bare loop doing the
//   same two expansions through the LZ library (source to a temporary copy, copy to the
//   destination, delete the copy) and against one expansion straight to the destination; then
//   the same over the existing files (the overwrite decision's path).
#include <windows.h>
#include <lzexpand.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlwapi.h>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>
#include "benchclock.h"
#include "app_com.h"
#include "install_engine.h"
#include "sys_folders.h"
#include "szdd_encoder.h"

namespace {

using benchclock::Median;
using benchclock::Now;

// An odd number leaves one middle value for the median.
const int Runs = 9;
const int ReadEntries = 10000;
const int FileCount = 1000;

// Makes n bytes that depend only on the seed, so each run of the program measures the same data.
// Words give the compressor repeats, single bytes give it noise.
std::string Content(size_t n, unsigned seed) {
  std::string s;
  s.reserve(n);
  unsigned x = seed * 2654435761u + 1;
  const char* words[] = {"desktop ", "wallpaper ", "cursor ", "sound ", "logo ", "saver "};
  while (s.size() < n) {
    x = x * 1664525 + 1013904223;
    // The top four bits decide: 9 of 16 values add a word, the rest one byte. High bits are used
    // because the low bits of such a generator repeat after short periods.
    if ((x >> 28) < 9) s += words[(x >> 16) % 6];
    else s += static_cast<char>(x >> 20);
  }
  // The last word may run past n, so the excess is cut off.
  s.resize(n);
  return s;
}

// Gives file i a repeatable size. Of every 200 files 120 are small, 60 medium, 19 large and one is
// over 1 MB; 1,000 files thus have 600, 300, 95 and 5. The five largest have odd numbers (199, 399
// and so on), so they are among the files stored plain.
size_t SizeOf(int i) {
  unsigned x = static_cast<unsigned>(i) * 2246822519u + 3266489917u;
  x ^= x >> 15;
  int band = i % 200;
  if (band < 120) return 100 + x % 4000;      // small
  if (band < 180) return 4096 + x % 60000;    // medium
  if (band < 199) return 65536 + x % 450000;  // large
  return 1048576 + x % 1048576;               // a few of 1 to 2 MB
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD n = 0;
  WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr);
  CloseHandle(h);
}

double Time(const std::function<void()>& work) {
  double t0 = Now();
  work();
  return Now() - t0;
}

void RemoveTree(const std::string& path) {
  // SHFileOperationA takes a list of names that ends with an empty one, so the path needs a second
  // zero after it.
  std::string from = path + std::string(2, '\0');
  SHFILEOPSTRUCTA op = {};
  op.wFunc = FO_DELETE;
  op.pFrom = from.c_str();
  // Without these flags a question or an error box would halt the run; main also calls this for a
  // folder that may not exist.
  op.fFlags = FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;
  SHFileOperationA(&op);
}

// The plain way of reading the file's lines: the whole file, split at its line ends.
size_t ReadLines(const std::string& path) {
  HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  std::string text(GetFileSize(h, nullptr), '\0');
  DWORD n = 0;
  ReadFile(h, text.data(), static_cast<DWORD>(text.size()), &n, nullptr);
  CloseHandle(h);
  std::vector<std::string> lines;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    // The line is cut before its LF, and before a CR in front of that. For "a\r\nb" the LF is at 2
    // and the CR at 1, so the first line has length 1 and the next starts at 3. The test end >
    // start keeps an empty line from looking at the byte before its own start, which does not
    // exist at the beginning of the text.
    lines.emplace_back(text, start, end - start - (end > start && text[end - 1] == '\r'));
    start = end + 1;
  }
  return lines.size();
}

// One expansion through the LZ library, as bare as it goes.
void Expand(const std::string& source, const std::string& dest) {
  HANDLE src = CreateFileA(source.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  HANDLE dst = CreateFileA(dest.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  // The LZ functions take file handles as int; Windows handle values fit in 32 bits.
  HFILE plain = static_cast<HFILE>(reinterpret_cast<INT_PTR>(src));
  // Returns the same handle for a file that is not compressed, a new LZ handle for a compressed
  // one, and a negative number on error. LZCopy accepts either kind of handle, so the second pass
  // of the bare loop can use this function for plain copies.
  INT lz = LZInit(plain);
  if (lz < 0 || LZCopy(lz, static_cast<HFILE>(reinterpret_cast<INT_PTR>(dst))) < 0)
    std::printf("expansion failed: %s\n", source.c_str());
  // LZClose also closes the file beneath the LZ handle, so the source is closed by one branch or
  // the other, never by both.
  if (lz >= 0 && lz != plain) LZClose(lz);
  else CloseHandle(src);
  CloseHandle(dst);
}

std::string General(const std::string& title) {
  return "[GENERAL]\r\nTitle=" + title + "\r\nExecutable=file0000.dat\r\nReadMe=\r\nLicense=\r\n"
         "Directory=%PROGRAMFILES\r\nNewDirectory=Bench\r\nStartMenu=%PROGRAMDIR\r\nNewMenu=Bench\r\n"
         "TotalSize=1\r\nRoute=5\r\nRun=\r\nRun Description=\r\n";
}

void ReadBenchmark(const std::string& root) {
  std::string files = "[FILES]\r\n";
  char line[128];
  for (int i = 0; i < ReadEntries; ++i) {
    // %% prints one percent sign. The first line reads
    // 1=bench_00000.da_,file00000.dat,1000,%APPPATH\Data\Part0: entries count from 1, file names
    // from 0.
    std::snprintf(line, sizeof line, "%d=bench_%05d.da_,file%05d.dat,%d,%%APPPATH\\Data\\Part%d\r\n", i + 1, i, i,
                  1000 + i, i % 10);
    files += line;
  }
  const std::string text = General("Pavora Bench") + files +
                           "[ICONS]\r\n1=Bench,%SMICON,%APPPATH\\Data\\file00000.dat\r\n"
                           "[DIRECTORIES]\r\n1=%APPPATH\\Data\r\n2=%SMICON\r\n";
  // A fresh file for every run: the profile reader keeps the files it has read.
  std::vector<double> engine, lines;
  // Both are set anew in every run; the last values are printed, so the output shows that both
  // sides went through the whole file.
  size_t entries = 0, count = 0;
  for (int run = 0; run < Runs; ++run) {
    std::string path = root + "\\Read" + std::to_string(run) + ".INI";
    WriteBytes(path, text);
    ReadLines(path);  // both read a file the system has in memory
    // The object is a temporary, so the time includes destroying it as well as reading.
    auto read = [&] { entries = TSetupInformation(path).Files.size(); };
    auto plain = [&] { count = ReadLines(path); };
    // Taking turns at going first spreads any advantage of the second place over both sides.
    if (run % 2) {
      engine.push_back(Time(read));
      lines.push_back(Time(plain));
    } else {
      lines.push_back(Time(plain));
      engine.push_back(Time(read));
    }
  }
  std::printf("Reading a description of %zu FILES entries (%zu lines, %.0f KB), median of %d runs:\n", entries,
              count, text.size() / 1024.0, Runs);
  std::printf("  TSetupInformation:        %8.1f ms\n", Median(engine) * 1000);
  std::printf("  reading the file's lines: %8.1f ms\n", Median(lines) * 1000);
  std::printf("  ratio: %.2f (aim: within 3)\n\n", Median(engine) / Median(lines));
}

// Writes the sources and the description once, then times the engine and both bare loops in new
// folders for each run, and the engine and the two-expansion loop once more over their own
// results. The sources lie in the application's folder, outside root, so they need their own
// removal at the end.
void InstallBenchmark(const std::string& root) {
  const std::string appDir = GetApplicationDir();
  std::vector<std::string> names;
  unsigned long long installedBytes = 0, sourceBytes = 0;
  std::string files = "[FILES]\r\n";
  for (int i = 0; i < FileCount; ++i) {
    // Even numbers are compressed, which makes the FileCount / 2 in the printed summary right.
    bool compressed = i % 2 == 0;
    char name[32];
    std::snprintf(name, sizeof name, "bench_%04d.%s", i, compressed ? "da_" : "dat");
    std::string data = Content(SizeOf(i), static_cast<unsigned>(i));
    // The letter is the one that the name's underscore replaces: .da_ stands for .dat.
    std::string bytes = compressed ? SzddEncode(data, 't') : data;
    WriteBytes(appDir + name, bytes);
    names.push_back(name);
    installedBytes += data.size();
    sourceBytes += bytes.size();
    char line[96];
    // The size given is that of the expanded data, not of the compressed source.
    std::snprintf(line, sizeof line, "%d=%s,file%04d.dat,%u,%%APPPATH\\Data\r\n", i + 1, name, i,
                  static_cast<unsigned>(data.size()));
    files += line;
  }
  const std::string ini = root + "\\Setup.INI";
  WriteBytes(ini, General("Pavora Bench") + files + "[ICONS]\r\n1=Bench,%SMICON,%APPPATH\\Data\\file0000.dat\r\n" +
                      "[DIRECTORIES]\r\n1=%APPPATH\\Data\r\n2=%SMICON\r\n");
  // Read once, outside the timing. Each installation holds a pointer to it, so it must outlive all
  // the runs.
  TSetupInformation info(ini);
  const std::string temp = GetTempDir() + "\\pavora_bench_copy";
  // CreateDirectoryA makes one level at a time, so the parent comes first.
  CreateDirectoryA(GetTempDir().c_str(), nullptr);
  CreateDirectoryA(temp.c_str(), nullptr);

  // A new installation object for each call, so nothing is carried over in it from the fresh
  // install to the one over existing files. The menu goes below root, and the callbacks do
  // nothing, so no display is timed.
  auto install = [&](const std::string& base) {
    TInstallation inst(&info);
    inst.Directory = base;
    inst.NewDirectory = "Bench";
    inst.StartMenu = root + "\\Menu";
    inst.NewMenu = "Bench";
    inst.Title = "Pavora Bench";
    inst.OnStatus = [](const std::string&) {};
    inst.OnStep = [] {};
    inst.OnFileCopy = [](const std::string&) {};
    inst.Install();
  };
  // Writes under the source names, such as bench_0000.da_, although the contents are expanded;
  // only the work matters here. The temporary copy is deleted inside the loop, so that its cost is
  // part of the time.
  auto twoPass = [&](const std::string& dest) {
    for (size_t i = 0; i < names.size(); ++i) {
      std::string copy = temp + "\\" + names[i];
      Expand(appDir + names[i], copy);
      Expand(copy, dest + "\\" + names[i]);
      DeleteFileA(copy.c_str());
    }
  };
  auto onePass = [&](const std::string& dest) {
    for (size_t i = 0; i < names.size(); ++i) Expand(appDir + names[i], dest + "\\" + names[i]);
  };

  CreateDirectoryA((root + "\\Menu").c_str(), nullptr);
  std::vector<double> engine, two, one, engineOver, twoOver;
  for (int run = 0; run < Runs; ++run) {
    // Folders of its own for each run and each side: otherwise the first pass of a later run would
    // meet existing files and measure the other case.
    std::string base = root + "\\Engine" + std::to_string(run);
    std::string bare2 = root + "\\Two" + std::to_string(run), bare1 = root + "\\One" + std::to_string(run);
    CreateDirectoryA(base.c_str(), nullptr);
    CreateDirectoryA(bare2.c_str(), nullptr);
    CreateDirectoryA(bare1.c_str(), nullptr);
    // Alternate the order, so that neither side always meets the system's caches first.
    if (run % 2) {
      engine.push_back(Time([&] { install(base); }));
      two.push_back(Time([&] { twoPass(bare2); }));
      one.push_back(Time([&] { onePass(bare1); }));
      // The passes over existing files must follow the first passes on the same folders, in this
      // branch and in the other.
      engineOver.push_back(Time([&] { install(base); }));
      twoOver.push_back(Time([&] { twoPass(bare2); }));
    } else {
      one.push_back(Time([&] { onePass(bare1); }));
      two.push_back(Time([&] { twoPass(bare2); }));
      engine.push_back(Time([&] { install(base); }));
      twoOver.push_back(Time([&] { twoPass(bare2); }));
      engineOver.push_back(Time([&] { install(base); }));
    }
    RemoveTree(base);
    RemoveTree(bare2);
    RemoveTree(bare1);
  }
  // Other work on the machine comes and goes: each run's ratio is taken, then their median.
  std::vector<double> freshTwo, freshOne, over;
  for (int run = 0; run < Runs; ++run) {
    // A slow spell that doubles both times of a run leaves its ratio unchanged. The printed ratio
    // may therefore differ a little from the quotient of the two printed medians.
    freshTwo.push_back(engine[run] / two[run]);
    freshOne.push_back(engine[run] / one[run]);
    over.push_back(engineOver[run] / twoOver[run]);
  }
  std::printf("Installing %d files (%d compressed), %.1f MB from %.1f MB of sources, median of %d runs:\n", FileCount,
              FileCount / 2, installedBytes / 1048576.0, sourceBytes / 1048576.0, Runs);
  std::printf("  engine (checks, folders, two expansions, dates, log):  %8.1f ms\n", Median(engine) * 1000);
  std::printf("  bare loop, two expansions and a delete per file:        %8.1f ms\n", Median(two) * 1000);
  std::printf("  bare loop, one expansion per file:                      %8.1f ms\n", Median(one) * 1000);
  std::printf("  ratio engine / two expansions: %.2f (aim: within 1.1)\n", Median(freshTwo));
  std::printf("  ratio engine / one expansion:  %.2f\n", Median(freshOne));
  std::printf("Over the existing files (every file's dates compared, none asked):\n");
  std::printf("  engine:                         %8.1f ms\n", Median(engineOver) * 1000);
  std::printf("  bare loop, two expansions:      %8.1f ms\n", Median(twoOver) * 1000);
  std::printf("  ratio engine / two expansions: %.2f\n", Median(over));

  for (const auto& n : names) DeleteFileA((appDir + n).c_str());
  RemoveTree(temp);
  // These keys lie outside the folders removed here. Their names come from the Executable entry
  // and the title used above, so a change there has to be repeated here.
  SHDeleteKeyA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\file0000.dat");
  SHDeleteKeyA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Pavora Bench");
}

}  // namespace

// Arguments: "read" or "install" runs that benchmark only.
int main(int argc, char** argv) {
  // Any other argument, or none, runs both.
  const std::string only = argc > 1 ? argv[1] : "";
  CoInitialize(nullptr);
  char tmp[MAX_PATH];
  GetTempPathA(MAX_PATH, tmp);
  const std::string root = std::string(tmp) + "pavora_setup_bench";
  // Clears what an interrupted run may have left, so both benchmarks start with an empty folder.
  RemoveTree(root);
  CreateDirectoryA(root.c_str(), nullptr);
  int result = 0;
  try {
    if (only != "install") ReadBenchmark(root);
    if (only != "read") InstallBenchmark(root);
  } catch (const std::exception& e) {
    std::printf("Benchmark failed: %s\n", e.what());
    // The error becomes the exit code instead of ending the program here, so root is still
    // removed.
    result = 1;
  }
  RemoveTree(root);
  CoUninitialize();
  return result;
}

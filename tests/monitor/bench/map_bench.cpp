// Times loading a made map file against reading its lines the plain way (one reused string per
// line, through an 8192-byte buffer) and prints the ratio (aim: within 2). The map lies beside
// this program and holds 100,000 line entries, then about 10 MB of them.
#include <windows.h>
#include <cstdio>
#include <cstring>
#include <string>
#include "benchclock.h"
#include "peeko.h"

namespace {
using benchclock::Now;

// The code section of this program: the made map's entries lie inside it, as a real map's do.
bool CodeSection(uint32_t& start, uint32_t& size) {
  auto* base = reinterpret_cast<const BYTE*>(GetModuleHandleA(nullptr));
  auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
  auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
  const IMAGE_SECTION_HEADER* s = IMAGE_FIRST_SECTION(nt);
  for (WORD i = 0; i < nt->FileHeader.NumberOfSections; ++i, ++s)
    if (std::string(reinterpret_cast<const char*>(s->Name), 5) == ".text") {
      start = reinterpret_cast<uint32_t>(base) + s->VirtualAddress;
      size = s->Misc.VirtualSize;
      return true;
    }
  return false;
}

// A map in the linker's layout: units of 1000 entries each, four entries to a line; every fifth
// unit has a name too long to be kept inside its string.
std::string MadeMap(int entries) {
  uint32_t start, size;
  if (!CodeSection(start, size)) return std::string();
  uint32_t marker = reinterpret_cast<uint32_t>(&TextStart) - start;
  uint32_t step = size / static_cast<uint32_t>(entries + 1);
  if (step == 0) step = 1;
  std::string t;
  char buf[128];
  std::snprintf(buf, sizeof buf, "\r\n Start         Length     Name                   Class\r\n"
                " 0001:00000000 %08XH .text                   CODE\r\n", size);
  t += buf;
  std::snprintf(buf, sizeof buf, "\r\n  Address         Publics by Value\r\n\r\n 0001:%08X       TextStart\r\n\r\n",
                marker);
  t += buf;
  uint32_t offset = step;
  for (int unit = 0, done = 0; done < entries; ++unit) {
    std::snprintf(buf, sizeof buf, unit % 5 == 4 ? "mainwindow_commands%03d" : "unit%03d", unit);
    std::string name = buf;
    t += "\r\nLine numbers for " + name + "(C:\\src\\" + name + ".cpp) segment .text\r\n\r\n";
    for (int k = 0; k < 1000 && done < entries; ++k, ++done, offset += step) {
      std::snprintf(buf, sizeof buf, "%6d 0001:%08X", 10 + k * 3, offset);
      t += buf;
      if (k % 4 == 3 || k == 999 || done + 1 == entries) t += "\r\n";
    }
  }
  return t;
}

std::string Beside(const char* name) {
  char exe[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, exe, MAX_PATH);
  std::string path(exe, n);
  return path.substr(0, path.find_last_of('\\') + 1) + name;
}

bool WriteFileText(const std::string& path, const std::string& text) {
  HANDLE f = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f == INVALID_HANDLE_VALUE) return false;
  DWORD written = 0;
  bool ok = WriteFile(f, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) && written == text.size();
  return CloseHandle(f) && ok;
}

// The plain way: every line read into one reused string through an 8192-byte buffer.
size_t ReadLines(const std::string& path) {
  HANDLE f = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  if (f == INVALID_HANDLE_VALUE) return 0;
  char buffer[8192];
  std::string line;
  size_t lines = 0, chars = 0;
  DWORD n;
  while (ReadFile(f, buffer, sizeof buffer, &n, nullptr) && n > 0) {
    for (const char* p = buffer; p < buffer + n;) {
      const char* lf = static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(buffer + n - p)));
      if (!lf) {
        line.append(p, static_cast<size_t>(buffer + n - p));
        break;
      }
      line.append(p, static_cast<size_t>(lf - p));
      if (!line.empty() && line.back() == '\r') line.pop_back();
      chars += line.size();
      ++lines;
      line.clear();
      p = lf + 1;
    }
  }
  CloseHandle(f);
  return lines + chars;
}

void FreeMaps() {
  FreeLineMap();
  delete Peeko::UnitMap;
  Peeko::UnitMap = nullptr;
}

bool Measure(int entries) {
  std::string path = Beside("made.map");
  std::string text = MadeMap(entries);
  if (text.empty() || !WriteFileText(path, text)) {
    std::printf("cannot make the map %s\n", path.c_str());
    return false;
  }
  Peeko::MapFileName = path;
  double read = 1e9, load = 1e9;
  size_t check = 0;
  for (int k = 0; k < 7; ++k) {
    double t0 = Now();
    check += ReadLines(path);
    double t1 = Now();
    std::string failure = ReadMapFile();
    double t2 = Now();
    if (!failure.empty() || Peeko::LineMap->GetCount() != entries) {
      std::printf("the made map did not load: %s\n", failure.c_str());
      FreeMaps();
      return false;
    }
    FreeMaps();
    if (t1 - t0 < read) read = t1 - t0;
    if (t2 - t1 < load) load = t2 - t1;
  }
  DeleteFileA(path.c_str());
  std::printf("%7d entries, %5.2f MB: read lines %7.2f ms, load %7.2f ms, ratio %.2f (check %u)\n", entries,
              static_cast<double>(text.size()) / 1e6, read * 1e3, load * 1e3, load / read,
              static_cast<unsigned>(check % 1000));
  return true;
}
}  // namespace

int main() {
  bool ok = Measure(100000);
  ok = Measure(480000) && ok;
  return ok ? 0 : 1;
}

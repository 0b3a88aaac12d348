// Finding, checking and reading the linker's detailed map file.
#include <windows.h>
#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <new>
#include <string_view>
#include "msgbox.h"
#include "peeko.h"
#include "peekomsgs.h"
#include "units.h"

extern "C" __attribute__((noinline, used)) void TextStart() { __asm__ volatile(""); }

namespace {
std::string FullPath(const std::string& path) {
  char buf[MAX_PATH * 2];
  char* part;
  DWORD n = GetFullPathNameA(path.c_str(), sizeof buf, buf, &part);
  return n > 0 && n < sizeof buf ? std::string(buf, n) : path;
}

// A path from a drive's root or a share's: nothing to make full.
bool IsFullPath(std::string_view path) {
  return (path.size() >= 3 && path[1] == ':' && path[2] == '\\' &&
          ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'))) ||
         path.substr(0, 2) == "\\\\";
}

// Columns count from 1; a field past the end of the line is cut short or empty.
std::string_view Columns(std::string_view s, size_t from, size_t count) {
  return from - 1 < s.size() ? s.substr(from - 1, count) : std::string_view();
}
bool Contains(std::string_view line, std::string_view text) { return line.find(text) != std::string_view::npos; }

// The value of each hexadecimal digit, and 0xFF for every other character.
constexpr auto HexDigitValues = [] {
  std::array<uint8_t, 256> t{};
  for (int c = 0; c < 256; ++c)
    t[c] = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : 0xFF;
  return t;
}();

// Leading blanks, then hexadecimal digits to the field's end (at most eight): a number; anything
// else is none.
inline __attribute__((always_inline)) bool ReadHex(std::string_view field, uint32_t& value) {
  if (field.size() == 8) {
    // The map's own form, eight digits: a loop of fixed length, which the compiler unrolls.
    uint32_t v = 0, seen = 0;
    for (size_t i = 0; i < 8; ++i) {
      uint32_t d = HexDigitValues[static_cast<unsigned char>(field[i])];
      seen |= d;
      v = v << 4 | (d & 15u);
    }
    if ((seen & 0xF0) == 0) {
      value = v;
      return true;
    }
  }
  size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  if (i == field.size() || field.size() - i > 8) return false;
  uint32_t v = 0;
  uint8_t seen = 0;  // collects the high bits of a character that is no digit
  for (; i < field.size(); ++i) {
    uint8_t d = HexDigitValues[static_cast<unsigned char>(field[i])];
    seen |= d;
    v = v * 16 + (d & 15u);
  }
  if (seen & 0xF0) return false;
  value = v;
  return true;
}
inline __attribute__((always_inline)) uint32_t HexOrZero(std::string_view field) {
  uint32_t v = 0;
  return ReadHex(field, v) ? v : 0;
}

// The first LF in [p, end), or none, looked for four bytes at a time: a map is one long run of
// short lines, and the C library's byte search made a tenth of its load.
const char* FindLineFeed(const char* p, const char* end) {
  for (; p < end && (reinterpret_cast<uintptr_t>(p) & 3) != 0; ++p)
    if (*p == '\n') return p;
  // A zero byte of x = word ^ 0x0A0A0A0A is where an LF is; two words a round.
  auto hasLineFeed = [](uint32_t word) {
    uint32_t x = word ^ 0x0A0A0A0Au;
    return ((x - 0x01010101u) & ~x & 0x80808080u) != 0;
  };
  for (; end - p >= 8; p += 8) {
    uint32_t w[2];
    std::memcpy(w, p, 8);
    if (hasLineFeed(w[0]) || hasLineFeed(w[1])) break;
  }
  for (; p < end; ++p)
    if (*p == '\n') return p;
  return nullptr;
}

// The whole map as one read-only view of the file, read line by line without a copy: a line
// ends at LF, a CR before it is dropped. Others may read the file meanwhile, not change it.
class TMapText {
public:
  explicit TMapText(const std::string& name) {
    File = CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                       FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
    if (File == INVALID_HANDLE_VALUE) RaiseInOutError(GetLastError());
    LARGE_INTEGER size;
    DWORD error = ERROR_SUCCESS;
    if (!GetFileSizeEx(File, &size))
      error = GetLastError();
    else if (size.QuadPart > 0x7FFFFFFF)
      error = ERROR_NOT_ENOUGH_MEMORY;
    else if (size.QuadPart > 0) {
      // A file mapping of an empty file cannot be made: such a map has no lines.
      Mapping = CreateFileMappingA(File, nullptr, PAGE_READONLY, 0, 0, nullptr);
      View = Mapping ? static_cast<const char*>(MapViewOfFile(Mapping, FILE_MAP_READ, 0, 0, 0)) : nullptr;
      if (!View) error = GetLastError();
      Size = static_cast<size_t>(size.QuadPart);
    }
    if (error != ERROR_SUCCESS) {
      Close();
      RaiseInOutError(error);
    }
  }
  ~TMapText() { Close(); }
  TMapText(const TMapText&) = delete;
  TMapText& operator=(const TMapText&) = delete;

  bool Eof() const { return Pos >= Size; }
  // Bytes not read yet.
  size_t Left() const { return Size - Pos; }
  std::string_view ReadLine() {
    const char* start = View + Pos;
    size_t left = Size - Pos;
    const char* lf = FindLineFeed(start, start + left);
    size_t length = lf ? static_cast<size_t>(lf - start) : left;
    Pos += lf ? length + 1 : length;
    if (length > 0 && start[length - 1] == '\r') --length;
    return std::string_view(start, length);
  }

private:
  void Close() {
    if (View) UnmapViewOfFile(View);
    if (Mapping) CloseHandle(Mapping);
    CloseHandle(File);
    View = nullptr;
    Mapping = nullptr;
  }
  HANDLE File = INVALID_HANDLE_VALUE;
  HANDLE Mapping = nullptr;
  const char* View = nullptr;
  size_t Size = 0, Pos = 0;
};

// The map's entries, in slabs taken from the memory manager (one for the whole map when its size
// is told beforehand, else 4095 at a time), with a list of returned entries; when the last entry
// goes, the slabs go back.
class TMapObjPool {
public:
  // Room for n more entries in one slab.
  void Reserve(size_t n) {
    if (Slabs && Slabs->Count - Used >= n) return;
    if (n > (SIZE_MAX - sizeof(TSlab)) / sizeof(TSlot)) throw std::bad_alloc();
    auto* slab = static_cast<TSlab*>(GetMem(sizeof(TSlab) + n * sizeof(TSlot)));
    slab->Next = Slabs;
    slab->Count = n;
    Slabs = slab;
    Used = 0;
  }
  void* Take() {
    void* p;
    if (Returned) {
      p = Returned;
      Returned = Returned->Next;
    } else {
      if (!Slabs || Used == Slabs->Count) Reserve(4095);
      p = &Slabs->Slots()[Used++];
    }
    ++Live;
    return p;
  }
  void Give(void* p) noexcept {
    auto* slot = static_cast<TSlot*>(p);
    slot->Next = Returned;
    Returned = slot;
    if (--Live > 0) return;
    TMemoryManager manager;
    GetMemoryManager(manager);
    while (Slabs) {
      TSlab* next = Slabs->Next;
      manager.FreeMem(Slabs);
      Slabs = next;
    }
    Returned = nullptr;
    Used = 0;
  }

private:
  union TSlot {
    TSlot* Next;
    alignas(TMapObj) unsigned char Bytes[sizeof(TMapObj)];
  };
  struct alignas(TSlot) TSlab {
    TSlab* Next;
    size_t Count;
    TSlot* Slots() { return reinterpret_cast<TSlot*>(this + 1); }
  };
  TSlab* Slabs = nullptr;
  TSlot* Returned = nullptr;
  size_t Used = 0, Live = 0;
};
TMapObjPool g_mapObjPool;

// The unit names the entries of the loaded map show: kept once per section, until FreeLineMap.
// A deque never moves its strings, so their texts stay where the entries point.
std::deque<std::string> g_unitNames;

// The image of the program that holds the marker routine: the end of its code must lie inside it.
bool EndsInsideImage(uint32_t codeBase, uint32_t codeLength) {
  HMODULE module = nullptr;
  if (!GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                          reinterpret_cast<LPCSTR>(&TextStart), &module))
    return false;
  auto* base = reinterpret_cast<const BYTE*>(module);
  auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + reinterpret_cast<const IMAGE_DOS_HEADER*>(base)->e_lfanew);
  uint64_t imageStart = reinterpret_cast<uintptr_t>(base);
  uint64_t end = static_cast<uint64_t>(codeBase) + codeLength;
  return end > imageStart && end <= imageStart + nt->OptionalHeader.SizeOfImage;
}
}  // namespace

// TMapObj is final: every request is for one entry.
void* TMapObj::operator new(size_t) { return g_mapObjPool.Take(); }
void TMapObj::operator delete(void* p) noexcept {
  if (p) g_mapObjPool.Give(p);
}

int32_t FileAgeBucket(const std::string& fileName) {
  int32_t age = -1;
  WIN32_FILE_ATTRIBUTE_DATA data;
  FILETIME local;
  WORD date, time;
  if (GetFileAttributesExA(fileName.c_str(), GetFileExInfoStandard, &data) &&
      !(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
      FileTimeToLocalFileTime(&data.ftLastWriteTime, &local) && FileTimeToDosDateTime(&local, &date, &time))
    age = static_cast<int32_t>((static_cast<uint32_t>(date) << 16) | time);
  return age / 200;
}

std::string FindMapFile() {
  using namespace Peeko;
  MapReady = false;
  char exe[MAX_PATH * 2];
  DWORD n = GetModuleFileNameA(nullptr, exe, sizeof exe);
  ModuleFileName = FullPath(std::string(exe, n < sizeof exe ? n : 0));
  if (!MapFileName.empty()) {
    MapFileName = ExtractFilePath(ModuleFileName) + ChangeFileExt(ExtractFileName(MapFileName), PeekoText::MapExtension);
    ModuleFileName = ChangeFileExt(MapFileName, PeekoText::LibraryExtension);
  } else {
    MapFileName = ChangeFileExt(ModuleFileName, PeekoText::MapExtension);
  }
  DWORD attr = GetFileAttributesA(MapFileName.c_str());
  if (attr == INVALID_FILE_ATTRIBUTES || (attr & FILE_ATTRIBUTE_DIRECTORY)) return PeekoText::MapNotDetailed;
  if (FileAgeBucket(MapFileName) != FileAgeBucket(ModuleFileName)) return PeekoText::MapOutOfDate;
  MapReady = true;
  ReportFileName = ChangeFileExt(MapFileName, PeekoText::ReportExtension);
  return std::string();
}

void LocateMapFile() {
  std::string message = FindMapFile();
  if (!message.empty()) FatalMapFileError(message);
}

std::string ReadMapFile() {
  using namespace Peeko;
  // The last line read, as far as a section header had been cut; a failure message shows it.
  std::string_view line;
  std::string failedLine;
  try {
    LineMap = new TIntegerList;
    UnitMap = new std::vector<std::string>;
    std::string mainUnit = ChangeFileExt(ExtractFileName(MapFileName), "");
    TMapText map(MapFileName);
    try {
      while (!map.Eof()) {
        line = map.ReadLine();
        if (Contains(line, PeekoText::MapSegmentMark)) break;
      }
      // A code length of 0 or one that is not a number can only be a damaged map.
      uint32_t codeLength = 0;
      bool lengthRead = ReadHex(Columns(line, 16, 8), codeLength) && codeLength != 0;
      HighAddress = codeLength;
      while (!map.Eof()) {
        line = map.ReadLine();
        if (Contains(line, PeekoText::MapPublicsMark)) break;
      }
      while (!map.Eof()) {
        line = map.ReadLine();
        if (Contains(line, PeekoText::MapMarkerName)) {
          CodeBase = reinterpret_cast<uint32_t>(&TextStart) - HexOrZero(Columns(line, 7, 8));
          break;
        }
      }
      bool first = true;
      while (!map.Eof()) {
        line = map.ReadLine();
        if (!Contains(line, PeekoText::MapSectionMark)) continue;
        line.remove_prefix(std::min<size_t>(17, line.size()));
        size_t open = line.find('(');
        std::string_view unitName = line.substr(0, open == std::string_view::npos ? 0 : open);
        line.remove_prefix(open == std::string_view::npos ? 0 : open + 1);
        std::string_view source = line.substr(0, line.find(')'));
        std::string entry;
        entry.reserve(unitName.size() + 1 + source.size());
        entry.append(unitName).append(1, '=').append(source);
        UnitMap->push_back(std::move(entry));
        if (!IncludeProject && CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, unitName.data(),
                                              static_cast<int>(unitName.size()), mainUnit.c_str(), -1) == CSTR_EQUAL)
          continue;
        g_unitNames.emplace_back(unitName);
        const char* unit = g_unitNames.back().c_str();
        // An entry takes 20 columns: room for every entry of the rest of the file, at once.
        int room = static_cast<int>(map.Left() / 20) + 1;
        if (LineMap->GetCapacity() - LineMap->GetCount() < room) {
          LineMap->SetCapacity(LineMap->GetCount() + room);
          g_mapObjPool.Reserve(static_cast<size_t>(room));
        }
        if (!map.Eof()) line = map.ReadLine();
        while (!map.Eof()) {
          line = map.ReadLine();
          if (line.empty()) break;
          for (size_t k = 0; k < 4; ++k) {
            int32_t number;
            if (!ReadDecimal(Columns(line, 20 * k + 2, 5), number) || number < 0) break;
            int32_t offset = static_cast<int32_t>(HexOrZero(Columns(line, 20 * k + 13, 8)));
            if (first) {
              LowAddress = static_cast<uint32_t>(offset) + CodeBase;
              LastLocation = offset;
              HighAddress += CodeBase;
              first = false;
            }
            // The line map is a TIntegerList itself: its own AddObject, without the indirect call.
            LineMap->TIntegerList::AddObject(offset, new TMapObj(unit, number));
          }
        }
        if (LineMap->GetCount() > 0)
          static_cast<TMapObj*>(LineMap->GetObject(LineMap->GetCount() - 1))->UnitName = PeekoText::IgnoreUnit;
      }
      LineMap->SetSorted(true);
      int at;
      if (!lengthRead || HighAddress == 0 || LowAddress == 0 || CodeBase == 0 || LineMap->Find(0, at) ||
          !EndsInsideImage(CodeBase, codeLength))
        return PeekoText::MapCorrupt;
    } catch (...) {
      LineMap->SetSorted(true);
      failedLine = line;  // the view ends with the buffer
      throw;
    }
  } catch (...) {
    return Format(PeekoText::MapCorruptAtLine, failedLine.c_str());
  }
  // Source paths are made full against the folder of the last unit's source file; a path that is
  // full already stays as it is (the map writer writes only such), and then nothing is asked of
  // the system.
  auto source = [](const std::string& entry) { return std::string_view(entry).substr(entry.find('=') + 1); };
  if (std::any_of(UnitMap->begin(), UnitMap->end(), [&](const std::string& e) {
        std::string_view s = source(e);
        return !s.empty() && !IsFullPath(s);
      })) {
    char saved[MAX_PATH * 2];
    DWORD n = GetCurrentDirectoryA(sizeof saved, saved);
    SetCurrentDirectoryA(ExtractFilePath(std::string(source(UnitMap->back()))).c_str());
    for (std::string& entry : *UnitMap) {
      std::string_view s = source(entry);
      if (!s.empty() && !IsFullPath(s)) entry = entry.substr(0, entry.size() - s.size()) + FullPath(std::string(s));
    }
    if (n > 0 && n < sizeof saved) SetCurrentDirectoryA(saved);
  }
  return std::string();
}

void LoadMapFile() {
  std::string message = ReadMapFile();
  if (!message.empty()) FatalMapCorrupt(message);
}

void FreeLineMap() {
  using namespace Peeko;
  if (!LineMap) return;
  for (int i = LineMap->GetCount() - 1; i >= 0; --i) {
    auto* obj = static_cast<TMapObj*>(LineMap->GetObject(i));
    obj->UnitName = "";
    delete obj;
    LineMap->Delete(i);
  }
  delete LineMap;
  LineMap = nullptr;
  g_unitNames.clear();
}

const TMapObj* LineOfOffset(int32_t offset) {
  using namespace Peeko;
  int index;
  if (!LineMap) return nullptr;
  LineMap->Find(offset, index);
  if (index < 1) return nullptr;
  auto* obj = static_cast<const TMapObj*>(LineMap->GetObject(index - 1));
  // An equal key is not "below": Find leaves Index on the first equal item only with
  // duplicates accepted, so step back over equal keys here.
  while (index >= 1 && LineMap->Get(index - 1) >= offset) {
    --index;
    if (index < 1) return nullptr;
    obj = static_cast<const TMapObj*>(LineMap->GetObject(index - 1));
  }
  if (std::strcmp(obj->UnitName, PeekoText::IgnoreUnit) == 0) return nullptr;
  return obj;
}

void FatalMapFileError(const std::string& message) {
  ShowMessageBox({nullptr, message, PeekoText::ErrorCaption, MB_OK | MB_ICONERROR | MB_TASKMODAL});
  Peeko::MapReady = false;
  // The program ends here; the units started so far end first, the monitor's included. The
  // monitor's start holds its lock once at this point: the end must find it free.
  LeaveCriticalSection(&Peeko::Lock);
  Halt(1);
}

void FatalMapCorrupt(const std::string& message) { FatalMapFileError(message); }

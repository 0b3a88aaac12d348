// Finding, checking and reading the linker's detailed map file.
#include <windows.h>
#include <cstring>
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

// Columns count from 1; a field past the end of the line is cut short or empty.
std::string Columns(const std::string& s, size_t from, size_t count) {
  return from - 1 < s.size() ? s.substr(from - 1, count) : std::string();
}
// Leading blanks, then digits to the field's end: a number; anything else is none.
bool ReadHex(const std::string& field, uint32_t& value) {
  size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  if (i == field.size() || field.size() - i > 8) return false;
  uint32_t v = 0;
  for (; i < field.size(); ++i) {
    char c = field[i];
    int d = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (d < 0) return false;
    v = v * 16 + static_cast<uint32_t>(d);
  }
  value = v;
  return true;
}
uint32_t HexOrZero(const std::string& field) {
  uint32_t v = 0;
  return ReadHex(field, v) ? v : 0;
}
bool ReadDecimal(const std::string& field, int32_t& value) {
  size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  bool negative = false;
  if (i < field.size() && (field[i] == '-' || field[i] == '+')) negative = field[i++] == '-';
  if (i == field.size()) return false;
  int64_t v = 0;
  for (; i < field.size(); ++i) {
    if (field[i] < '0' || field[i] > '9') return false;
    v = v * 10 + (field[i] - '0');
    if (v > INT32_MAX) return false;
  }
  value = static_cast<int32_t>(negative ? -v : v);
  return true;
}

// The map as text through an 8192-byte buffer; lines end at LF, a CR before it is dropped.
class TMapText {
public:
  explicit TMapText(const std::string& name) {
    Handle = CreateFileA(name.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
    if (Handle == INVALID_HANDLE_VALUE) throw Exception("cannot open the map file");
  }
  ~TMapText() { CloseHandle(Handle); }
  bool Eof() {
    if (Pos < Len) return false;
    Fill();
    return Len == 0;
  }
  std::string ReadLine() {
    std::string line;
    while (!Eof()) {
      char* start = Buffer + Pos;
      char* lf = static_cast<char*>(std::memchr(start, '\n', Len - Pos));
      if (lf) {
        line.append(start, lf);
        Pos = static_cast<size_t>(lf - Buffer) + 1;
        break;
      }
      line.append(start, Len - Pos);
      Pos = Len;
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    return line;
  }

private:
  void Fill() {
    DWORD n = 0;
    if (!ReadFile(Handle, Buffer, sizeof Buffer, &n, nullptr)) throw Exception("cannot read the map file");
    Pos = 0;
    Len = n;
  }
  HANDLE Handle;
  char Buffer[8192];
  size_t Pos = 0, Len = 0;
};
}  // namespace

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
    MapFileName = ExtractFilePath(ModuleFileName) + ChangeFileExt(ExtractFileName(MapFileName), ".map");
    ModuleFileName = ChangeFileExt(MapFileName, ".dll");
  } else {
    MapFileName = ChangeFileExt(ModuleFileName, ".map");
  }
  DWORD attr = GetFileAttributesA(MapFileName.c_str());
  if (attr == INVALID_FILE_ATTRIBUTES || (attr & FILE_ATTRIBUTE_DIRECTORY)) return PeekoText::MapNotDetailed;
  if (FileAgeBucket(MapFileName) != FileAgeBucket(ModuleFileName)) return PeekoText::MapOutOfDate;
  MapReady = true;
  ReportFileName = ChangeFileExt(MapFileName, ".pko");
  return std::string();
}

void LocateMapFile() {
  std::string message = FindMapFile();
  if (!message.empty()) FatalMapFileError(message);
}

std::string ReadMapFile() {
  using namespace Peeko;
  std::string line;
  std::string failure;
  try {
    LineMap = new TIntegerList;
    UnitMap = new std::vector<std::string>;
    std::string mainUnit = ChangeFileExt(ExtractFileName(MapFileName), "");
    {
      TMapText map(MapFileName);
      try {
        while (!map.Eof()) {
          line = map.ReadLine();
          if (line.find(".text") != std::string::npos) break;
        }
        HighAddress = HexOrZero(Columns(line, 16, 8));
        while (!map.Eof()) {
          line = map.ReadLine();
          if (line.find("Publics by Value") != std::string::npos) break;
        }
        while (!map.Eof()) {
          line = map.ReadLine();
          if (line.find("TextStart") != std::string::npos) {
            CodeBase = reinterpret_cast<uint32_t>(&TextStart) - HexOrZero(Columns(line, 7, 8));
            break;
          }
        }
        bool first = true;
        while (!map.Eof()) {
          line = map.ReadLine();
          if (line.find("Line numbers") == std::string::npos) continue;
          line.erase(0, 17);
          size_t open = line.find('(');
          std::string unitName = line.substr(0, open == std::string::npos ? 0 : open);
          line.erase(0, open == std::string::npos ? 0 : open + 1);
          size_t close = line.find(')');
          std::string source = line.substr(0, close == std::string::npos ? 0 : close);
          UnitMap->push_back(unitName + "=" + source);
          if (!IncludeProject && CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, unitName.c_str(), -1,
                                                mainUnit.c_str(), -1) == CSTR_EQUAL)
            continue;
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
              LineMap->AddObject(offset, new TMapObj(unitName, number));
            }
          }
          if (LineMap->GetCount() > 0)
            static_cast<TMapObj*>(LineMap->GetObject(LineMap->GetCount() - 1))->UnitName = PeekoText::IgnoreUnit;
        }
      } catch (...) {
        LineMap->SetSorted(true);
        throw;
      }
    }
    LineMap->SetSorted(true);
    int at;
    if (HighAddress == 0 || LowAddress == 0 || CodeBase == 0 || LineMap->Find(0, at))
      return PeekoText::MapCorrupt;
  } catch (...) {
    return Format(PeekoText::MapCorruptAtLine, line.c_str());
  }
  // Source paths are made full against the folder of the last unit's source file.
  if (!UnitMap->empty()) {
    char saved[MAX_PATH * 2];
    DWORD n = GetCurrentDirectoryA(sizeof saved, saved);
    const std::string& last = UnitMap->back();
    SetCurrentDirectoryA(ExtractFilePath(last.substr(last.find('=') + 1)).c_str());
    for (std::string& entry : *UnitMap) {
      size_t eq = entry.find('=');
      std::string source = entry.substr(eq + 1);
      if (!source.empty()) entry = entry.substr(0, eq + 1) + FullPath(source);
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
    obj->UnitName.clear();
    delete obj;
    LineMap->Delete(i);
  }
  delete LineMap;
  LineMap = nullptr;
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
  if (obj->UnitName == PeekoText::IgnoreUnit) return nullptr;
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

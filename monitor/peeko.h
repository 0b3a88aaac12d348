// The memory monitor (unit Peeko): records every block the program allocates while it is active,
// names each block's place of allocation by unit and line through the linker's map file, guards
// blocks against overruns, and reports the blocks never freed when the program ends.
#pragma once
#include <windows.h>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>
#include "intlist.h"
#include "memmgr.h"
#include "object.h"
#include "sysutils.h"

class EPeekoError : public Exception {
public:
  using Exception::Exception;
};
class EPeekoPointerError : public EPeekoError {
public:
  using EPeekoError::EPeekoError;
};
class EPeekoOutputError : public EPeekoError {
public:
  using EPeekoError::EPeekoError;
};

// One line-table entry of the map file. A map holds a hundred thousand and more, and each new
// page of them costs more than reading their lines: entries come from a pool of their own (one
// thread: the monitor's start and end), and the unit name is a text that outlives the entry (the
// map's names, which live until FreeLineMap, or a constant), not a copy.
class TMapObj final : public TObject {
public:
  TMapObj(const char* unitName, int32_t line) : UnitName(unitName), Line(line) {}
  static void* operator new(size_t size);
  static void operator delete(void* p) noexcept;
  const char* UnitName;
  int32_t Line;
};

// One block of the leak report.
class TRepObj : public TObject {
public:
  int32_t Size = 0;
  std::string Contents;
  int32_t Callers[4] = {0, 0, 0, 0};
};

enum TBlockKind : uint8_t { bkMemory = 0, bkObject = 1, bkString = 2 };

struct TAllocationEntry {
  uint32_t Pointer;   // 0xFFFFFFFF: empty slot
  int32_t Size;       // guard bytes included
  int32_t Location;   // code offset
  TBlockKind Kind;
  int32_t Callers[4];  // code offsets; the first 0 ends them
};

using TCapture = uint32_t[11];

namespace Peeko {
// Switches.
extern bool Alive, StartRecording, GuardBlocks, ReportToFile, ReportToMonitor, IncludeProject;
extern int32_t Capacity;
// Map file.
extern std::string ModuleFileName, MapFileName, ReportFileName;
extern bool MapReady;
extern TIntegerList* LineMap;
extern std::vector<std::string>* UnitMap;  // "unit=source file"
extern uint32_t CodeBase, LowAddress, HighAddress;
extern int32_t LastLocation;
// Allocation table.
extern TAllocationEntry* Table;
extern int32_t SlotCount;
extern uint32_t TableBytes;
extern HANDLE HeapHandle;
extern int32_t BlockCount, PeakBlockCount;
extern int32_t ByteTotal, PeakByteTotal;
// Hooks, start and end.
extern volatile bool Recording;
extern TMemoryManager SavedMemoryManager;
extern void* (*PreviousGetMem)(size_t);
extern int (*PreviousFreeMem)(void*);
extern void* (*PreviousReallocMem)(void*, size_t);
extern CRITICAL_SECTION Lock;
extern bool HooksInstalled;
extern std::vector<std::string>* ReportLines;
}  // namespace Peeko

// Integer list users and the map file reader.
void LocateMapFile();
void LoadMapFile();
void FreeLineMap();
int32_t FileAgeBucket(const std::string& fileName);
[[noreturn]] void FatalMapFileError(const std::string& message);
[[noreturn]] void FatalMapCorrupt(const std::string& message);
// The steps of LocateMapFile and LoadMapFile without their fatal end: the message box text of
// the failure, or empty on success.
std::string FindMapFile();
std::string ReadMapFile();
// A whole decimal number of 32 bits: leading blanks, a sign, then only digits; false when the
// text is none or out of range. The switches and the map's line numbers read their numbers so
// (inline: the map reads one per entry).
inline bool ReadDecimal(std::string_view text, int32_t& value) {
  const char* p = text.data();
  const char* end = p + text.size();
  while (p < end && *p == ' ') ++p;
  bool negative = false;
  if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
  if (p == end) return false;
  // The magnitude may reach 2^31, the lowest integer's; past 214748364 one more digit is too many.
  uint32_t limit = negative ? 0x80000000u : 0x7FFFFFFFu;
  uint32_t v = 0;
  for (; p < end; ++p) {
    uint32_t d = static_cast<unsigned char>(*p) - static_cast<uint32_t>('0');
    if (d > 9 || v > 214748364u) return false;
    v = v * 10 + d;
    if (v > limit) return false;
  }
  value = negative ? static_cast<int32_t>(0u - v) : static_cast<int32_t>(v);
  return true;
}
// The map entry that names code offset X (the greatest offset below X), or none when X has no
// line there.
const TMapObj* LineOfOffset(int32_t offset);

// The marker routine listed in the map as "TextStart".
extern "C" void TextStart();

// Allocation table.
bool AllocateTable(TAllocationEntry*& table, int32_t capacity);
void FreeTable(TAllocationEntry*& table);
uint32_t HashPointer(uint32_t slotCount, uint32_t pointer);
bool FindEntry(uint32_t pointer, int32_t& slot);
bool FindFreeSlot(uint32_t pointer, int32_t& slot);
// False when the table could not grow: recording is then off for good and the out-of-space error
// pending (see SetPendingMemoryError).
bool InsertEntry(TAllocationEntry entry);
bool GrowTable();
void DeleteEntry(TAllocationEntry entry);
void UpdateEntry(TAllocationEntry entry);
[[noreturn]] void RaisePeekoPointerError(const std::string& message);

// Hooks.
void* PeekoGetMem(size_t size);
int PeekoFreeMem(void* block);
void* PeekoReallocMem(void* block, size_t size);
void WalkStack(TCapture& capture);
bool GuardBroken(const void* block, int32_t size);
[[noreturn]] void RaiseCorruptedBlock(uint32_t address);

// Report.
void BuildReport(std::vector<std::string>& lines);
void HexDump(std::string& data);
void WriteReportFile(const std::vector<std::string>& lines);
void SendReportToMonitor(const std::vector<std::string>& lines);
std::string FormatCount(int64_t n);  // "%.0n"

// Switches, start and end.
void PeekoInitialization();
void PeekoFinalization();
void ReadSwitches(bool& alive, bool& startRecording, bool& guardBlocks, int32_t& capacity);
void ReadSwitches(const std::vector<std::string>& params, bool& alive, bool& startRecording,
                  bool& guardBlocks, int32_t& capacity);
std::vector<std::string> ProgramParams();
bool DevEnvironmentRunning();
void InstallHooks();
void SetRecording(bool on);

// The program's entry: starts the program's units with the monitor last, runs the main block
// (which must destroy the application's windows before it returns), ends the units with the
// monitor first, and returns the exit code.
int RunMonitoredProgram(void (*mainBlock)());

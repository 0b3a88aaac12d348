// The memory monitor (unit Peeko): records every block the program allocates while it is active,
// names each block's place of allocation by unit and line through the linker's map file, guards
// blocks against overruns, and reports the blocks never freed when the program ends.
#pragma once
#include <windows.h>
#include <cstdint>
#include <string>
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

// One line-table entry of the map file.
class TMapObj : public TObject {
public:
  TMapObj(std::string unitName, int32_t line) : UnitName(std::move(unitName)), Line(line) {}
  std::string UnitName;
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

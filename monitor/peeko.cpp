// The monitor's switches, start and end.
#include <cstring>
#include <exception>
#include "peeko.h"
#include "peekomsgs.h"
#include "units.h"

namespace Peeko {
bool Alive = false, StartRecording = true, GuardBlocks = false, ReportToFile = true, ReportToMonitor = true,
     IncludeProject = false;
std::string ModuleFileName, MapFileName, ReportFileName;
bool MapReady = false;
TIntegerList* LineMap = nullptr;
std::vector<std::string>* UnitMap = nullptr;
uint32_t CodeBase = 0, LowAddress = 0, HighAddress = 0;
int32_t LastLocation = 0;
TMemoryManager SavedMemoryManager = {nullptr, nullptr, nullptr};
bool HooksInstalled = false;
std::vector<std::string>* ReportLines = nullptr;
}  // namespace Peeko

namespace {
std::string Upper(std::string s) {
  if (!s.empty()) CharUpperBuffA(s.data(), static_cast<DWORD>(s.size()));
  return s;
}
}  // namespace

bool DevEnvironmentRunning() { return FindWindowA(PeekoText::DevEnvironmentClass, nullptr) != nullptr; }

std::vector<std::string> ProgramParams() {
  // Blanks and control characters separate parameters; double quotes group and are dropped.
  std::vector<std::string> params;
  const char* p = GetCommandLineA();
  bool first = true;
  for (;;) {
    while (*p && static_cast<unsigned char>(*p) <= ' ') ++p;
    if (!*p) break;
    std::string param;
    while (*p && static_cast<unsigned char>(*p) > ' ') {
      if (*p == '"') {
        ++p;
        while (*p && *p != '"') param += *p++;
        if (*p) ++p;
      } else {
        param += *p++;
      }
    }
    if (!first) params.push_back(param);
    first = false;
  }
  return params;
}

void ReadSwitches(const std::vector<std::string>& params, bool& alive, bool& startRecording, bool& guardBlocks,
                  int32_t& capacity) {
  using namespace Peeko;
  capacity = 10000;
  alive = DevEnvironmentRunning();
  startRecording = true;
  guardBlocks = false;
  ReportToFile = true;
  ReportToMonitor = true;
  IncludeProject = false;
  for (const std::string& param : params) {
    std::string text = Upper(param);
    size_t dollar = text.find('$');
    if (dollar != std::string::npos) {
      text = text.substr(dollar, 255);
      auto has = [&](char c) { return text.find(c) != std::string::npos; };
      if (has('N')) startRecording = false;
      if (has('C')) guardBlocks = true;
      if (has('D')) alive = false;
      if (has('A')) alive = true;
      if (has('F')) ReportToFile = false;
      if (has('M')) ReportToMonitor = false;
      if (has('P')) IncludeProject = true;
    }
    size_t at = text.find(PeekoText::SwitchPrefix);
    if (at == std::string::npos) continue;
    std::string key = text.substr(at, 255);
    // The two keywords with a value take the text from its 10th character on, behind their "=".
    if (key == PeekoText::SwitchDormant || key == PeekoText::SwitchPeekoing) startRecording = false;
    else if (key == PeekoText::SwitchCorruption) guardBlocks = true;
    else if (key == PeekoText::SwitchDead) alive = false;
    else if (key == PeekoText::SwitchAlive) alive = true;
    else if (key == PeekoText::SwitchNoFile) ReportToFile = false;
    else if (key == PeekoText::SwitchNoMonitor) ReportToMonitor = false;
    else if (key == PeekoText::SwitchProject) IncludeProject = true;
    else if (key.find(PeekoText::SwitchCapacity) != std::string::npos) {
      int32_t n;
      if (ReadDecimal(std::string_view(key).substr(9), n)) capacity = n;
      if (capacity < 1000) capacity = 1000;
      if (capacity > 67108863) capacity = 67108863;
    } else if (key.find(PeekoText::SwitchLibrary) != std::string::npos) {
      MapFileName = key.substr(9);
    }
  }
}

void ReadSwitches(bool& alive, bool& startRecording, bool& guardBlocks, int32_t& capacity) {
  ReadSwitches(ProgramParams(), alive, startRecording, guardBlocks, capacity);
}

void SetRecording(bool on) { Peeko::Recording = on; }

void InstallHooks() {
  SetRecording(false);
  SetMemoryManager({PeekoGetMem, PeekoFreeMem, PeekoReallocMem});
  Peeko::HooksInstalled = true;
}

void PeekoInitialization() {
  using namespace Peeko;
  InitializeCriticalSection(&Lock);
  EnterCriticalSection(&Lock);
  struct TLeave {
    ~TLeave() { LeaveCriticalSection(&Peeko::Lock); }
  } leave;
  ReadSwitches(Alive, StartRecording, GuardBlocks, Capacity);
  if (!Alive) return;
  GetMemoryManager(SavedMemoryManager);
  PreviousGetMem = SavedMemoryManager.GetMem;
  PreviousFreeMem = SavedMemoryManager.FreeMem;
  PreviousReallocMem = SavedMemoryManager.ReallocMem;
  LocateMapFile();
  LoadMapFile();
  BlockCount = PeakBlockCount = 0;
  ByteTotal = PeakByteTotal = 0;
  if (!AllocateTable(Table, Capacity)) RaisePeekoPointerError(PeekoText::CannotAllocate);
  InstallHooks();
  SetRecording(StartRecording);
}

void PeekoFinalization() {
  using namespace Peeko;
  EnterCriticalSection(&Lock);
  if (HooksInstalled) {
    SetRecording(false);
    SetMemoryManager(SavedMemoryManager);
    HooksInstalled = false;
  }
  // An error a hook could not raise (a broken guard found by operator delete) waits until now.
  // A report over the same table finds a broken guard again by itself and ends with it; only
  // when it did is the pending one dropped (the block may have left the table meanwhile).
  std::exception_ptr error;
  if (Alive && MapReady) {
    try {
      ReportLines = new std::vector<std::string>;
      BuildReport(*ReportLines);
      if (ReportToFile) WriteReportFile(*ReportLines);
      if (ReportToMonitor) SendReportToMonitor(*ReportLines);
    } catch (...) {
      error = std::current_exception();
    }
    delete ReportLines;
    ReportLines = nullptr;
    FreeTable(Table);
    FreeLineMap();
    delete UnitMap;
    UnitMap = nullptr;
  }
  LeaveCriticalSection(&Lock);
  DeleteCriticalSection(&Lock);
  ModuleFileName.clear();
  MapFileName.clear();
  ReportFileName.clear();
  if (error) {
    SetPendingMemoryError(nullptr);
    std::rethrow_exception(error);
  }
  CheckMemoryError();
}

int RunMonitoredProgram(void (*mainBlock)()) {
  RegisterUnit(PeekoText::UnitName, PeekoInitialization, PeekoFinalization, urLast);
  return RunProgramUnits(mainBlock);
}

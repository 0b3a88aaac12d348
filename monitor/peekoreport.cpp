// The leak report: built from the allocation table and the maps, written beside the map file and
// sent to the viewer window.
#include <windows.h>
#include <shellapi.h>
#include <cxxabi.h>
#include <cstdlib>
#include <cstring>
#include "peeko.h"
#include "peekomsgs.h"

namespace {
// The texts of a block whose contents cannot be read.
std::string MemoryContentsAnomaly() { return PeekoText::MemoryAnomaly; }
std::string ObjectContentsAnomaly() { return PeekoText::ObjectAnomaly; }
std::string StringContentsAnomaly() { return PeekoText::StringAnomaly; }

// Reads memory that may not be readable: a fault becomes a false result, not a crash.
bool ReadGuarded(uint32_t address, void* buffer, size_t count) {
  SIZE_T done = 0;
  return address != 0 &&
         ReadProcessMemory(GetCurrentProcess(), reinterpret_cast<LPCVOID>(address), buffer, count, &done) &&
         done == count;
}

std::string MemoryContents(const TAllocationEntry& e) {
  size_t n = e.Size < 20 ? static_cast<size_t>(e.Size < 0 ? 0 : e.Size) : 20;
  std::string data(n, '\0');
  if (n && !ReadGuarded(e.Pointer, data.data(), n)) return MemoryContentsAnomaly();
  HexDump(data);
  return Format(PeekoText::MemoryContents, data.c_str());
}

std::string ObjectContents(const TAllocationEntry& e) {
  // The object's first word leads to its class's table, whose word before it is the class's
  // type information, which holds the class's (mangled) name.
  uint32_t vtable, typeInfo, namePtr;
  if (!ReadGuarded(e.Pointer, &vtable, 4) || !ReadGuarded(vtable - 4, &typeInfo, 4) ||
      !ReadGuarded(typeInfo + 4, &namePtr, 4))
    return ObjectContentsAnomaly();
  std::string mangled;
  for (uint32_t a = namePtr;; ++a) {
    char c;
    if (!ReadGuarded(a, &c, 1) || mangled.size() > 255) return ObjectContentsAnomaly();
    if (!c) break;
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) > 0x7E) return ObjectContentsAnomaly();
    mangled += c;
  }
  // Classes of internal linkage have their name marked with a leading "*".
  if (!mangled.empty() && mangled[0] == '*') mangled.erase(0, 1);
  int status = 0;
  char* plain = abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status);
  if (status != 0 || !plain) {
    std::free(plain);
    return ObjectContentsAnomaly();
  }
  std::string name = plain;
  std::free(plain);
  size_t colon = name.rfind("::");
  if (colon != std::string::npos) name.erase(0, colon + 2);
  return Format(PeekoText::ObjectContents, name.c_str());
}

std::string StringContents(const TAllocationEntry& e) {
  if (e.Size <= 8) return PeekoText::EmptyString;
  std::string text;
  for (uint32_t a = e.Pointer + 8; a < e.Pointer + static_cast<uint32_t>(e.Size); ++a) {
    char c;
    if (!ReadGuarded(a, &c, 1)) return StringContentsAnomaly();
    if (!c) break;
    text += c;
  }
  return Format(PeekoText::StringContents, text.c_str());
}

std::string Contents(const TAllocationEntry& e) {
  switch (e.Kind) {
    case bkObject: return ObjectContents(e);
    case bkString: return StringContents(e);
    default: return MemoryContents(e);
  }
}

std::string NowText() {
  SYSTEMTIME st;
  GetLocalTime(&st);
  // The short date as the run-time layer writes it, then the user's long time format.
  std::string date = DateToStr(Date());
  if (st.wHour == 0 && st.wMinute == 0 && st.wSecond == 0 && st.wMilliseconds == 0) return date;
  char time[128] = "";
  GetTimeFormatA(LOCALE_USER_DEFAULT, 0, &st, nullptr, time, sizeof time);
  return date + " " + time;
}

std::string ReportText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

bool IsViewerProcess(HWND window) {
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (!process) return false;
  char path[MAX_PATH * 2];
  DWORD size = sizeof path;
  bool ok = QueryFullProcessImageNameA(process, 0, path, &size);
  CloseHandle(process);
  if (!ok) return false;
  const char* name = path;
  for (const char* c = path; *c; ++c)
    if (*c == '\\' || *c == '/') name = c + 1;
  return lstrcmpiA(name, PeekoText::MonitorProgram) == 0;
}

HWND FindViewer() {
  HWND w = FindWindowA(PeekoText::MonitorClass, PeekoText::MonitorTitle);
  return w && IsViewerProcess(w) ? w : nullptr;
}

// The viewer by full path: beside the program, else in the Windows directory.
std::string ViewerPath(const std::string& windowsDir) {
  std::string module = Peeko::ModuleFileName;
  size_t slash = module.find_last_of("\\/");
  std::string beside = (slash == std::string::npos ? std::string() : module.substr(0, slash + 1)) + PeekoText::MonitorProgram;
  DWORD attr = GetFileAttributesA(beside.c_str());
  if (attr != INVALID_FILE_ATTRIBUTES && !(attr & FILE_ATTRIBUTE_DIRECTORY)) return beside;
  return windowsDir + "\\" + PeekoText::MonitorProgram;
}

void SendTo(HWND window, char* buffer, size_t size) {
  COPYDATASTRUCT data;
  data.dwData = 0;
  data.cbData = static_cast<DWORD>(size);
  data.lpData = buffer;
  DWORD_PTR result;
  // A hung viewer must not hold the program's end.
  SendMessageTimeoutA(window, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data), SMTO_ABORTIFHUNG | SMTO_BLOCK,
                      10000, &result);
}
}  // namespace

void HexDump(std::string& data) {
  static const char digits[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(data.size() * 3);
  for (unsigned char b : data) {
    out += digits[b >> 4];
    out += digits[b & 15];
    out += ' ';
  }
  data = out;
}

std::string FormatCount(int64_t n) {
  char sep[8] = ",";
  if (GetLocaleInfoA(LOCALE_USER_DEFAULT, LOCALE_STHOUSAND, sep, sizeof sep) <= 0) std::strcpy(sep, ",");
  bool negative = n < 0;
  uint64_t v = negative ? static_cast<uint64_t>(-n) : static_cast<uint64_t>(n);
  std::string digits = std::to_string(v), out;
  for (size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += sep[0];
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

void BuildReport(std::vector<std::string>& lines) {
  using namespace Peeko;
  TIntegerList blocks;
  blocks.Duplicates = dupAccept;
  struct TFreeBlocks {
    TIntegerList& List;
    ~TFreeBlocks() {
      for (int i = List.GetCount() - 1; i >= 0; --i) {
        auto* rep = static_cast<TRepObj*>(List.GetObject(i));
        rep->Contents.clear();
        delete rep;
      }
    }
  } freeBlocks{blocks};

  for (int32_t slot = 0; Table && slot <= SlotCount; ++slot) {
    const TAllocationEntry& e = Table[slot];
    if (e.Pointer == 0xFFFFFFFFu) continue;
    if (GuardBlocks && GuardBroken(reinterpret_cast<const void*>(e.Pointer), e.Size))
      RaiseCorruptedBlock(CodeBase + static_cast<uint32_t>(e.Location));
    auto* rep = new TRepObj;
    rep->Size = e.Size;
    rep->Contents = Contents(e);
    std::memcpy(rep->Callers, e.Callers, sizeof rep->Callers);
    blocks.AddObject(e.Location, rep);
  }
  blocks.Sort();

  std::string module = ModuleFileName.substr(ModuleFileName.find_last_of("\\/:") + 1);
  lines.clear();
  lines.push_back(Format(PeekoText::ReportTitle, module.c_str()));
  lines.push_back("");
  lines.push_back(Format(PeekoText::GeneratedAt, NowText().c_str()));
  lines.push_back("");
  lines.push_back(Format(PeekoText::PeakPointers, FormatCount(PeakBlockCount).c_str()));
  lines.push_back(Format(PeekoText::PeakBytes, FormatCount(PeakByteTotal).c_str()));
  lines.push_back("");
  lines.push_back(PeekoText::NotFreed);
  lines.push_back(PeekoText::ColumnHeading);
  for (int i = 0; i < blocks.GetCount(); ++i) {
    const TMapObj* place = LineOfOffset(blocks.Get(i));
    if (!place) continue;
    auto* rep = static_cast<TRepObj*>(blocks.GetObject(i));
    lines.push_back(Format(PeekoText::BlockLine, place->UnitName, place->Line, rep->Size, rep->Contents.c_str()));
    for (int k = 0; k < 4 && rep->Callers[k] != 0; ++k) {
      const TMapObj* caller = LineOfOffset(rep->Callers[k]);
      if (caller) lines.push_back(Format(PeekoText::CallerLine, k + 1, "", caller->UnitName, caller->Line));
    }
    lines.push_back("");
  }
  lines.push_back(PeekoText::UnitMapHeading);
  if (UnitMap)
    for (const std::string& entry : *UnitMap) {
      size_t eq = entry.find('=');
      lines.push_back(Format(PeekoText::UnitMapLine, entry.substr(0, eq).c_str(), entry.substr(eq + 1).c_str()));
    }
}

void WriteReportFile(const std::vector<std::string>& lines) {
  std::string text = ReportText(lines);
  HANDLE f = CreateFileA(Peeko::ReportFileName.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (f == INVALID_HANDLE_VALUE) throw EPeekoOutputError(PeekoText::CannotCreateLog);
  DWORD written = 0;
  bool ok = WriteFile(f, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) && written == text.size();
  if (!CloseHandle(f)) ok = false;
  if (!ok) throw EPeekoOutputError(PeekoText::CannotCreateLog);
}

void SendReportToMonitor(const std::vector<std::string>& lines) {
  std::string text = ReportText(lines);
  size_t size = text.size() + 1;
  char* buffer = static_cast<char*>(GetMem(size));
  std::memcpy(buffer, text.c_str(), size);
  try {
    HWND viewer = FindViewer();
    if (!viewer) {
      char dir[256] = "";
      UINT n = GetWindowsDirectoryA(dir, 255);
      std::string windowsDir(dir, n < 256 ? n : 0);
      HINSTANCE started = ShellExecuteA(nullptr, nullptr, ViewerPath(windowsDir).c_str(), "", windowsDir.c_str(), SW_SHOW);
      if (reinterpret_cast<INT_PTR>(started) > 32) {
        DWORD start = GetTickCount();
        while (GetTickCount() - start < 3000) Sleep(50);
        viewer = FindViewer();
      }
    }
    if (viewer) SendTo(viewer, buffer, size);
  } catch (...) {
    FreeMem(buffer);
    throw;
  }
  FreeMem(buffer);
}

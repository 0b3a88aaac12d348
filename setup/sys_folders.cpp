#include "sys_folders.h"
#include <windows.h>
#include <shlobj.h>
#include <vector>
#include "appexec.h"
#include "fd_com.h"
#include "reg_utl.h"
#include "registry.h"
#include "setup_msgs.h"

const char* const SystemTokenNames[SystemTokenCount] = {
    "%DESKTOP",  "%UNSUPPORTED", "%PROGRAMDIR", "%CONTROLS",   "%PRINTERS",   "%PERSONAL", "%FAVORITES",
    "%STARTUP",  "%RECENT",      "%SENDTO",     "%BITBUCKET",  "%STARTMENU",  "%DESKTOPDIR", "%DRIVES",
    "%NETWORK",  "%NETHOOD",     "%FONTS",      "%TEMPLATES",  "%UNSUPPORTED"};
const int CsidlTable[SystemTokenCount] = {0, -1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17, 18, 19, 20, 21, -1};

const char* const MachineTokenNames[MachineTokenCount] = {"%PROGRAMFILES", "%COMMONFILES", "%UNKNOWN"};
const char* const MachineFolderPaths[MachineTokenCount] = {
    "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\ProgramFilesDir",
    "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\CommonFilesDir", ""};

std::string SpecialFolderPath(uint8_t Index) {
  if (Index >= SystemTokenCount || CsidlTable[Index] < 0) return std::string();
  // The shell's own objects have no file-system path (Wine names the printers and network
  // folders "::{guid}" through their item lists, and gives the system folder for the printers
  // by path): they are not asked for.
  switch (CsidlTable[Index]) {
    case CSIDL_CONTROLS:
    case CSIDL_PRINTERS:
    case CSIDL_BITBUCKET:
    case CSIDL_DRIVES:
    case CSIDL_NETWORK:
      return std::string();
  }
  // By path rather than through the folder's item list, which gives the same folders at a
  // tenth of the time (a shell parse of the path): a token is expanded once per file.
  char buf[MAX_PATH] = {};
  if (FAILED(SHGetFolderPathA(nullptr, CsidlTable[Index], nullptr, SHGFP_TYPE_CURRENT, buf))) return std::string();
  // A folder reported with a trailing "\" (Wine's documents folder, through its item list)
  // would put a creation marker into "%PERSONAL\Demo".
  return StripTrailingBackslash(buf);
}

std::string GetTempDir() { return GetWindowsDir() + SetupMsg::TempFolderName; }

std::string ReadMachineFolder(uint8_t Index) {
  if (Index >= MachineTokenNone) return SetupMsg::MachineFolderError;
  std::string full = MachineFolderPaths[Index];
  size_t slash = full.rfind('\\');
  std::string key = full.substr(0, slash);
  std::string name = full.substr(slash + 1);
  // Read access only: an installing user need not be allowed to write the local machine's key.
  TRegistry reg(KEY_READ);
  reg.SetRootKey(HKEY_LOCAL_MACHINE);
  try {
    if (reg.OpenKeyReadOnly(key) && reg.ValueExists(name)) return reg.ReadString(name);
  } catch (const Exception&) {
  }
  return SetupMsg::MachineFolderError;
}

long double DriveFreeSpace(const std::string& Root) {
  ULARGE_INTEGER available, total, free;
  if (!GetDiskFreeSpaceExA(Root.c_str(), &available, &total, &free)) return -1;
  return static_cast<long double>(free.QuadPart);
}

std::string ProgramCommandLine(const std::string& CommandLine, std::string* Program) {
  if (Program) Program->clear();
  if (CommandLine.empty()) return CommandLine;
  if (CommandLine[0] == '"') {
    size_t close = CommandLine.find('"', 1);
    std::string name = CommandLine.substr(1, close == std::string::npos ? std::string::npos : close - 1);
    if (Program) *Program = FindProgram(name);
    return CommandLine;
  }
  // The longest leading part ending before a blank (or at the end) that names a program. The
  // system tries the shortest first, adding ".exe", so a missing "C:\Program Files\x.exe" would
  // start C:\Program.exe: a part with a folder counts only as written, ".exe" is added only to
  // the whole command, and only a name without a folder is looked for in the system's folders.
  size_t end = CommandLine.size();
  for (;;) {
    std::string name = CommandLine.substr(0, end);
    std::string found;
    if (name.find_first_of("\\/:") == std::string::npos) found = FindProgram(name);
    else if (FileExists(name)) found = name;
    else if (end == CommandLine.size() && ExtractFileExt(name).empty()) found = FindProgram(name);
    if (!found.empty()) {
      if (Program) *Program = found;
      if (name.find(' ') == std::string::npos) return CommandLine;
      return "\"" + name + "\"" + CommandLine.substr(end);
    }
    if (end == 0) break;
    size_t blank = CommandLine.rfind(' ', end - 1);
    if (blank == std::string::npos || blank == 0) break;
    end = blank;
  }
  return CommandLine;
}

void RunProgram(const std::string& CommandLine, uint16_t ShowCommand) {
  std::string program;
  std::string command = ProgramCommandLine(CommandLine, &program);
  // Never left to the system's own search, which takes the first part that exists.
  if (program.empty()) throw Exception(SystemMessage(ERROR_FILE_NOT_FOUND));
  std::vector<char> buf(command.begin(), command.end());  // writable and as long as the command
  buf.push_back('\0');
  STARTUPINFOA si = {};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESHOWWINDOW;
  si.wShowWindow = ShowCommand;
  PROCESS_INFORMATION pi = {};
  if (!CreateProcessA(program.c_str(), buf.data(), nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE | NORMAL_PRIORITY_CLASS,
                      nullptr, nullptr, &si, &pi))
    throw Exception(SystemMessage(GetLastError()));
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
}

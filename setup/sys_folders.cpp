#include "sys_folders.h"
#include <windows.h>
#include <shlobj.h>
#include <vector>
#include "fd_com.h"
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
  LPITEMIDLIST list = nullptr;
  char buf[262] = {};
  if (SUCCEEDED(SHGetSpecialFolderLocation(nullptr, CsidlTable[Index], &list)) && list) {
    if (!SHGetPathFromIDListA(list, buf)) buf[0] = '\0';
    CoTaskMemFree(list);
  }
  return buf;
}

std::string GetTempDir() { return GetWindowsDir() + "temp"; }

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

std::string ProgramCommandLine(const std::string& CommandLine) {
  if (CommandLine.empty() || CommandLine[0] == '"') return CommandLine;
  // The longest leading part ending before a blank (or at the end) that is an existing file.
  size_t end = CommandLine.size();
  for (;;) {
    std::string program = CommandLine.substr(0, end);
    if (program.find(' ') != std::string::npos) {
      DWORD attr = GetFileAttributesA(program.c_str());
      if (attr != INVALID_FILE_ATTRIBUTES && !(attr & FILE_ATTRIBUTE_DIRECTORY))
        return "\"" + program + "\"" + CommandLine.substr(end);
    }
    if (end == 0) break;
    size_t blank = CommandLine.rfind(' ', end - 1);
    if (blank == std::string::npos || blank == 0) break;
    end = blank;
  }
  return CommandLine;
}

void RunProgram(const std::string& CommandLine, uint16_t ShowCommand) {
  std::string command = ProgramCommandLine(CommandLine);
  std::vector<char> buf(command.begin(), command.end());  // writable and as long as the command
  buf.push_back('\0');
  STARTUPINFOA si = {};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESHOWWINDOW;
  si.wShowWindow = ShowCommand;
  PROCESS_INFORMATION pi = {};
  if (CreateProcessA(nullptr, buf.data(), nullptr, nullptr, FALSE, CREATE_NEW_CONSOLE | NORMAL_PRIORITY_CLASS,
                     nullptr, nullptr, &si, &pi)) {
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
  }
}

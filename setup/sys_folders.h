// The target machine's folders and services the setup program asks the system for.
#pragma once
#include <cstdint>
#include <string>

// Special-folder tokens and their shell folder identifiers (CSIDL numbers), in table order.
// The last entry (index SystemTokenNone) closes the table and is never searched.
inline constexpr int SystemTokenCount = 19;
inline constexpr uint8_t SystemTokenNone = 18;
extern const char* const SystemTokenNames[SystemTokenCount];
extern const int CsidlTable[SystemTokenCount];

// Machine tokens, read from the local machine's registry; index MachineTokenNone: none found.
inline constexpr int MachineTokenCount = 3;
inline constexpr uint8_t MachineTokenNone = 2;
extern const char* const MachineTokenNames[MachineTokenCount];
extern const char* const MachineFolderPaths[MachineTokenCount];

// File-system path of the shell folder CsidlTable[Index], without a trailing "\"; empty when it
// has none (the control panel, printers, recycle bin, drives and network folders).
std::string SpecialFolderPath(uint8_t Index);
// The setup program's temporary folder: the Windows directory followed by "temp".
std::string GetTempDir();
// The value named by MachineFolderPaths[Index] (0 or 1), or "error" when it cannot be read.
std::string ReadMachineFolder(uint8_t Index);
// Free bytes on the drive with the root Root (such as C:\); -1 when the system cannot tell.
long double DriveFreeSpace(const std::string& Root);
// Starts CommandLine as a new process with the show command ShowCommand and returns at once.
// A program that cannot be found or started raises Exception with the system's message.
void RunProgram(const std::string& CommandLine, uint16_t ShowCommand);
// The command line RunProgram hands to the system: an unquoted program path with blanks that
// names an existing program is quoted, so the started program reads its own name whole.
// Program receives the program's file (empty when there is none): the quoted name, or the
// longest leading part of an unquoted command that names a file (a part with a folder as
// written, or with ".exe" when it is the whole command; a name alone as the system looks for it).
std::string ProgramCommandLine(const std::string& CommandLine, std::string* Program = nullptr);

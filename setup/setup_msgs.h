// Every text the setup program's engine shows or writes, in one place.
#pragma once

namespace SetupMsg {
// Setup description
inline constexpr const char* SectionErrorHead = "Unable to read ";
inline constexpr const char* SectionErrorTail = " section of ini file";
inline constexpr const char* General = "GENERAL";
inline constexpr const char* Files = "FILES";
inline constexpr const char* Icons = "ICONS";
inline constexpr const char* Directories = "DIRECTORIES";
inline constexpr const char* Registry = "REGISTRY";
inline constexpr const char* Missing = "ERROR";   // default of a GENERAL text: the key is missing
inline constexpr const char* MissingSize = "-1";  // default of "TotalSize"

// Installation steps (status texts)
inline constexpr const char* StatusDirectories = "Creating directories...";
inline constexpr const char* StatusFiles = "Copying Files...";
inline constexpr const char* StatusShortcuts = "Creating shortcuts...";
inline constexpr const char* StatusRegistry = "Creating registry entries...";
inline constexpr const char* StatusLog = "Saving uninstall log...";

// Installation failures
inline constexpr const char* CreatePathFailed = "Unable to create path: ";
inline constexpr const char* CreateTempFailed = "Unable to create temp directory: ";
inline constexpr const char* UncompressFailed = "Unable to uncompress or copy: ";
inline constexpr const char* CopyFailed = "Unable to copy: ";
inline constexpr const char* CopyFileFailed = "Unable to copy file: ";
inline constexpr const char* CopyFileTo = "To:";
inline constexpr const char* ShellLinkFailed = "Error creating IShellLnk";
inline constexpr const char* QueryInterfaceFailed = "Error in queryInterface";
inline constexpr const char* ShortcutSaveFailed = "Unable to create shortcut: ";
inline constexpr const char* LogMissing = "Unable create uninstall log: ";

// A file time outside the DOS date and time range (never shown: the reader ignores it)
inline constexpr const char* InvalidFileDate = "Invalid file date";

// Program start
inline constexpr const char* ShortcutError = "Shortcut error";

// Names the engine writes
inline constexpr const char* LogName = "Install.log";
inline constexpr const char* Uninstaller = "tidyout.exe";
inline constexpr const char* LogApplication = "[APPLICATION]";
inline constexpr const char* LogRegistry = "[REGISTRY]";
inline constexpr const char* LogFiles = "[FILES]";
inline constexpr const char* LogDirectories = "[DIRECTORIES]";
inline constexpr const char* LocalMachine = "HKEY_LOCAL_MACHINE";
inline constexpr const char* AppPathsKey = "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";
inline constexpr const char* UninstallKey = "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
inline constexpr const char* MachineFolderError = "error";  // an unreadable machine folder
}  // namespace SetupMsg

// Every text the setup program shows or writes, and the names it reads and writes, in one place.
// A message is one whole format string, filled with Format().
#pragma once

namespace SetupMsg {
// The setup description and its sections
inline constexpr const char DescriptionName[] = "Setup.INI";
inline constexpr const char General[] = "GENERAL";
inline constexpr const char Files[] = "FILES";
inline constexpr const char Icons[] = "ICONS";
inline constexpr const char Directories[] = "DIRECTORIES";
inline constexpr const char Registry[] = "REGISTRY";
inline constexpr const char SectionError[] = "Unable to read %s section of ini file";  // the section's name
inline constexpr const char Missing[] = "ERROR";   // default of a GENERAL text: the key is missing
inline constexpr const char MissingSize[] = "-1";  // default of "TotalSize"

// Keys of GENERAL, in the order they are read
inline constexpr const char KeyTitle[] = "Title";
inline constexpr const char KeyExecutable[] = "Executable";
inline constexpr const char KeyReadMe[] = "ReadMe";
inline constexpr const char KeyLicense[] = "License";
inline constexpr const char KeyDirectory[] = "Directory";
inline constexpr const char KeyNewDirectory[] = "NewDirectory";
inline constexpr const char KeyStartMenu[] = "StartMenu";
inline constexpr const char KeyNewMenu[] = "NewMenu";
inline constexpr const char KeyTotalSize[] = "TotalSize";
inline constexpr const char KeyRoute[] = "Route";
inline constexpr const char KeyRun[] = "Run";
inline constexpr const char KeyRunDescription[] = "Run Description";

// Installation steps (status texts)
inline constexpr const char StatusDirectories[] = "Creating directories...";
inline constexpr const char StatusFiles[] = "Copying Files...";
inline constexpr const char StatusShortcuts[] = "Creating shortcuts...";
inline constexpr const char StatusRegistry[] = "Creating registry entries...";
inline constexpr const char StatusLog[] = "Saving uninstall log...";

// Installation failures (each with the path concerned)
inline constexpr const char CreatePathFailed[] = "Unable to create path: %s";
inline constexpr const char CreateTempFailed[] = "Unable to create temp directory: %s";
inline constexpr const char UncompressFailed[] = "Unable to uncompress or copy: %s";
inline constexpr const char CopyFailed[] = "Unable to copy: %s";
inline constexpr const char ShellLinkFailed[] = "Error creating IShellLnk";
inline constexpr const char QueryInterfaceFailed[] = "Error in queryInterface";
inline constexpr const char ShortcutSaveFailed[] = "Unable to create shortcut: %s";
inline constexpr const char LogMissing[] = "Unable create uninstall log: %s";

// A file time outside the DOS date and time range (never shown: the reader ignores it)
inline constexpr const char InvalidFileDate[] = "Invalid file date";

// Program start
inline constexpr const char ShortcutError[] = "Shortcut error";
inline constexpr const char SetupTerminates[] = "Setup will terminate.";  // a failure the wizard let escape

// The wizard (its other texts are its form description's)
inline constexpr const char WizardCaption[] = "%s Setup";  // the product's title
inline constexpr const char RouteError[] = "Error in Setup.ini.  Setup will terminate";
inline constexpr const char LicenseAgreement[] = "By clicking the Next button you agree with the license.";
inline constexpr const char NotesLicense[] = "Program License";
inline constexpr const char NotesReadMe[] = "Program Information";
inline constexpr const char FolderGroup[] = "Installation";
inline constexpr const char FolderPath[] = "Folder Path";
inline constexpr const char FolderNew[] = "Program Folder";
inline constexpr const char FolderHint[] = "%s will be installed to the above folder.";  // the title
inline constexpr const char MenuGroup[] = "Start Menu";
inline constexpr const char MenuPath[] = "Start Menu Folder";
inline constexpr const char MenuNew[] = "Program Menu";
inline constexpr const char MenuHint[] = "%s icons will be placed in the above Start Menu folder.";  // the title
inline constexpr const char TitleMark[] = "%";  // in the summary's sentence, where the title goes
inline constexpr const char InstallSucceeded[] = "%s has been successfully installed.";  // the title
inline constexpr const char Finish[] = "&Finish";
inline constexpr const char RunQuestion[] = "Do you want to run %s";  // "Run Description", as written
inline constexpr const char ExitQuestion[] = "%s will not be installed. Are you sure?";  // the title
// The drive's root, the size the description gives, the free bytes.
inline constexpr const char DiskShortage[] =
    "You do not have enough space on drive:%s\rApplication Size: %s\r       Free space: %s";

// The overwrite question: the dates of both files
inline constexpr const char OverwriteDate[] = "dd/mm/yyyy";

// Names the engine writes
inline constexpr const char LogName[] = "Install.log";
inline constexpr const char LinkExtension[] = ".LNK";  // of every shortcut file
inline constexpr const char Uninstaller[] = "tidyout.exe";
inline constexpr const char UninstallCommand[] = "tidyout.exe \"%s\"";  // the log's path
inline constexpr const char LogApplication[] = "[APPLICATION]";
inline constexpr const char LogRegistry[] = "[REGISTRY]";
inline constexpr const char LogFiles[] = "[FILES]";
inline constexpr const char LogDirectories[] = "[DIRECTORIES]";
inline constexpr const char LocalMachine[] = "HKEY_LOCAL_MACHINE";
inline constexpr const char AppPathsKey[] = "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";
inline constexpr const char UninstallKey[] = "\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
inline constexpr const char DefaultValue[] = ".";  // the last segment that names a key's default value
inline constexpr const char ValuePath[] = "Path";
inline constexpr const char ValueDisplayName[] = "DisplayName";
inline constexpr const char ValueUninstallString[] = "UninstallString";
inline constexpr const char TempFolderName[] = "temp";       // in the Windows directory
inline constexpr const char RunTempFolder[] = "Setup%lX.%u";  // this run's folder in it: process id, number
inline constexpr const char MachineFolderError[] = "error";  // an unreadable machine folder
}  // namespace SetupMsg

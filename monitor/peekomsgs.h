// The memory monitor's own texts, in one place. A message is one whole format string.
#pragma once

namespace PeekoText {
// The integer list's errors
inline constexpr const char DuplicateInteger[] = "DuplicateInteger";
inline constexpr const char ListIndexError[] = "ListIndexError";

// The map file's fatal errors, shown in a box with this caption
inline constexpr const char ErrorCaption[] = "Peeko Error";
inline constexpr const char MapNotDetailed[] = "Map File must be DETAILED";
inline constexpr const char MapOutOfDate[] = "Map File out of date: re-build";
inline constexpr const char MapCorrupt[] = "Map File corrupt";
inline constexpr const char MapCorruptAtLine[] = "Map File corrupt at line \"%s\"";

// The allocation table's and the hooks' errors; the address is the allocating code's
inline constexpr const char CannotAllocate[] =
    "Peeko cannot allocate enough memory to operate. Try setting PEEKONUM to a smaller value.";
inline constexpr const char OutOfSpace[] =
    "Peeko has run out of space to store memory allocationinformation -- switching off memory peekoing.";
inline constexpr const char CorruptedBlock[] = "Peeko detects corrupted memory in a block allocated at %08X";
inline constexpr const char CannotCreateLog[] = "Peeko cannot create the log file";

// The report: its head, one line per block and per caller, the unit map
inline constexpr const char ReportTitle[] = "PEEKO Report on %s";
inline constexpr const char GeneratedAt[] = "Generated at %s";
inline constexpr const char PeakPointers[] = "At peak %s pointers were allocated";
inline constexpr const char PeakBytes[] = "amounting to %s bytes of memory";
inline constexpr const char NotFreed[] = "Memory Not Freed:";
inline constexpr const char ColumnHeading[] = "unitname     line       bytes      contents";
inline constexpr const char BlockLine[] = "%-8s %8d %10d   %-s";  // unit, line, size, contents
inline constexpr const char CallerLine[] = "%*s%-8s %8d";       // indent, "", unit, line
inline constexpr const char UnitMapHeading[] = "Unit Map:";
inline constexpr const char UnitMapLine[] = "%-20s %s";  // unit, source file
// A block's contents by its kind, and when its memory cannot be read
inline constexpr const char MemoryContents[] = " m: %s";
inline constexpr const char ObjectContents[] = " o: %s";
inline constexpr const char StringContents[] = " s: %s";
inline constexpr const char EmptyString[] = " s:";
inline constexpr const char MemoryAnomaly[] = " m: anomaly";
inline constexpr const char ObjectAnomaly[] = " o: anomaly";
inline constexpr const char StringAnomaly[] = " s: anomaly";

// The switches: the keyword's start, then the keywords compared whole, then the two that take a
// value behind them
inline constexpr const char SwitchPrefix[] = "PEEKO";
inline constexpr const char SwitchDormant[] = "PEEKODORMANT";
inline constexpr const char SwitchPeekoing[] = "PEEKOING";
inline constexpr const char SwitchCorruption[] = "PEEKOCORRUPTION";
inline constexpr const char SwitchDead[] = "PEEKODEAD";
inline constexpr const char SwitchAlive[] = "PEEKOALIVE";
inline constexpr const char SwitchNoFile[] = "PEEKONOFILESHOW";
inline constexpr const char SwitchNoMonitor[] = "PEEKONOMONSHOW";
inline constexpr const char SwitchProject[] = "PEEKOPROJECT";
inline constexpr const char SwitchCapacity[] = "PEEKONUM=";
inline constexpr const char SwitchLibrary[] = "PEEKODLL=";

// The map's lines the reader looks for, and the unit name of a table's last entry (not shown)
inline constexpr const char MapSegmentMark[] = ".text";
inline constexpr const char MapPublicsMark[] = "Publics by Value";
inline constexpr const char MapMarkerName[] = "TextStart";
inline constexpr const char MapSectionMark[] = "Line numbers";
inline constexpr const char IgnoreUnit[] = "ignore";

// File names the monitor makes from the module's (not shown)
inline constexpr const char MapExtension[] = ".map";
inline constexpr const char LibraryExtension[] = ".dll";
inline constexpr const char ReportExtension[] = ".pko";

// The viewer and the development environment, found by their windows (not shown)
inline constexpr const char MonitorClass[] = "TPeekoMonitor";
inline constexpr const char MonitorTitle[] = "Peeko Monitor";
inline constexpr const char MonitorProgram[] = "peekomonapp.exe";
inline constexpr const char DevEnvironmentClass[] = "TAppBuilder";
// The monitor's unit among the program's (not shown)
inline constexpr const char UnitName[] = "Peeko";
}  // namespace PeekoText

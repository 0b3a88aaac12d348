// The memory monitor's own texts, in one place.
#pragma once

namespace PeekoText {
inline constexpr const char* DuplicateInteger = "DuplicateInteger";
inline constexpr const char* ListIndexError = "ListIndexError";

inline constexpr const char* ErrorCaption = "Peeko Error";
inline constexpr const char* MapNotDetailed = "Map File must be DETAILED";
inline constexpr const char* MapOutOfDate = "Map File out of date: re-build";
inline constexpr const char* MapCorrupt = "Map File corrupt";
inline constexpr const char* MapCorruptAtLine = "Map File corrupt at line \"%s\"";
// The map's lines the reader looks for (not shown)
inline constexpr const char* MapSegmentMark = ".text";
inline constexpr const char* MapPublicsMark = "Publics by Value";
inline constexpr const char* MapMarkerName = "TextStart";
inline constexpr const char* MapSectionMark = "Line numbers";

inline constexpr const char* CannotAllocate =
    "Peeko cannot allocate enough memory to operate. Try setting PEEKONUM to a smaller value.";
inline constexpr const char* OutOfSpace =
    "Peeko has run out of space to store memory allocationinformation -- switching off memory peekoing.";
inline constexpr const char* CorruptedBlock = "Peeko detects corrupted memory in a block allocated at %s";
inline constexpr const char* CannotCreateLog = "Peeko cannot create the log file";

inline constexpr const char* ReportTitle = "PEEKO Report on %s";
inline constexpr const char* GeneratedAt = "Generated at ";
inline constexpr const char* PeakPointers = "At peak %s pointers were allocated";
inline constexpr const char* PeakBytes = "amounting to %s bytes of memory";
inline constexpr const char* NotFreed = "Memory Not Freed:";
inline constexpr const char* ColumnHeading = "unitname     line       bytes      contents";
inline constexpr const char* UnitMapHeading = "Unit Map:";
inline constexpr const char* IgnoreUnit = "ignore";
inline constexpr const char* MemoryContents = " m: ";
inline constexpr const char* ObjectContents = " o: ";
inline constexpr const char* StringContents = " s: ";
inline constexpr const char* EmptyString = " s:";
inline constexpr const char* MemoryAnomaly = " m: anomaly";
inline constexpr const char* ObjectAnomaly = " o: anomaly";
inline constexpr const char* StringAnomaly = " s: anomaly";

inline constexpr const char* MonitorClass = "TPeekoMonitor";
inline constexpr const char* MonitorTitle = "Peeko Monitor";
inline constexpr const char* MonitorProgram = "peekomonapp.exe";
inline constexpr const char* DevEnvironmentClass = "TAppBuilder";
}  // namespace PeekoText

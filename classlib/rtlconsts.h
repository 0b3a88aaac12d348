// The run-time layer's own texts, in one place. A message is one whole format string, filled
// with Format().
#pragma once

namespace RtlText {
// Conversions (the text that is not one)
inline constexpr const char InvalidInteger[] = "'%s' is not a valid integer value";
inline constexpr const char InvalidDate[] = "'%s' is not a valid date";
inline constexpr const char InvalidFloat[] = "'%s' is not a valid floating point value";

// I/O errors of opening and creating files
inline constexpr const char FileNotFound[] = "File not found";
inline constexpr const char InvalidFilename[] = "Invalid filename";
inline constexpr const char TooManyOpenFiles[] = "Too many open files";
inline constexpr const char AccessDenied[] = "File access denied";
inline constexpr const char InOutError[] = "I/O error %d";  // the system's error code

// String lists and files
inline constexpr const char ListIndexError[] = "List index out of bounds (%d)";
inline constexpr const char DuplicateString[] = "String list does not allow duplicates";
inline constexpr const char SortedListError[] = "Operation not allowed on sorted string list";
inline constexpr const char FCreateError[] = "Cannot create file %s";
inline constexpr const char FOpenError[] = "Cannot open file %s";
inline constexpr const char ReadError[] = "Stream read error";
inline constexpr const char WriteError[] = "Stream write error";

// Registry (the key's path, the value's name)
inline constexpr const char RegCreateFailed[] = "Failed to create key %s";
inline constexpr const char RegSetDataFailed[] = "Failed to set data for '%s'";
inline constexpr const char RegGetDataFailed[] = "Failed to get data for '%s'";
inline constexpr const char InvalidRegType[] = "Invalid data type for '%s'";

// Memory
inline constexpr const char InvalidPointer[] = "Invalid pointer operation";
}  // namespace RtlText

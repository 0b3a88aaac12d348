// The class library's own texts, in one place.
#pragma once

// Conversions
inline constexpr const char SInvalidInteger[] = "'%s' is not a valid integer value";
inline constexpr const char SInvalidDate[] = "'%s' is not a valid date";
inline constexpr const char SInvalidFloat[] = "'%s' is not a valid floating point value";

// I/O errors of opening and creating files
inline constexpr const char SFileNotFound[] = "File not found";
inline constexpr const char SInvalidFilename[] = "Invalid filename";
inline constexpr const char STooManyOpenFiles[] = "Too many open files";
inline constexpr const char SAccessDenied[] = "File access denied";
inline constexpr const char SInOutError[] = "I/O error %d";

// String lists and files
inline constexpr const char SListIndexError[] = "List index out of bounds (%d)";
inline constexpr const char SDuplicateString[] = "String list does not allow duplicates";
inline constexpr const char SSortedListError[] = "Operation not allowed on sorted string list";
inline constexpr const char SFCreateError[] = "Cannot create file %s";
inline constexpr const char SFOpenError[] = "Cannot open file %s";
inline constexpr const char SReadError[] = "Stream read error";
inline constexpr const char SWriteError[] = "Stream write error";

// Registry
inline constexpr const char SRegCreateFailed[] = "Failed to create key %s";
inline constexpr const char SRegSetDataFailed[] = "Failed to set data for '%s'";
inline constexpr const char SRegGetDataFailed[] = "Failed to get data for '%s'";
inline constexpr const char SInvalidRegType[] = "Invalid data type for '%s'";

// Message dialog titles
inline constexpr const char SMsgDlgWarning[] = "Warning";
inline constexpr const char SMsgDlgError[] = "Error";
inline constexpr const char SMsgDlgInformation[] = "Information";
inline constexpr const char SMsgDlgConfirm[] = "Confirm";

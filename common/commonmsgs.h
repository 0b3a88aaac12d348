// Texts of the shared components and routines, in one place.
#pragma once

inline constexpr const char SUnknownHKey[] = "Unknown HKEY: ";
inline constexpr const char SCannotReadRegistry[] = "Cannot read registry: ";
inline constexpr const char SDefaultUserName[] = ".Default";
inline constexpr const char SErrorBoxCaption[] = "Error";
inline constexpr const char SEmptyDateText[] = "  /  /    ";

// The Windows directory and deletion to the recycle bin.
#pragma once
#include <string>

// The Windows directory with "\" appended, then trimmed of characters of code 32 or below.
std::string GetWindowsDir();

// Moves one file to the recycle bin through the shell; 0 on success. A name holding "*" or "?"
// or not fully qualified (drive and "\", or a "\\" share) is refused with a non-zero result
// without calling the shell.
int DeleteToRecycleBin(const std::string& fileName);
// Whether DeleteToRecycleBin hands the name to the shell: fully qualified and without wildcards.
bool IsRecyclableName(const std::string& fileName);

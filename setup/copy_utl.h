// Copying with LZ expansion, and the path-text routines of the installation.
#pragma once
#include <string>
#include "sysutils.h"

// The expansion library failed inside a copy.
class ECopyFile : public Exception {
public:
  using Exception::Exception;
};

// Every run of "\" reduced to one; a leading "\\" (a network share) stays "\\".
std::string CollapseDoubleBackslash(const std::string& S);
// Copies Source to Dest, expanding an LZ-compressed (SZDD) source. The source is opened for
// reading only. False when the expansion fails or gives another length than the header says.
// A file that cannot be opened or created raises the run-time's I/O error.
bool LZCopyFile(const std::string& Source, const std::string& Dest);
// The same for a Dest that does not exist yet: Created tells whether it was made; when it
// existed, nothing is copied or changed (and the result is false).
bool LZCopyToNewFile(const std::string& Source, const std::string& Dest, bool& Created);
int CountBackslashes(const std::string& S);
// 1-based position of the N-th occurrence of Ch (one character) in S; -1 when there are fewer.
int NthCharPos(const std::string& S, const std::string& Ch, int N);

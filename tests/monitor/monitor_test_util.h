// Helpers of the monitor's tests: temporary folders, files, map texts, program runs.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

std::string TempFolder(const std::string& name);  // made empty
void WriteText(const std::string& path, const std::string& text);
std::string ReadText(const std::string& path);
bool PathExists(const std::string& path);
std::vector<std::string> Lines(const std::string& text);  // split at CR LF
// Copies a file keeping its time (and so a map's match with its program).
void CopyKeepingTime(const std::string& from, const std::string& to);
void SetFileTimeLike(const std::string& path, const std::string& model, LONGLONG shift100ns = 0);
// Runs a program and waits for it (pumping this thread's messages); returns its exit code, or
// -1 when it did not end within the time.
DWORD RunProgramAndWait(const std::string& exe, const std::string& args, DWORD timeoutMs = 60000);
HANDLE StartProgram(const std::string& exe, const std::string& args);
HWND WaitForWindow(const char* cls, const char* title, DWORD timeoutMs = 10000);
// The first line of a source file that holds the marker, counting from 1.
int MarkerLine(const std::string& file, const std::string& marker);

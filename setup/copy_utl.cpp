#include "copy_utl.h"
#include <windows.h>
#include <lzexpand.h>
#include <cstring>
#include "setup_msgs.h"
#include "sysutils.h"

namespace {

// Closes a file handle when it leaves scope unless released.
struct FileHandle {
  HANDLE h;
  explicit FileHandle(HANDLE h) : h(h) {}
  ~FileHandle() {
    if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
  }
  HANDLE release() {
    HANDLE r = h;
    h = INVALID_HANDLE_VALUE;
    return r;
  }
};

// The SZDD header: magic, compression mode 'A', the file name's last character, expanded length.
const unsigned char SzddMagic[8] = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};
const DWORD SzddHeaderSize = 14;

// Reads the start of the source: -1 when it is no SZDD file, else the header's expanded length;
// -2 for a file that begins like one but is too short to hold the header.
long long SzddLength(HANDLE h) {
  unsigned char head[SzddHeaderSize];
  DWORD got = 0;
  if (!ReadFile(h, head, SzddHeaderSize, &got, nullptr)) got = 0;
  SetFilePointer(h, 0, nullptr, FILE_BEGIN);
  if (got < sizeof SzddMagic || std::memcmp(head, SzddMagic, sizeof SzddMagic) != 0) return -1;
  if (got < SzddHeaderSize) return -2;
  return static_cast<long long>(head[10]) | static_cast<long long>(head[11]) << 8 |
         static_cast<long long>(head[12]) << 16 | static_cast<long long>(head[13]) << 24;
}

// Copies the open source to the open destination, closing both.
bool CopyOpenFiles(FileHandle& src, FileHandle& dst) {
  long long expected = SzddLength(src.h);
  if (expected == -2) return false;
  HFILE plain = static_cast<HFILE>(reinterpret_cast<INT_PTR>(src.h));
  INT lz = LZInit(plain);
  if (lz < 0) return false;  // not an expansion the library can start
  LONG copied = LZCopy(lz, static_cast<HFILE>(reinterpret_cast<INT_PTR>(dst.h)));
  if (lz != plain) {
    LZClose(lz);  // closes the source handle with the expansion state
    src.release();
  }
  // A write the system held back can still fail when the file is closed.
  if (!CloseHandle(dst.release())) RaiseInOutError(GetLastError());
  if (copied < 0) return false;
  // The expansion stops quietly at the end of a truncated file: its length tells.
  return expected < 0 || copied == expected;
}

HANDLE OpenSource(const std::string& source) {
  HANDLE h = CreateFileA(source.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                         nullptr);
  if (h == INVALID_HANDLE_VALUE) RaiseInOutError(GetLastError());
  return h;
}

}  // namespace

std::string CollapseDoubleBackslash(const std::string& S) {
  std::string out;
  out.reserve(S.size());
  size_t i = 0;
  if (S.size() >= 2 && S[0] == '\\' && S[1] == '\\') {
    out = "\\\\";
    while (i < S.size() && S[i] == '\\') ++i;
  }
  for (; i < S.size(); ++i)
    if (S[i] != '\\' || out.empty() || out.back() != '\\') out += S[i];
  return out;
}

bool LZCopyFile(const std::string& Source, const std::string& Dest) {
  FileHandle src(OpenSource(Source));
  FileHandle dst(CreateFileA(Dest.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (dst.h == INVALID_HANDLE_VALUE) RaiseInOutError(GetLastError());
  return CopyOpenFiles(src, dst);
}

bool LZCopyToNewFile(const std::string& Source, const std::string& Dest, bool& Created) {
  FileHandle src(OpenSource(Source));
  FileHandle dst(CreateFileA(Dest.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr));
  Created = dst.h != INVALID_HANDLE_VALUE;
  if (!Created) {
    DWORD error = GetLastError();
    if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) return false;
    RaiseInOutError(error);
  }
  return CopyOpenFiles(src, dst);
}

int CountBackslashes(const std::string& S) {
  int n = 0;
  for (char c : S)
    if (c == '\\') ++n;
  return n;
}

int NthCharPos(const std::string& S, const std::string& Ch, int N) {
  if (Ch.empty()) return -1;
  int count = 0;
  for (size_t i = 0; i < S.size(); ++i)
    if (S[i] == Ch[0] && ++count == N) return static_cast<int>(i) + 1;
  return -1;
}

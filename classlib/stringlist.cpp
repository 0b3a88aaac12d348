/*
 * Holds strings in a vector, as a plain list or kept in AnsiCompareText order, and moves them to
 * and from files. On a sorted list the binary search in Find serves both Add and IndexOf. Loading
 * goes through ReadFileText and SetText; saving writes Text() either straight over the file or, in
 * SaveToFileAtomic, to a temporary one that ReplaceFileWhole renames into place.
 */
#include "stringlist.h"
#include <windows.h>
#include <algorithm>
#include "rtlconsts.h"

void TStringList::CheckIndex(int index, int limit) const {
  if (index < 0 || index >= limit) throw EStringListError(Format(RtlText::ListIndexError, index));
}

const std::string& TStringList::Strings(int index) const {
  CheckIndex(index, Count());
  return items_[index];
}

void TStringList::Put(int index, const std::string& s) {
  // A string put at a freely chosen place could break the order that Find's binary search relies
  // on.
  if (sorted_) throw EStringListError(RtlText::SortedListError);
  CheckIndex(index, Count());
  items_[index] = s;
}

int TStringList::Add(const std::string& s) {
  if (!sorted_) {
    items_.push_back(s);
    return Count() - 1;
  }
  int index;
  // Find gives the insertion place when s is absent, too. With dupAccept an equal string goes in
  // before its equals.
  if (Find(s, index)) {
    if (Duplicates == dupIgnore) return index;
    if (Duplicates == dupError) throw EStringListError(RtlText::DuplicateString);
  }
  items_.insert(items_.begin() + index, s);
  return index;
}

void TStringList::Insert(int index, const std::string& s) {
  if (sorted_) throw EStringListError(RtlText::SortedListError);
  CheckIndex(index, Count() + 1);
  items_.insert(items_.begin() + index, s);
}

void TStringList::Delete(int index) {
  CheckIndex(index, Count());
  items_.erase(items_.begin() + index);
}

void TStringList::Exchange(int a, int b) {
  CheckIndex(a, Count());
  CheckIndex(b, Count());
  std::swap(items_[a], items_[b]);
}

void TStringList::Move(int from, int to) {
  if (from == to) return;
  CheckIndex(from, Count());
  CheckIndex(to, Count());
  std::string s = std::move(items_[from]);
  items_.erase(items_.begin() + from);
  items_.insert(items_.begin() + to, std::move(s));
}

void TStringList::AddStrings(const TStringList& other) {
  std::vector<std::string> copy = other.items_;  // other may be this list
  for (const std::string& s : copy) Add(s);
}

int TStringList::IndexOf(const std::string& s) const {
  if (sorted_) {
    int index;
    return Find(s, index) ? index : -1;
  }
  for (int i = 0; i < Count(); ++i)
    if (AnsiCompareText(items_[i], s) == 0) return i;
  return -1;
}

// On a hit, dupAccept searches on to the left for the first equal string, while the other settings
// stop at once, since lo = mid passes hi. In b, b, b a search for b gives 0 with dupAccept and 1
// otherwise. For an absent string, index is where it belongs: b in a, c gives 1.
bool TStringList::Find(const std::string& s, int& index) const {
  int lo = 0, hi = Count() - 1;
  bool found = false;
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    int c = AnsiCompareText(items_[mid], s);
    if (c < 0) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
      if (c == 0) {
        found = true;
        if (Duplicates != dupAccept) lo = mid;
      }
    }
  }
  index = lo;
  return found;
}

void TStringList::Sort() {
  if (Count() < 2) return;
  std::stable_sort(items_.begin(), items_.end(),
                   [](const std::string& a, const std::string& b) { return AnsiCompareText(a, b) < 0; });
}

// Does nothing on a sorted list. Equal neighbours are not swapped, so they keep their order.
void TStringList::CustomSort(const std::function<int(const TStringList&, int, int)>& compare) {
  if (sorted_ || Count() < 2) return;
  // Insertion sort through the list itself, so the comparison sees indices as it expects.
  for (int i = 1; i < Count(); ++i)
    for (int j = i; j > 0 && compare(*this, j - 1, j) > 0; --j) std::swap(items_[j - 1], items_[j]);
}

void TStringList::SetSorted(bool value) {
  if (value && !sorted_) Sort();
  sorted_ = value;
}

std::string TStringList::Text() const {
  std::string r;
  for (const std::string& s : items_) {
    r += s;
    r += "\r\n";
  }
  return r;
}

// CR, LF and CR LF each end one line, so a CR LF LF b gives a, an empty string and b; a break at
// the very end adds no empty string. Reading stops at the first null character, and the result is
// false when there was one.
bool TStringList::SetText(const std::string& text) {
  Clear();
  size_t end = text.find('\0');
  const bool whole = end == std::string::npos;
  if (whole) end = text.size();
  size_t p = 0;
  while (p < end) {
    size_t start = p;
    while (p < end && text[p] != '\r' && text[p] != '\n') ++p;
    Add(text.substr(start, p - start));
    if (p < end && text[p] == '\r') ++p;
    if (p < end && text[p] == '\n') ++p;
  }
  return whole;
}

void TStringList::DeleteIf(const std::function<bool(const std::string&)>& unwanted) {
  // One pass: a Delete per string would move the rest of the list each time.
  items_.erase(std::remove_if(items_.begin(), items_.end(), unwanted), items_.end());
}

std::string ReadFileText(const std::string& fileName) {
  HANDLE h = CreateFileA(fileName.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) throw EFOpenError(Format(RtlText::FOpenError, fileName.c_str()));
  std::string data;
  LARGE_INTEGER size{};
  if (GetFileSizeEx(h, &size) && size.QuadPart > 0 && size.QuadPart < (1 << 30))
    data.reserve(static_cast<size_t>(size.QuadPart));
  bool ok = true;
  char buf[16384];
  for (;;) {
    DWORD got = 0;
    if (!ReadFile(h, buf, sizeof buf, &got, nullptr)) { ok = false; break; }
    if (got == 0) break;
    data.append(buf, got);
  }
  CloseHandle(h);
  if (!ok) throw EReadError(RtlText::ReadError);
  return data;
}

// The file is read in full before SetText clears the list, so a failed read leaves the strings as
// they were.
bool TStringList::LoadFromFile(const std::string& fileName) { return SetText(ReadFileText(fileName)); }

namespace {
// Writes at most 1 MiB at a time, so 2.5 MiB takes three writes when each is complete. A write of
// 0 bytes counts as failure, or the loop might never end.
bool WriteAll(HANDLE h, const std::string& data) {
  size_t done = 0;
  while (done < data.size()) {
    DWORD wrote = 0;
    DWORD chunk = static_cast<DWORD>(std::min<size_t>(data.size() - done, 1 << 20));
    if (!WriteFile(h, data.data() + done, chunk, &wrote, nullptr) || wrote == 0) return false;
    done += wrote;
  }
  return true;
}
}  // namespace

void TStringList::SaveToFile(const std::string& fileName) const {
  // An existing file is emptied at opening; SaveToFileAtomic keeps the old content until the new
  // is complete.
  HANDLE h = CreateFileA(fileName.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) throw EFCreateError(Format(RtlText::FCreateError, fileName.c_str()));
  bool ok = WriteAll(h, Text());
  CloseHandle(h);
  if (!ok) throw EWriteError(RtlText::WriteError);
}

void TStringList::SaveToFileAtomic(const std::string& fileName) const {
  std::string dir = ExtractFilePath(fileName);
  char temp[MAX_PATH];
  // The new text goes to a unique file in the same directory, so the rename stays on one volume.
  if (!GetTempFileNameA(dir.empty() ? "." : dir.c_str(), "pav", 0, temp))
    throw EFCreateError(Format(RtlText::FCreateError, fileName.c_str()));
  const std::string text = Text();
  try {
    ReplaceFileWhole(fileName, temp, [&](HANDLE h) { return WriteAll(h, text); });
  } catch (...) {
    DeleteFileA(temp);  // made empty by the name's reservation even when it could not be opened
    throw;
  }
}

// The old file stays until the rename, which comes after the data is written, flushed and closed.
// tempName must be on the same volume, as the move flags do not allow copying.
void ReplaceFileWhole(const std::string& fileName, const std::string& tempName,
                      const std::function<bool(HANDLE)>& write) {
  HANDLE h = CreateFileA(tempName.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  bool created = h != INVALID_HANDLE_VALUE;
  bool ok = created;
  if (ok) {
    ok = write(h) && FlushFileBuffers(h);
    // CloseHandle stands first so that it runs even after a failed write; the open handle would
    // also block the rename and the delete.
    ok = CloseHandle(h) && ok;
  }
  if (ok) ok = MoveFileExA(tempName.c_str(), fileName.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH);
  if (!ok) {
    // Only a file this call made: whatever stood there before and could not be opened stays.
    if (created) DeleteFileA(tempName.c_str());
    throw EFCreateError(Format(RtlText::FCreateError, fileName.c_str()));
  }
}

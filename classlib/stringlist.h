// TStringList: an ordered list of strings with the class library's text and file rules.
//
// Text in: a line ends at CR LF, a lone CR or a lone LF; the text ends at its end or at the
// first NUL; a last line without a line end is a line like any other.
// Text out: every string followed by CR LF, the last one included; no strings give "".
#pragma once
#include <windows.h>
#include <functional>
#include <string>
#include <vector>
#include "duplicates.h"
#include "object.h"
#include "sysutils.h"

class EStringListError : public Exception {
public:
  using Exception::Exception;
};

// File errors of the class library: "Cannot create file %s", "Cannot open file %s", and the
// read and write errors.
class EStreamError : public Exception {
public:
  using Exception::Exception;
};
class EFCreateError : public EStreamError {
public:
  using EStreamError::EStreamError;
};
class EFOpenError : public EStreamError {
public:
  using EStreamError::EStreamError;
};
class EReadError : public EStreamError {
public:
  using EStreamError::EStreamError;
};
class EWriteError : public EStreamError {
public:
  using EStreamError::EStreamError;
};

// Writes a new file named tempName through write (false: the writing failed) and renames it
// over fileName, so the old file stays whole unless the new one is complete. Any failure
// raises EFCreateError "Cannot create file %s" with fileName and removes the new file.
void ReplaceFileWhole(const std::string& fileName, const std::string& tempName,
                      const std::function<bool(HANDLE)>& write);

// The file's bytes: EFOpenError "Cannot open file %s" when it cannot be opened, EReadError when
// reading fails.
std::string ReadFileText(const std::string& fileName);

class TStringList : public TObject {
public:
  TStringList() = default;

  int Count() const { return static_cast<int>(items_.size()); }
  // Index errors raise EStringListError "List index out of bounds (%d)".
  const std::string& Strings(int index) const;
  const std::string& operator[](int index) const { return Strings(index); }
  void Put(int index, const std::string& s);

  int Add(const std::string& s);  // at the end, or at its place when Sorted
  void Insert(int index, const std::string& s);
  void Delete(int index);
  void Clear() { items_.clear(); }
  void Exchange(int a, int b);
  void Move(int from, int to);
  void Assign(const TStringList& other) { items_ = other.items_; }
  void AddStrings(const TStringList& other);

  // First index of s, compared without regard to case by the user's locale; -1 when absent.
  int IndexOf(const std::string& s) const;
  // Sorted lists only: binary search; true when found, index = its place either way.
  bool Find(const std::string& s, int& index) const;

  // Ascending, without regard to case by the user's locale.
  void Sort();
  void CustomSort(const std::function<int(const TStringList&, int, int)>& compare);
  bool Sorted() const { return sorted_; }
  void SetSorted(bool value);
  TDuplicates Duplicates = dupIgnore;

  // Deletes every string for which unwanted is true; the others keep their order.
  void DeleteIf(const std::function<bool(const std::string&)>& unwanted);

  std::string Text() const;
  // False when a NUL ended the text before its end: the list then holds only what came before.
  bool SetText(const std::string& text);

  // Reads the whole file: EFOpenError "Cannot open file %s" when it cannot be opened,
  // EReadError when reading fails. The list is replaced only after a successful read.
  // False when a NUL ended the text before the end of the file (see SetText).
  bool LoadFromFile(const std::string& fileName);
  // Creates or truncates the file, then writes: EFCreateError "Cannot create file %s".
  void SaveToFile(const std::string& fileName) const;
  // Writes a new file beside fileName and renames it over fileName, so a failure leaves the
  // old file whole; any failure raises EFCreateError "Cannot create file %s" with fileName.
  void SaveToFileAtomic(const std::string& fileName) const;

  const std::vector<std::string>& Items() const { return items_; }

private:
  void CheckIndex(int index, int limit) const;
  std::vector<std::string> items_;
  bool sorted_ = false;
};

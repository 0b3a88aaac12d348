// An INI file read once, giving what the system's profile reader would give: one pass over the
// file instead of one pass per key (the profile reader parses the whole file on every call).
#pragma once
#include <initializer_list>
#include <string>
#include <string_view>
#include <cstdint>
#include <vector>

// One section: its lines in file order, comment lines (";...") left out.
class TIniSection {
public:
  struct TLine {
    std::string_view Key;    // blanks around it removed
    std::string_view Value;  // blanks around it removed; meaningful only with HasValue
    bool HasValue = false;   // false for a line without "="
    bool First = false;      // the first line of its key
  };

  // The value of Key as the profile reader gives it: from the key's first line (ASCII letters
  // compared without regard to case, as Wine does), one pair of enclosing quotation marks
  // (single or double) removed; Default when there is no such line or it has no "=".
  std::string Value(std::string_view Key, const std::string& Default) const;
  // The same as a view into the text read; false when Value would give the default.
  bool Find(std::string_view Key, std::string_view& Value) const;
  // A value without one pair of enclosing quotation marks, as the profile reader gives it.
  static std::string_view Unquoted(std::string_view Value);

  // Calls F with each key the profile reader lists for the section, in file order: the keys of
  // lines with "=". A line without a key ("=x") is passed over: the reader's list of names
  // would end there and lose the keys after it.
  template <typename F>
  void ForEachKey(F f) const {
    for (const TLine& line : Lines_)
      if (line.HasValue && !line.Key.empty()) f(line.Key);
  }

  template <typename F>
  void ForEachLine(F f) const {
    for (const TLine& line : Lines_) f(line);
  }

  void Add(TLine Line);

private:
  static size_t Hash(std::string_view Key);
  size_t Slot(std::string_view Key) const;  // of Key's first line, or the free one it would take

  std::vector<TLine> Lines_;
  std::vector<uint32_t> Slots_;  // the first line of each key, numbered from 1, by the key's hash
};

class TIniText {
public:
  // Reads FileName and keeps the first section of each of the names; a missing file or
  // section gives empty sections.
  TIniText(const std::string& FileName, std::initializer_list<const char*> Sections);
  TIniText(const TIniText&) = delete;
  TIniText& operator=(const TIniText&) = delete;
  const TIniSection& Section(const char* Name) const;

private:
  void Parse();
  void ReadThroughProfile(const std::string& fileName);

  std::string Text_;                     // the file, or the sections the profile reader gave
  std::vector<std::string> Names_;       // the names asked for, with their sections below
  std::vector<TIniSection> Sections_;
};

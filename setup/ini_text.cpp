#include "ini_text.h"
#include <windows.h>
#include <cstring>

namespace {

// The characters Wine's profile reader removes around keys and values (^Z, the DOS end of file,
// among them); line ends are CR and LF in any number.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1a'; }

char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
  return true;
}

std::string_view Trimmed(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

TIniSection::TLine LineOf(std::string_view text) {
  TIniSection::TLine line;
  size_t eq = text.find('=');
  if (eq == std::string_view::npos) {
    line.Key = text;
    return line;
  }
  line.Key = Trimmed(text.substr(0, eq));
  line.Value = Trimmed(text.substr(eq + 1));
  line.HasValue = true;
  return line;
}

// Files the reader here does not read as the profile reader would: a text with a byte-order
// mark (read as UTF-8 or UTF-16), with zero bytes, or a code page of more than one byte per
// character (whose second bytes may look like "=" or "]").
bool NeedsProfileReader(const std::string& text) {
  static const bool multiByte = [] {
    CPINFO info = {};
    return !GetCPInfo(CP_ACP, &info) || info.MaxCharSize > 1;
  }();
  if (multiByte) return true;
  auto startsWith = [&](const char* bom, size_t n) { return text.size() >= n && std::memcmp(text.data(), bom, n) == 0; };
  return startsWith("\xEF\xBB\xBF", 3) || startsWith("\xFF\xFE", 2) || startsWith("\xFE\xFF", 2) ||
         std::memchr(text.data(), '\0', text.size()) != nullptr;
}

bool ReadWholeFile(const std::string& fileName, std::string& text) {
  HANDLE h = CreateFileA(fileName.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                         FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  LARGE_INTEGER size = {};
  bool ok = GetFileSizeEx(h, &size) && size.QuadPart < 0x40000000;
  DWORD read = 0;
  if (ok) {
    text.resize(static_cast<size_t>(size.QuadPart));
    ok = text.empty() || ReadFile(h, text.data(), static_cast<DWORD>(text.size()), &read, nullptr);
    text.resize(read);
  }
  CloseHandle(h);
  return ok;
}

}  // namespace

size_t TIniSection::Hash(std::string_view s) {
  size_t h = 2166136261u;
  for (char c : s) h = (h ^ static_cast<unsigned char>(AsciiLower(c))) * 16777619u;
  return h;
}

size_t TIniSection::Slot(std::string_view key) const {
  size_t mask = Slots_.size() - 1;
  for (size_t i = Hash(key) & mask;; i = (i + 1) & mask)
    if (Slots_[i] == 0 || SameNoCase(Lines_[Slots_[i] - 1].Key, key)) return i;
}

void TIniSection::Add(TLine Line) {
  // An open table of line numbers (0: free), at most half full.
  if ((Lines_.size() + 1) * 2 > Slots_.size()) {
    std::vector<uint32_t> old = std::move(Slots_);
    Slots_.assign(old.empty() ? 64 : old.size() * 2, 0);
    for (uint32_t n : old)
      if (n) Slots_[Slot(Lines_[n - 1].Key)] = n;
  }
  size_t slot = Slot(Line.Key);
  Line.First = Slots_[slot] == 0;
  Lines_.push_back(Line);
  if (Line.First) Slots_[slot] = static_cast<uint32_t>(Lines_.size());
}

std::string_view TIniSection::Unquoted(std::string_view Value) {
  if (Value.size() >= 2 && (Value[0] == '"' || Value[0] == '\'') && Value.back() == Value[0])
    return Value.substr(1, Value.size() - 2);
  return Value;
}

bool TIniSection::Find(std::string_view Key, std::string_view& Value) const {
  if (Slots_.empty()) return false;
  uint32_t n = Slots_[Slot(Key)];
  if (n == 0 || !Lines_[n - 1].HasValue) return false;
  Value = Unquoted(Lines_[n - 1].Value);
  return true;
}

std::string TIniSection::Value(std::string_view Key, const std::string& Default) const {
  std::string_view value;
  return Find(Key, value) ? std::string(value) : Default;
}

TIniText::TIniText(const std::string& FileName, std::initializer_list<const char*> Sections) {
  for (const char* name : Sections) Names_.push_back(name);
  Sections_.resize(Names_.size());
  if (!ReadWholeFile(FileName, Text_)) return;
  if (NeedsProfileReader(Text_)) ReadThroughProfile(FileName);
  else Parse();
}

const TIniSection& TIniText::Section(const char* Name) const {
  for (size_t i = 0; i < Names_.size(); ++i)
    if (Names_[i] == Name) return Sections_[i];
  static const TIniSection none;
  return none;
}

void TIniText::Parse() {
  // As the profile reader: lines end at CR or LF; a line that starts with "[" and holds a "]"
  // opens the section named by the text up to its last "]"; only the first section of a name
  // counts; lines before any section belong to none.
  std::vector<bool> seen(Names_.size());
  TIniSection* current = nullptr;
  const char* p = Text_.data();
  const char* end = p + Text_.size();
  while (p < end) {
    const char* q = p;
    while (q < end && *q != '\r' && *q != '\n') ++q;
    std::string_view line = Trimmed(std::string_view(p, static_cast<size_t>(q - p)));
    while (q < end && (*q == '\r' || *q == '\n')) ++q;
    p = q;
    if (line.empty()) continue;
    if (line[0] == '[') {
      size_t close = line.rfind(']');
      if (close != std::string_view::npos) {
        std::string_view name = line.substr(1, close - 1);
        current = nullptr;
        for (size_t i = 0; i < Names_.size(); ++i)
          if (!seen[i] && SameNoCase(name, Names_[i])) {
            seen[i] = true;
            current = &Sections_[i];
            break;
          }
        continue;
      }
    }
    if (current && line[0] != ';') current->Add(LineOf(line));
  }
}

void TIniText::ReadThroughProfile(const std::string& fileName) {
  // The profile reader gives each section as "key=value" texts, each ended by a zero.
  std::vector<std::pair<size_t, size_t>> spans;  // of each section in Text_
  std::string all;
  for (const std::string& name : Names_) {
    std::vector<char> buf(Text_.size() + 64);
    DWORD n;
    for (;;) {
      n = GetPrivateProfileSectionA(name.c_str(), buf.data(), static_cast<DWORD>(buf.size()), fileName.c_str());
      if (n + 2 < buf.size()) break;  // a cut section comes back two short of the buffer
      buf.resize(buf.size() * 2);
    }
    spans.emplace_back(all.size(), n);
    all.append(buf.data(), n);
  }
  Text_ = std::move(all);
  for (size_t i = 0; i < spans.size(); ++i) {
    const char* p = Text_.data() + spans[i].first;
    const char* end = p + spans[i].second;
    while (p < end && *p) {
      size_t len = std::strlen(p);
      std::string_view entry(p, len);
      if (entry[0] != ';') Sections_[i].Add(LineOf(entry));
      p += len + 1;
    }
  }
}

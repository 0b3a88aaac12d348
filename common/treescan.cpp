#include "treescan.h"
#include <windows.h>
#include <algorithm>
#include "formdesc.h"
#include "forms.h"
#include "sysutils.h"

namespace {

// The attribute bit of a volume label in a directory entry (not named by the system headers).
constexpr DWORD kVolumeLabel = 0x00000008;

// Closes an enumeration however the scope is left, an event handler's exception included.
class TFindHandle {
public:
  explicit TFindHandle(HANDLE h) : h_(h) {}
  ~TFindHandle() {
    if (h_ != INVALID_HANDLE_VALUE) FindClose(h_);
  }
  TFindHandle(const TFindHandle&) = delete;
  TFindHandle& operator=(const TFindHandle&) = delete;
  bool Valid() const { return h_ != INVALID_HANDLE_VALUE; }
  HANDLE Get() const { return h_; }

private:
  HANDLE h_;
};

struct TFoundFile {
  std::string path;
  int size;
};

bool IsDots(const char* name) { return name[0] == '.' && (!name[1] || (name[1] == '.' && !name[2])); }

// The user's locale's sort key of a text, without regard to case: keys compared byte by byte
// order as the locale's comparison of the texts does, so a folder's entries are sorted with one
// locale call per entry instead of one per comparison.
std::string SortKey(const std::string& s) {
  const DWORD flags = LCMAP_SORTKEY | NORM_IGNORECASE;
  std::string key(s.size() * 8 + 16, '\0');
  int n = LCMapStringA(LOCALE_USER_DEFAULT, flags, s.data(), static_cast<int>(s.size()), key.data(),
                       static_cast<int>(key.size()));
  if (n == 0) {
    n = LCMapStringA(LOCALE_USER_DEFAULT, flags, s.data(), static_cast<int>(s.size()), nullptr, 0);
    key.assign(n > 0 ? n : 0, '\0');
    if (n > 0) LCMapStringA(LOCALE_USER_DEFAULT, flags, s.data(), static_cast<int>(s.size()), key.data(), n);
  }
  key.resize(n > 0 ? n : 0);
  return key;
}

// Sorts without regard to case by the user's locale and drops a text already present (the
// first one added stays), as a sorted list that ignores duplicates would hold them; sorting
// once keeps a folder of very many entries from costing an insertion per entry.
template <class T, class Text>
void SortUnique(std::vector<T>& items, Text text) {
  struct TKeyed {
    std::string key;
    size_t index;
  };
  std::vector<TKeyed> keyed;
  keyed.reserve(items.size());
  for (size_t i = 0; i < items.size(); ++i) keyed.push_back({SortKey(text(items[i])), i});
  std::stable_sort(keyed.begin(), keyed.end(), [](const TKeyed& a, const TKeyed& b) { return a.key < b.key; });
  std::vector<T> sorted;
  sorted.reserve(items.size());
  for (size_t i = 0; i < keyed.size(); ++i)
    if (i == 0 || keyed[i].key != keyed[i - 1].key) sorted.push_back(std::move(items[keyed[i].index]));
  items.swap(sorted);
}

// The directory part of a path ending in "\": the final "\" goes unless a ":" or another "\"
// comes before it.
std::string DirectoryPart(const std::string& s) {
  if (s.size() >= 2 && s.back() == '\\' && s[s.size() - 2] != ':' && s[s.size() - 2] != '\\')
    return s.substr(0, s.size() - 1);
  return s;
}

}  // namespace

TTreeScanner::TTreeScanner(TComponent* owner) : TComponent(owner) {}

std::string TTreeScanner::GetToken(const std::string& s, int index, char sep) {
  size_t pos = 0;
  int n = 0;
  while (pos < s.size()) {
    if (s[pos] == sep) {
      ++pos;
      continue;
    }
    size_t end = s.find(sep, pos);
    if (end == std::string::npos) end = s.size();
    if (n++ == index) return s.substr(pos, end - pos);
    pos = end;
  }
  return {};
}

std::vector<std::string> TTreeScanner::Masks() const {
  std::vector<std::string> masks;
  size_t pos = 0;
  while (pos <= FileMask.size()) {
    size_t end = FileMask.find(';', pos);
    if (end == std::string::npos) end = FileMask.size();
    if (end > pos) masks.push_back(FileMask.substr(pos, end - pos));
    pos = end + 1;
  }
  return masks;
}

int TTreeScanner::MaskCount() const { return static_cast<int>(Masks().size()); }

std::string TTreeScanner::GetMask(int index) const { return GetToken(FileMask, index, ';'); }

void TTreeScanner::Execute() {
  searchInProgress_ = true;
  try {
    fileFound_.clear();
    fileSize_ = 0;
    if (InitialDirectory.empty()) {
      char buf[MAX_PATH + 1] = {};
      DWORD n = GetCurrentDirectoryA(sizeof(buf), buf);
      if (n > 0 && n < sizeof(buf)) InitialDirectory = buf;
    }
    InitialDirectory = IncludeTrailingBackslash(DirectoryPart(IncludeTrailingBackslash(InitialDirectory)));
    ContinueSearch = true;
    ScanDirectory(InitialDirectory);
  } catch (...) {
    searchInProgress_ = false;
    throw;
  }
  searchInProgress_ = false;
}

void TTreeScanner::ScanDirectory(const std::string& directory) {
  if (Application) Application->ProcessMessages();
  if (!ContinueSearch) return;

  fileSize_ = 0;
  fileFound_ = directory;
  if (OnDirectoryFound) OnDirectoryFound(this);

  WIN32_FIND_DATAA data;
  std::vector<std::string> folders;
  {
    TFindHandle find(FindFirstFileA((directory + "*.*").c_str(), &data));
    if (find.Valid()) {
      do {
        if ((data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
            !(data.dwFileAttributes & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | kVolumeLabel)) &&
            !IsDots(data.cFileName))
          folders.push_back(directory + data.cFileName + "\\");
      } while (FindNextFileA(find.Get(), &data));
    }
  }
  SortUnique(folders, [](const std::string& s) -> const std::string& { return s; });

  std::vector<TFoundFile> files;
  for (const std::string& mask : Masks()) {
    TFindHandle find(FindFirstFileA((directory + mask).c_str(), &data));
    if (!find.Valid()) continue;
    do {
      if (!(data.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | kVolumeLabel)))
        files.push_back({directory + data.cFileName, static_cast<int>(data.nFileSizeLow)});
    } while (FindNextFileA(find.Get(), &data));
  }
  SortUnique(files, [](const TFoundFile& f) -> const std::string& { return f.path; });

  for (const TFoundFile& f : files) {
    fileFound_ = f.path;
    fileSize_ = f.size;
    if (OnFileFound) OnFileFound(this);
  }
  fileSize_ = 0;

  for (const std::string& folder : folders) {
    if (Recursive) {
      ScanDirectory(folder);
    } else {
      fileFound_ = folder;
      if (OnDirectoryFound) OnDirectoryFound(this);
    }
  }
  if (OnDirectoryDone) OnDirectoryDone(this);
}

bool TTreeScanner::SetProperty(const std::string& name, const FormValue& v) {
  if (name == "OnDirectoryFound") OnDirectoryFound = v.AsEvent<TNotifyEvent>();
  else if (name == "OnDirectoryDone") OnDirectoryDone = v.AsEvent<TNotifyEvent>();
  else if (name == "OnFileFound") OnFileFound = v.AsEvent<TNotifyEvent>();
  else if (name == "InitialDirectory") InitialDirectory = v.AsText();
  else if (name == "FileMask") FileMask = v.AsText();
  else if (name == "Recursive") Recursive = v.AsBool();
  else return TComponent::SetProperty(name, v);
  return true;
}

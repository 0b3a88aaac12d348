#include "filelistmanager.h"
#include "rtlconsts.h"
#include "sysutils.h"

TFileListManager::TFileListManager(const std::string& listFile, TListType listType)
    : Items(new TStringList), ListType(ltWallpaper) {
  SetFileName(listFile);
  ListType = listType;
  Load();
}

TFileListManager::~TFileListManager() { delete Items; }

void TFileListManager::SetFileName(const std::string& path) { ListFile = path; }

void TFileListManager::Load() {
  if (!FileExists(ListFile)) return;
  try {
    // A NUL before the end (a damaged file, or one an editor saved as UTF-16) leaves the rest
    // unread: the entries before it show, and Save must not cut the file down to them.
    if (!Items->LoadFromFile(ListFile)) unreadFile_ = true;
  } catch (...) {
    // Locked, unreadable or too large: the list stays empty, and Save must not replace the file.
    unreadFile_ = true;
    return;
  }
  RemoveBlankLines();
}

namespace {
// Empty once trimmed of the codes up to 32 at both ends, that is: nothing above 32 in it.
bool IsBlankLine(const std::string& s) {
  for (char c : s)
    if (static_cast<unsigned char>(c) > ' ') return false;
  return true;
}
}  // namespace

void TFileListManager::RemoveBlankLines() { Items->DeleteIf(IsBlankLine); }

void TFileListManager::Save() {
  if (unreadFile_ && FileExists(ListFile)) {
    // Entries that were never read would be lost: an empty list leaves the file alone, one with
    // entries stops the save.
    if (Items->Count() == 0) return;
    throw EFCreateError(Format(RtlText::FCreateError, ListFile.c_str()));
  }
  Items->SaveToFileAtomic(ListFile);
  unreadFile_ = false;
}

int TFileListManager::GetCount() const { return Items->Count(); }

TListType TFileListManager::GetListType() const { return ListType; }

std::string TFileListManager::GetFileMask() const { return FileMasks[ListType]; }

void TFileListManager::Sort() { Items->Sort(); }

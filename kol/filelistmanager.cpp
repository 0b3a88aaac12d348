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
    Items->LoadFromFile(ListFile);
  } catch (...) {
    // Locked, unreadable or too large: the list stays empty, and Save must not replace the file.
    unreadFile_ = true;
    return;
  }
  RemoveBlankLines();
}

void TFileListManager::RemoveBlankLines() {
  for (int i = Items->Count() - 1; i >= 0; --i)
    if (Trim(Items->Strings(i)).empty()) Items->Delete(i);
}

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

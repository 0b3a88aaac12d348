#include "filelistmanager.h"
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
  } catch (const Exception&) {
    // Locked or unreadable: the list stays empty, and Save must not wipe the file.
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
  if (unreadFile_ && Items->Count() == 0) return;
  Items->SaveToFileAtomic(ListFile);
  unreadFile_ = false;
}

int TFileListManager::GetCount() const { return Items->Count(); }

TListType TFileListManager::GetListType() const { return ListType; }

std::string TFileListManager::GetFileMask() const { return FileMasks[ListType]; }

void TFileListManager::Sort() { Items->Sort(); }

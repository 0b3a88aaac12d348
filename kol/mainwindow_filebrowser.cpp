// The main window's left half and its list commands: entries chosen from the file box or
// dropped from the shell, removed and moved; renaming and deleting entries' files (which act on
// the disk at once); going to a typed or an entry's directory, refreshing, the drive check.
// Every edit changes the shown list in memory only; Apply writes it.
#include "mainform.h"
#include <shellapi.h>
#include <algorithm>
#include "editdialogue.h"
#include "fd_com.h"
#include "kolmsgs.h"
#include "listbox_com.h"
#include "msg_com.h"
#include "sysutils.h"

namespace {
void RestoreAttributes(const std::string& path, DWORD attributes) {
  if (attributes != INVALID_FILE_ATTRIBUTES) SetFileAttributesA(path.c_str(), attributes);
}

// A new name stays a name in the entry's own folder: no folder part, no drive, no stream.
bool IsPlainFileName(const std::string& name) {
  return !name.empty() && name.find_first_of("\\/:") == std::string::npos;
}

class CriticalErrorBoxesOff {
public:
  CriticalErrorBoxesOff() : previous_(SetErrorMode(SEM_FAILCRITICALERRORS)) {}
  ~CriticalErrorBoxesOff() { SetErrorMode(previous_); }

private:
  UINT previous_;
};

// The selected rows of a multi-select box, first to last, in one message: asked row by row, a
// long box costs a message per row.
std::vector<int> SelectedIndices(TListBox* box) {
  const int count = box->SelCount();
  if (count <= 0) return {};
  std::vector<int> rows(count);
  LRESULT got = SendMessageA(box->Handle(), LB_GETSELITEMS, count, reinterpret_cast<LPARAM>(rows.data()));
  rows.resize(got > 0 ? static_cast<size_t>(got) : 0);
  return rows;
}

// A box that shows no change while many rows come or go, and is drawn once afterwards.
class RedrawAfter {
public:
  explicit RedrawAfter(TListBox* box) : box_(box) { SendMessageA(box_->Handle(), WM_SETREDRAW, FALSE, 0); }
  ~RedrawAfter() {
    SendMessageA(box_->Handle(), WM_SETREDRAW, TRUE, 0);
    InvalidateRect(box_->Handle(), nullptr, TRUE);
  }

private:
  TListBox* box_;
};

class DropRelease {
public:
  explicit DropRelease(HDROP drop) : drop_(drop) {}
  ~DropRelease() { DragFinish(drop_); }

private:
  HDROP drop_;
};
}  // namespace

// The shown list's entries as a set while one add command runs, so that a duplicate test is one
// look-up and adding many files to a long list stays linear.
struct TfmVelmora::ListedIndex {
  explicit ListedIndex(TfmVelmora& form) : form_(form) {
    const auto& items = form.CurrentList->Items->Items();
    form.listed_ = std::make_unique<std::unordered_set<std::string>>(items.begin(), items.end());
  }
  ~ListedIndex() { form_.listed_.reset(); }
  TfmVelmora& form_;
};

// --- entries in and out ----------------------------------------------------------------------

void TfmVelmora::AddEntry(const std::string& path) {
  CurrentList->Items->Add(path);
  lbSelected->Items.Add(ShowFullPath ? path : ExtractFileName(path));
  if (listed_) listed_->insert(path);
}

bool TfmVelmora::IsListed(const std::string& path) const {
  if (listed_) return listed_->count(path) > 0;
  const auto& items = CurrentList->Items->Items();
  return std::find(items.begin(), items.end(), path) != items.end();
}

int TfmVelmora::FocusedEntryIndex() const {
  if (!CurrentList) return -1;
  int index = lbSelected->ItemIndex();
  int count = std::min(lbSelected->Items.Count(), CurrentList->Items->Count());
  return index >= 0 && index < count ? index : -1;
}

void TfmVelmora::AddSelectedFromFileBox(TFileListBox* fileBox) {
  if (!CurrentList) return;
  ListedIndex listed(*this);
  RedrawAfter redraw(lbSelected);
  const std::string dir = dlbDirectory->Directory();
  for (int i : SelectedIndices(fileBox)) {
    // Joined without doubling the "\" of a drive's root; a share's leading "\\" stays.
    std::string path = IncludeTrailingBackslash(dir) + fileBox->Items.Get(i);
    if (!IsListed(path)) AddEntry(path);
  }
}

void TfmVelmora::AddFoundFiles(TListBox* listBox) {
  if (CurrentList) {
    ListedIndex listed(*this);
    RedrawAfter redraw(lbSelected);
    for (int i : SelectedIndices(listBox)) {
      std::string path = listBox->Items.Get(i);
      if (!IsListed(path)) AddEntry(path);
    }
  }
  UpdateButtonStates();
  ShowPreview(imgbmp);
}

void TfmVelmora::flbFilesDblClick(TObject*) {
  AddSelectedFromFileBox(flbFiles);
  ListBoxUnselectAll(flbFiles);
  UpdateButtonStates();
}

void TfmVelmora::sbtnSelectItemClick(TObject* sender) {
  int focused = flbFiles->ItemIndex();
  flbFilesDblClick(sender);
  if (focused >= 0 && focused + 1 < flbFiles->Items.Count()) {
    flbFiles->SetSelected(focused + 1, true);
    flbFiles->SetItemIndex(focused + 1);
  }
  ShowPreview(imgbmp);
}

void TfmVelmora::sbtnSelectAllClick(TObject*) {
  ListBoxSelectAll(flbFiles);
  AddSelectedFromFileBox(flbFiles);
  ListBoxUnselectAll(flbFiles);
  UpdateButtonStates();
  ShowPreview(imgbmp);
}

void TfmVelmora::RemoveSelectedEntries(TListBox* listBox, TStringList* list) {
  const int paired = std::min(listBox->Items.Count(), list->Count());
  std::vector<int> rows = SelectedIndices(listBox);
  rows.erase(std::remove_if(rows.begin(), rows.end(), [paired](int row) { return row >= paired; }), rows.end());
  if (rows.empty()) return;
  // The list is compacted in one pass: deleting entry by entry would move the rest of the list
  // for every entry removed.
  std::vector<bool> removed(list->Count(), false);
  for (int row : rows) removed[row] = true;
  TStringList kept;
  for (int i = 0; i < list->Count(); ++i)
    if (!removed[i]) kept.Add(list->Strings(i));
  list->Assign(kept);
  RedrawAfter redraw(listBox);
  if (static_cast<int>(rows.size()) == listBox->Items.Count()) {
    listBox->Items.Clear();
  } else {
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) listBox->Items.Delete(*row);
  }
}

void TfmVelmora::lbSelectedDblClick(TObject*) {
  if (CurrentList) RemoveSelectedEntries(lbSelected, CurrentList->Items);
  ListBoxUnselectAll(lbSelected);
  UpdateButtonStates();
}

void TfmVelmora::sbtnRemoveItemClick(TObject* sender) {
  int focused = lbSelected->ItemIndex();
  lbSelectedDblClick(sender);
  if (focused >= 0 && focused < lbSelected->Items.Count()) {
    lbSelected->SetSelected(focused, true);
    lbSelected->SetItemIndex(focused);
  }
  ShowPreview(imgbmp);
}

void TfmVelmora::sbtnRemoveAllClick(TObject*) {
  ListBoxSelectAll(lbSelected);
  if (CurrentList) RemoveSelectedEntries(lbSelected, CurrentList->Items);
  ListBoxUnselectAll(lbSelected);
  UpdateButtonStates();
  ShowPreview(imgbmp);
}

// --- moving ----------------------------------------------------------------------------------

void TfmVelmora::MoveEntry(int fromIndex, int toIndex) {
  CurrentList->Items->Move(fromIndex, toIndex);
  lbSelected->Items.Move(fromIndex, toIndex);
  lbSelected->SetSelected(toIndex, true);
  lbSelected->SetItemIndex(toIndex);  // the focus goes along, so the entry moves on next time
}

void TfmVelmora::sbtnMoveDownClick(TObject*) {
  int i = FocusedEntryIndex();
  if (i >= 0 && i < std::min(lbSelected->Items.Count(), CurrentList->Items->Count()) - 1) MoveEntry(i, i + 1);
  SetCancelEnabled(true);
}

void TfmVelmora::sbtnMoveUpClick(TObject*) {
  int i = FocusedEntryIndex();
  if (i > 0) MoveEntry(i, i - 1);
  SetCancelEnabled(true);
}

void TfmVelmora::sbtnSortClick(TObject*) {
  if (CurrentList) CurrentList->Sort();
  RefreshSelectedList();
}

// --- dropped files ---------------------------------------------------------------------------

bool TfmVelmora::CheckFileType(const std::string& name) {
  const std::string mask = CurrentList->GetFileMask();
  const std::string trimmed = Trim(name);
  // A substring test, not a pattern match: ".JPE" suits "*.JPG;*.JPEG" too.
  const std::string ext = Trim(UpperCase(ExtractFileExt(trimmed)));
  if (!ext.empty() && mask.find(ext) != std::string::npos) return true;
  ErrorMessage(Format(KolText::NotListFileType, trimmed.c_str(), mask.c_str()), 0);
  return false;
}

void TfmVelmora::AppMessage(MSG& msg, bool& handled) {
  if (msg.message != WM_DROPFILES) return;
  HDROP drop = reinterpret_cast<HDROP>(msg.wParam);
  DropRelease release(drop);
  handled = true;
  if (!CurrentList) return;
  const UINT count = DragQueryFileA(drop, 0xFFFFFFFF, nullptr, 0);
  for (UINT i = 0; i < count; ++i) {
    // The name at its full length: the shell is asked for the length first.
    std::string name(DragQueryFileA(drop, i, nullptr, 0) + 1, '\0');
    name.resize(DragQueryFileA(drop, i, name.data(), static_cast<UINT>(name.size())));
    if (CheckFileType(name) && CurrentList->Items->IndexOf(name) < 0) AddEntry(name);
  }
  RefreshSelectedList();
  UpdateButtonStates();
}

// --- renaming and deleting files -------------------------------------------------------------

void TfmVelmora::sbtnRenameFileClick(TObject*) {
  const int index = FocusedEntryIndex();
  if (index < 0) return;
  TListConfig* list = CurrentList;
  const std::string entry = list->Items->Strings(index);
  const std::string dir = ExtractFilePath(entry), name = ExtractFileName(entry);
  const DWORD attributes = GetFileAttributesA((dir + name).c_str());
  auto dialog = std::make_unique<TfmRenameFile>(nullptr);
  dialog->SetText(name);
  dialog->SetMaxLength(EditTextMaxLength);
  if (dialog->ShowModal() != mrOk) return;
  std::string newName = dialog->GetText();
  if (!IsPlainFileName(newName)) {
    ErrorMessage(Format(KolText::RenameFailed, name.c_str(), newName.c_str()), 0);
    return;
  }
  // A read-only, hidden or system file is renamed too; it gets its attributes back.
  SetFileAttributesA((dir + name).c_str(), FILE_ATTRIBUTE_NORMAL);
  if (ExtractFileExt(dir + newName).empty()) {
    newName += ExtractFileExt(name);
    dialog->SetText(newName);
  }
  if (!MoveFileA((dir + name).c_str(), (dir + newName).c_str())) {
    ErrorMessage(Format(KolText::RenameFailed, name.c_str(), newName.c_str()), 0);
    RestoreAttributes(dir + name, attributes);
    return;
  }
  // The list may have changed while the dialog was open (a drop): only the same entry is renamed.
  if (CurrentList == list && index < list->Items->Count() && list->Items->Strings(index) == entry) {
    list->Items->Put(index, dir + newName);
    RefreshSelectedList();
    RefreshFileBox();
    lbSelected->SetTopIndex(index);
  }
  RestoreAttributes(dir + newName, attributes);
}

void TfmVelmora::sbtnDeleteClick(TObject*) {
  if (lbSelected->SelCount() < 1 || !Confirm(KolText::DeleteConfirm)) return;
  DeleteSelectedFiles();
}

void TfmVelmora::DeleteSelectedFiles() {
  if (!CurrentList) return;
  TStringList& items = *CurrentList->Items;
  const int paired = std::min(items.Count(), lbSelected->Items.Count());
  std::vector<int> rows = SelectedIndices(lbSelected);
  std::vector<bool> deleted(items.Count(), false);
  // From the last entry down, as the messages come; the list is compacted once afterwards.
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    const int i = *row;
    if (i >= paired) continue;
    const std::string path = items[i];
    // Only a fully qualified name without wildcards reaches the disk: a relative one would name
    // a file of the current directory.
    if (IsRecyclableName(path)) {
      const DWORD attributes = GetFileAttributesA(path.c_str());
      SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
      if (DeleteToRecycleBin(path) == 0) {
        deleted[i] = true;
        continue;
      }
      RestoreAttributes(path, attributes);
    }
    ErrorMessage(Format(KolText::CannotDelete, path.c_str()), 0);
  }
  if (std::find(deleted.begin(), deleted.end(), true) != deleted.end()) {
    TStringList kept;
    for (int i = 0; i < items.Count(); ++i)
      if (!deleted[i]) kept.Add(items[i]);
    items.Assign(kept);
  }
  RefreshSelectedList();
  RefreshFileBox();
  SetCancelEnabled(false);
}

// --- directories and drives ------------------------------------------------------------------

void TfmVelmora::miDirectoryGotoDirectoryClick(TObject*) {
  std::string text;
  try {
    auto dialog = std::make_unique<TfmEditDialogue>(nullptr);
    dialog->SetCaption(KolText::GotoDirectoryCaption);
    dialog->SetText("");
    dialog->SetMaxLength(EditTextMaxLength);
    if (dialog->ShowModal() != mrOk) return;
    text = dialog->GetText();
    if (!text.empty()) dlbDirectory->SetDirectory(text);
  } catch (const EInOutError&) {
    ErrorMessage(Format(KolText::DirectoryMissing, text.c_str()), 0);
  } catch (...) {
    ErrorMessage(Format(KolText::DirectoryChangeFailed, text.c_str()), 0);
  }
}

void TfmVelmora::miSelectedListboxGotoDirectoryClick(TObject*) {
  int index = FocusedEntryIndex();
  if (index < 0) return;
  // A folder that is gone raises the directory box's input/output error, shown as any error.
  flbFiles->ApplyFilePath(ExtractFilePath(CurrentList->Items->Strings(index)));
}

void TfmVelmora::miFileListBoxMenuUpdateClick(TObject*) { flbFiles->Update(); }

void TfmVelmora::miDirectoryUpdateClick(TObject*) { dlbDirectory->Update(); }

void TfmVelmora::dlbDirectoryChange(TObject*) {
  UpdateButtonStates();
  ShowPreview(imgbmp);
}

bool TfmVelmora::DriveReady(char letter) {
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  if (letter < 'A' || letter > 'Z') throw EConvertError(KolText::InvalidDriveId);
  // An empty floppy or card drive would otherwise ask for a disk in a box of the system's own.
  CriticalErrorBoxesOff noBoxes;
  DWORD sectors, bytes, freeClusters, clusters;
  const std::string root = std::string(1, letter) + ":\\";
  return GetDiskFreeSpaceA(root.c_str(), &sectors, &bytes, &freeClusters, &clusters) != FALSE;
}

void TfmVelmora::dcbDriveClick(TObject*) {
  int index = dcbDrive->ItemIndex();
  if (index < 0 || index >= dcbDrive->Items.Count()) return;
  const std::string item = dcbDrive->Items.Get(index);
  if (item.empty() || DriveReady(item[0])) return;
  ErrorMessage(KolText::DriveNotReady, 0);
  dlbDirectory->Items.Clear();
  flbFiles->Items.Clear();
  // Without a choice the drive box does not move the directory box to the drive.
  dcbDrive->SetItemIndex(-1);
}

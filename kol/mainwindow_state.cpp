// The main window's state: button states, the pending changes Cancel stands for, the next file.
#include "mainform.h"
#include "kolmsgs.h"
#include "reg_utl.h"
#include "sysutils.h"

void TfmVelmora::SetCancelEnabled(bool on) { btnCancel->SetEnabled(on); }

void TfmVelmora::EnableListButtons(bool on) {
  for (TSpeedButton* b : {sbtnUseItem, sbtnFileValidation, sbtnDelete, sbtnRenameFile, sbtnMoveUp,
                          sbtnMoveDown, sbtnFullPath})
    b->SetEnabled(on);
}

void TfmVelmora::EnableRemoveButtons(bool on) {
  sbtnRemoveAll->SetEnabled(on);
  sbtnRemoveItem->SetEnabled(on);
}

void TfmVelmora::EnableChooseButtons(bool on) {
  sbtnSelectItem->SetEnabled(on);
  sbtnSelectAll->SetEnabled(on);
  miFileListBoxMenuChooseAll->Enabled = on;
  miFileListBoxMenuChooseSelectedFiles->Enabled = on;
  miDirectoryChooseAll->Enabled = on;
}

void TfmVelmora::UpdateButtonStates() {
  bool hasEntries = lbSelected->Items.Count() > 0;
  EnableListButtons(hasEntries);
  for (TMenuItem* item : {miSelectedListboxPreview, miSelectedListboxRemoveAll, miSelectedListboxGotoDirectory,
                          miSelectedListboxUseImage, miSelectedListboxRemoveSelected, miSelectedListboxRenameFile,
                          miSelectedListboxValidateFiles, miSelectedListboxDeleteSelectedFiles, boxConfigure})
    item->Enabled = hasEntries;
  EnableRemoveButtons(hasEntries);
  bool hasFiles = flbFiles->Items.Count() > 0;
  EnableChooseButtons(hasFiles);
  miFileListBoxMenuPreview->Enabled = hasFiles;
  SetCancelEnabled(true);
}

void TfmVelmora::RefreshFileBox() {
  std::string top;
  if (flbFiles->Items.Count() > 0) top = flbFiles->Items.Get(flbFiles->TopIndex());
  flbFiles->Update();
  int index = top.empty() ? -1 : flbFiles->Items.IndexOf(top);
  flbFiles->SetTopIndex(index >= 0 ? index : 0);
}

void TfmVelmora::UpdateNextLabel() {
  std::string path;
  if (CurrentList) CurrentList->ReadCurrentFile(path);
  std::string caption = ExtractFileName(path);
  if (Trim(caption).empty()) caption = KolText::NoNextFile;
  lblNext->SetCaption(caption);
}

std::string TfmVelmora::ReadTileWallpaper() {
  std::string value;
  ReadRegistryString(KolText::CurrentUserRoot, KolText::TileValuePath, value);
  return value;
}

// The main window's commands on all lists at once and on the desktop: Apply, OK and closing,
// Cancel, Change (the change runner), Use, the Centre/Tile choice, Help and About.
#include "mainform.h"
#include <exception>
#include "aboutbox.h"
#include "fd_com.h"
#include "kolmsgs.h"
#include "msg_com.h"
#include "reg_utl.h"
#include "sysutils.h"
#include "win_com.h"

TListBox* TfmVelmora::SelectedListBox() { return lbSelected; }

void TfmVelmora::SaveAllLists() {
  for (TListConfig* list : Lists) list->Save();
}

void TfmVelmora::SaveAllSettings() {
  // Saved in the program's own order, the wallpaper before the shut-down logo: it decides whose
  // settings are written when one of them cannot be.
  constexpr TListId saveOrder[] = {liStartupLogo,    liWaitLogo, liWallpaper,   liShutdownLogo, liStartupSound,
                                   liShutdownSound, liSaver,    liArrowCursor, liWaitCursor,   liAppStartingCursor};
  for (TListId id : saveOrder) Lists[id]->SaveSettings();
}

void TfmVelmora::LoadAllSettings() {
  // Every list reads its settings, also after one that fails: the first failure is raised at
  // the end, so one damaged value leaves no other list with what it held before the runner.
  std::exception_ptr first;
  for (TListConfig* list : Lists) {
    try {
      list->LoadSettings();
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  if (first) std::rethrow_exception(first);
}

void TfmVelmora::SaveTileSetting() {
  // No choice (the setting was missing or not a number at the first showing): the system's
  // setting is left as it is, where "-1" would find no choice at every later start again.
  int tile = cmbTile->ItemIndex();
  if (tile < 0) return;
  std::string text = IntToStr(tile);
  // The NT family names the users' keys by security identifier, not by user name: the value
  // there is written where it can be, and its failure stops nothing.
  try {
    WriteRegistryString(KolText::UsersRoot, "\\" + GetCurrentUserName() + KolText::TileValuePath, text);
  } catch (const Exception&) {
  }
  WriteRegistryString(KolText::CurrentUserRoot, KolText::TileValuePath, text);
}

void TfmVelmora::btnApplyClick(TObject*) {
  SaveAllLists();
  StoreOptionControls(CurrentList);
  SaveAllSettings();
  SetCancelEnabled(false);
  SaveTileSetting();
  UpdateNextLabel();
}

void TfmVelmora::btnOKClick(TObject* sender) {
  btnApplyClick(sender);
  Close();
}

void TfmVelmora::FormClose(TObject* sender, TCloseAction&) {
  if (ModalResult != mrCancel) btnApplyClick(sender);
}

void TfmVelmora::btnCancelClick(TObject*) { Close(); }

bool TfmVelmora::StartRunner(bool withChange) {
  aeRunner->ExeParams()->Clear();
  if (withChange) aeRunner->ExeParams()->Add(KolText::RunnerSwitch);
  try {
    aeRunner->Execute();
  } catch (const EAppExec&) {
    return false;
  }
  return aeRunner->ErrNo() < 32;
}

void TfmVelmora::btnChangeClick(TObject* sender) {
  btnApplyClick(sender);
  SetCancelEnabled(false);
  btnChange->SetEnabled(false);
  try {
    const std::string runnerFile = aeRunner->ExePath() + "\\" + aeRunner->ExeName;
    if (!FileExists(runnerFile)) {
      ErrorMessage(Format(KolText::RunnerMissing, aeRunner->ExePath().c_str()), 0);
      SetCancelEnabled(true);
    } else {
      std::string wallpaperFile;
      Wallpaper->ReadDesktopWallpaper(wallpaperFile);
      SetDesktopWallpaper(wallpaperFile);
      if (!StartRunner(true)) {
        ErrorMessage(Format(KolText::RunnerNotStarted, AnsiUpperCase(runnerFile).c_str()), 0);
        SetCancelEnabled(true);
      }
    }
  } catch (...) {
    // The desktop wallpaper value could not be read: the command ends here, ready to be
    // tried again.
    btnChange->SetEnabled(true);
    throw;
  }
  try {
    LoadAllSettings();
  } catch (...) {
    // A setting the runner left unreadable: the error is shown, Change stays usable.
    btnChange->SetEnabled(true);
    throw;
  }
  btnChange->SetEnabled(true);
  UpdateNextLabel();
}

void TfmVelmora::sbtnUseItemClick(TObject*) {
  // No focused entry (the list emptied by a delete, which leaves the buttons as they were).
  const int index = FocusedEntryIndex();
  if (index < 0) return;
  const std::string entry = CurrentList->Items->Strings(index);
  if (!FileExists(entry)) {
    ErrorMessage(Format(KolText::UseFileMissing, entry.c_str()), 0);
  } else {
    CurrentList->WriteCurrentFile(entry);
    CurrentList->Change();
    SetCancelEnabled(false);
    RefreshFileBox();
    if (CurrentList->GetListType() == ltWallpaper) {
      Wallpaper->LastWallpaper = entry;
      std::string shown;
      Wallpaper->PrepareWallpaperFile(entry, shown);
      SetDesktopWallpaper(shown);
      if (Wallpaper->GetActive()) {
        std::string next, prepared;
        Wallpaper->ReadCurrentFile(next);
        Wallpaper->PrepareWallpaperFile(next, prepared);
        Wallpaper->SetRegistryWallpaper(prepared);
      }
    }
  }
  UpdateNextLabel();
  CurrentList->SaveSettings();
}

void TfmVelmora::cmbTileChange(TObject* sender) { btnApplyClick(sender); }

void TfmVelmora::btnHelpClick(TObject*) { Application->HelpCommand(HELP_CONTENTS, 0); }

void TfmVelmora::btnAboutClick(TObject*) { ShowAboutBox(); }

// The main window's pictures: the list picture under the selected list, the picker picture in
// the directory box's place, previews by kind, the full-window viewer and "Configure" for
// screen savers.
#include "mainform.h"
#include "kolmsgs.h"
#include "mm_com.h"
#include "msg_com.h"
#include "mvq_utilities.h"
#include "pictureload.h"
#include "sysutils.h"

namespace {
// The hourglass over the whole program while a picture loads.
class THourGlass {
public:
  THourGlass() { Screen->SetCursor(crHourGlass); }
  ~THourGlass() { Screen->SetCursor(crDefault); }
  THourGlass(const THourGlass&) = delete;
  THourGlass& operator=(const THourGlass&) = delete;
};
}  // namespace

bool TfmVelmora::FocusedEntry(std::string& path) const {
  if (!CurrentList) return false;
  int i = lbSelected->ItemIndex();
  if (i < 0 || i >= lbSelected->Items.Count() || i >= CurrentList->Items->Count()) return false;
  path = CurrentList->Items->Strings(i);
  return true;
}

bool TfmVelmora::FocusedFile(std::string& path) const {
  int i = flbFiles->ItemIndex();
  if (i < 0 || i >= flbFiles->Items.Count()) return false;
  // Joined without doubling the root's own "\" ("C:\" + "a.bmp"); a share's leading "\\"
  // stays as it is.
  path = IncludeTrailingBackslash(dlbDirectory->Directory()) + flbFiles->Items.Get(i);
  return true;
}

// --- previews by kind ------------------------------------------------------------------------

void TfmVelmora::PreviewFile(const std::string& path, TListType kind) {
  if (!FileExists(path)) {
    ErrorMessage(Format(KolText::PreviewFileMissing, path.c_str()), 0);
    return;
  }
  switch (kind) {
    case ltSound:
      PlaySoundFile(path);
      break;
    case ltScreenSaver:
      ExecuteScreenSaver(smShow, path);
      break;
    case ltCursor:
      break;
    default: {
      EnterViewer();
      THourGlass wait;
      // A picture that cannot be shown leaves the viewer open over the window, closed the
      // usual way.
      ShowImageFile(this, Viewer->imgView, path);
      break;
    }
  }
}

void TfmVelmora::miSelectedListboxPreviewClick(TObject*) {
  std::string entry;
  if (FocusedEntry(entry)) PreviewFile(entry, CurrentList->GetListType());
}

void TfmVelmora::miFileListBoxMenuPreviewClick(TObject* sender) {
  std::string file;
  if (!CurrentList || !FocusedFile(file)) return;
  PreviewFile(file, CurrentList->GetListType());
  chkFilePreviewClick(sender);
}

void TfmVelmora::imgBMPDblClick(TObject* sender) {
  std::string entry;
  if (lbSelected->Items.Count() == 0 || !sbtnPreview->Down() || !FocusedEntry(entry)) return;
  PreviewFile(entry, CurrentList->GetListType());
  chkPreviewClick(sender);
}

void TfmVelmora::imgPickFileViewerDblClick(TObject*) {
  std::string file;
  if (flbFiles->Items.Count() == 0 || !chkFilePreview->Checked() || !CurrentList || !FocusedFile(file)) return;
  PreviewFile(file, CurrentList->GetListType());
}

void TfmVelmora::lblNextDblClick(TObject*) {
  if (!CurrentList) return;
  std::string path = CurrentList->ReadCurrentFile();
  if (!Trim(path).empty()) PreviewFile(path, CurrentList->GetListType());
}

void TfmVelmora::boxConfigureClick(TObject*) {
  // Its shortcut reaches it on every page; it acts only where it is shown.
  std::string entry;
  if (boxConfigure->Visible && FocusedEntry(entry)) ExecuteScreenSaver(smConfigure, entry);
}

// --- the list and picker pictures ------------------------------------------------------------

void TfmVelmora::ShowPreview(TImage* image) {
  if (sbtnPreview->Down() && lbSelected->Items.Count() > 0) {
    ShowCategoryPicture(image);
  } else {
    image->SetStretch(false);
    image->LoadBitmapResource(KolText::MainPicture);
  }
}

void TfmVelmora::ShowCategoryPicture(TImage* image) {
  image->SetStretch(false);
  switch (tcLogos->TabIndex()) {
    case ltWallpaper:
    case ltLogo:
      if (image == imgbmp) LoadPreviewPicture(imgbmp, true);
      else image->LoadBitmapResource(KolText::MainPicture);
      break;
    case ltSound:
      image->LoadBitmapResource(KolText::SoundPicture);
      break;
    case ltScreenSaver:
      image->LoadBitmapResource(KolText::SaverPicture);
      break;
    default:  // no page selected
      break;
  }
}

void TfmVelmora::LoadPreviewPicture(TImage* image, bool stretch) {
  try {
    image->SetStretch(stretch);
    std::string entry;
    if (!FocusedEntry(entry) || !ShowImageFile(nullptr, imgbmp, entry))
      throw EKolException(KolText::CannotShowGraphic);
  } catch (const std::exception&) {
    // "MAIN" in its place, the preview left on: shown through the toggle's up state, which
    // is put back whatever happens (setting it from code runs no click).
    image->SetStretch(false);
    sbtnPreview->SetDown(false);
    try {
      ShowPreview(image);
    } catch (...) {
      sbtnPreview->SetDown(true);
      throw;
    }
    sbtnPreview->SetDown(true);
  }
}

void TfmVelmora::lbSelectedClick(TObject*) { ShowPreview(imgbmp); }

void TfmVelmora::chkPreviewClick(TObject*) { ShowPreview(imgbmp); }

void TfmVelmora::UpdatePickerView() {
  pnPickFileView->SetVisible(chkFilePreview->Checked());
  dlbDirectory->SetVisible(!chkFilePreview->Checked());
}

void TfmVelmora::chkFilePreviewClick(TObject* sender) {
  UpdatePickerView();
  flbFilesClick(sender);
}

void TfmVelmora::flbFilesClick(TObject*) {
  if (flbFiles->Items.Count() == 0) {
    ShowPreview(imgPickfileviewer);
    imgPickfileviewer->SetStretch(false);
    return;
  }
  imgPickfileviewer->SetStretch(true);
  // Sounds and screen savers have no picture of their own: the picker keeps what it shows.
  const std::string mask = flbFiles->Mask();
  if (mask == FileMasks[ltSound] || mask == FileMasks[ltScreenSaver]) return;
  try {
    std::string file;
    if (!FocusedFile(file)) throw EKolException(KolText::CannotShowGraphic);
    ShowImageFile(nullptr, imgPickfileviewer, file);
  } catch (const std::exception&) {
    ShowPreview(imgPickfileviewer);
    imgPickfileviewer->SetStretch(false);
    ShowPreview(imgbmp);
  }
}

// --- the viewer ------------------------------------------------------------------------------

void TfmVelmora::EnterViewer() {
  // A preview while the viewer is open (a shortcut in a covered control) keeps the position
  // the window had before the first: closing puts it back there, not where the viewer was.
  if (!pnPreview->Visible()) {
    SavedTop = Top();
    SavedLeft = Left();
  }
  pnPreview->SetAlign(alClient);
  pnPreview->SetVisible(true);
  // Siblings stack in the order they were made, the first on top: the panel and the status line
  // under it go above the controls that the smaller window makes them overlap.
  for (TControl* c : {static_cast<TControl*>(pnPreview), static_cast<TControl*>(sbStatus)})
    SetWindowPos(c->Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  lbSelected->SetEnabled(false);
  sbStatus->SetSimpleText(KolText::ViewerExitHint);
  pnDriveCombo->SetVisible(false);
  grpButtons->SetVisible(false);
}

void TfmVelmora::imgViewDblClick(TObject*) {
  pnPreview->SetVisible(false);
  SetHeight(SavedFormHeight);
  SetWidth(SavedFormWidth);
  Viewer->imgView->SetStretch(false);
  lbSelected->SetEnabled(true);
  SetTop(SavedTop);
  SetLeft(SavedLeft);
  pnDriveCombo->SetVisible(true);
  sbStatus->SetSimpleText("");
  grpButtons->SetVisible(true);
}

// The main window: its handler table, creation, first showing, destruction and hints.
#include "mainform.h"
#include "kolstart.h"
#include <shellapi.h>
#include "app_com.h"
#include "fd_com.h"
#include "kolmsgs.h"
#include "sysutils.h"

TfmVelmora* fmVelmora = nullptr;
int SavedFormHeight = 0;
int SavedFormWidth = 0;

namespace {

template <class T>
void FreeAndNil(T*& p) {
  delete p;
  p = nullptr;
}

}  // namespace

const TFormHandler TfmVelmora::Handlers[] = {
    {"FormCreate", &TfmVelmora::FormCreate},
    {"FormShow", &TfmVelmora::FormShow},
    {"FormDestroy", &TfmVelmora::FormDestroy},
    {"FormClick", &TfmVelmora::FormClick},
    {"FormClose", &TfmVelmora::FormClose},
    {"tcLogosChange", &TfmVelmora::tcLogosChange},
    {"tcLogosChanging", &TfmVelmora::tcLogosChanging},
    {"tcItemChange", &TfmVelmora::tcItemChange},
    {"tcItemChanging", &TfmVelmora::tcItemChanging},
    {"ApplyToAll", &TfmVelmora::ApplyToAll},
    {"cbGlobalClick", &TfmVelmora::cbGlobalClick},
    {"grpOptionsEnter", &TfmVelmora::grpOptionsEnter},
    {"sbtnFullPathClick", &TfmVelmora::sbtnFullPathClick},
    {"miSelectedListboxPreviewClick", &TfmVelmora::miSelectedListboxPreviewClick},
    {"miFileListBoxMenuPreviewClick", &TfmVelmora::miFileListBoxMenuPreviewClick},
    {"imgBMPDblClick", &TfmVelmora::imgBMPDblClick},
    {"lbSelectedClick", &TfmVelmora::lbSelectedClick},
    {"chkPreviewClick", &TfmVelmora::chkPreviewClick},
    {"imgPickFileViewerDblClick", &TfmVelmora::imgPickFileViewerDblClick},
    {"chkFilePreviewClick", &TfmVelmora::chkFilePreviewClick},
    {"flbFilesClick", &TfmVelmora::flbFilesClick},
    {"lblNextDblClick", &TfmVelmora::lblNextDblClick},
    {"boxConfigureClick", &TfmVelmora::boxConfigureClick},
    {"btnApplyClick", &TfmVelmora::btnApplyClick},
    {"btnOKClick", &TfmVelmora::btnOKClick},
    {"btnCancelClick", &TfmVelmora::btnCancelClick},
    {"btnChangeClick", &TfmVelmora::btnChangeClick},
    {"sbtnUseItemClick", &TfmVelmora::sbtnUseItemClick},
    {"cmbTileChange", &TfmVelmora::cmbTileChange},
    {"btnHelpClick", &TfmVelmora::btnHelpClick},
    {"btnAboutClick", &TfmVelmora::btnAboutClick},
    {"flbFilesDblClick", &TfmVelmora::flbFilesDblClick},
    {"lbSelectedDblClick", &TfmVelmora::lbSelectedDblClick},
    {"sbtnSelectItemClick", &TfmVelmora::sbtnSelectItemClick},
    {"sbtnSelectAllClick", &TfmVelmora::sbtnSelectAllClick},
    {"sbtnRemoveItemClick", &TfmVelmora::sbtnRemoveItemClick},
    {"sbtnRemoveAllClick", &TfmVelmora::sbtnRemoveAllClick},
    {"sbtnMoveDownClick", &TfmVelmora::sbtnMoveDownClick},
    {"sbtnMoveUpClick", &TfmVelmora::sbtnMoveUpClick},
    {"sbtnRenameFileClick", &TfmVelmora::sbtnRenameFileClick},
    {"sbtnDeleteClick", &TfmVelmora::sbtnDeleteClick},
    {"sbtnSortClick", &TfmVelmora::sbtnSortClick},
    {"dlbDirectoryChange", &TfmVelmora::dlbDirectoryChange},
    {"dcbDriveClick", &TfmVelmora::dcbDriveClick},
    {"miSelectedListboxGotoDirectoryClick", &TfmVelmora::miSelectedListboxGotoDirectoryClick},
    {"miDirectoryGotoDirectoryClick", &TfmVelmora::miDirectoryGotoDirectoryClick},
    {"miFileListBoxMenuUpdateClick", &TfmVelmora::miFileListBoxMenuUpdateClick},
    {"miDirectoryUpdateClick", &TfmVelmora::miDirectoryUpdateClick},
    {"sbtnFileValidationClick", &TfmVelmora::sbtnFileValidationClick},
    {"btnFindClick", &TfmVelmora::btnFindClick},
    {"Favourite", &TfmVelmora::Favourite},
    {"AddFaviourite1Click", &TfmVelmora::AddFaviourite1Click},
};

void CreateMainWindow() { fmVelmora = Application->CreateForm<TfmVelmora>(); }

TfmVelmora::TfmVelmora(TComponent* owner) : TForm(owner, "TFMVELMORA", Handlers) {
  // Made before the creation handler, so that the window has its viewer whatever that handler
  // gets to.
  Viewer = new TfmViewer(this);
  Viewer->PlaceIn(pnPreview);
  Viewer->OnExitViewer = [this](TObject* sender) { imgViewDblClick(sender); };
  Loaded();
}

TfmVelmora::~TfmVelmora() {
  DestroyForm();
  if (fmVelmora == this) fmVelmora = nullptr;
}

// --- creation, first showing, destruction ----------------------------------------------------

void TfmVelmora::ProgramDirectory(std::string& dir) { dir = GetApplicationDir(); }

void TfmVelmora::FormCreate(TObject*) {
  std::string dir;
  ProgramDirectory(dir);
  // Made in the program's own order, the exit sound second: it decides which lists exist when
  // one of them cannot be made.
  constexpr TListId creationOrder[] = {liStartupLogo, liShutdownSound, liWaitLogo,    liShutdownLogo, liWallpaper,
                                       liStartupSound, liSaver,        liArrowCursor, liWaitCursor,   liAppStartingCursor};
  for (TListId id : creationOrder) {
    Lists[id] = MakeList(ListCatalogue[id], dir);
    if (id == liWallpaper) Wallpaper = static_cast<TWallPaperChange*>(Lists[id]);
  }

  Application->HelpFile = dir + ExtractFileName(Application->HelpFile);
  ShowFullPath = false;
  lbSelected->SetScrollWidth(1000);
  flbFiles->SetScrollWidth(1000);
  dlbDirectory->SetScrollWidth(1000);
  Application->OnMessage = [this](MSG& msg, bool& handled) { AppMessage(msg, handled); };
  DragAcceptFiles(lbSelected->Handle(), TRUE);
  SavedFormHeight = Height();
  SavedFormWidth = Width();
  Screen->SetCursor(crDefault);
  UpdatePickerView();
  ShowPreview(imgbmp);
  ShowPreview(imgPickfileviewer);
}

void TfmVelmora::FormShow(TObject*) {
  dlbDirectory->SetDirectory(GetWindowsDir());
  RefreshSelectedList();
  LoadOptionControls(CurrentList);
  UpdateNextLabel();
  // A missing or unreadable tile setting (a fresh profile has none) is shown, and the window
  // is still made ready: the runner and the button states do not depend on it.
  try {
    int tile = StrToInt(ReadTileWallpaper());
    cmbTile->SetItemIndex(tile == 0 || tile == 1 ? tile : -1);
  } catch (const std::exception& e) {
    Application->ShowException(e);
  }
  ConfigureRunner();
  UpdateButtonStates();
}

void TfmVelmora::FormDestroy(TObject*) {
  if (Application->OnMessage) Application->OnMessage = nullptr;
  CurrentList = nullptr;
  Wallpaper = nullptr;
  for (TListConfig*& list : Lists) FreeAndNil(list);
}

void TfmVelmora::ConfigureRunner() {
  std::string dir;
  ProgramDirectory(dir);
  aeRunner->ChangeDir = false;
  aeRunner->ExeName = KolText::RunnerProgram;
  aeRunner->SetExePath(dir);
  aeRunner->Wait = true;
}


// --- hints -----------------------------------------------------------------------------------

void TfmVelmora::ShowHint(TObject*) { sbStatus->SetSimpleText(Application->Hint()); }

void TfmVelmora::FormClick(TObject*) { InstallHintHandler(); }


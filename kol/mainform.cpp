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
    {"btnApplyClick", &TfmVelmora::btnApplyClick},
    {"btnOKClick", &TfmVelmora::btnOKClick},
    {"btnCancelClick", &TfmVelmora::btnCancelClick},
    {"btnChangeClick", &TfmVelmora::btnChangeClick},
    {"sbtnUseItemClick", &TfmVelmora::sbtnUseItemClick},
    {"cmbTileChange", &TfmVelmora::cmbTileChange},
    {"btnHelpClick", &TfmVelmora::btnHelpClick},
};

void CreateMainWindow() { fmVelmora = Application->CreateForm<TfmVelmora>(); }

TfmVelmora::TfmVelmora(TComponent* owner) : TForm(owner, "TFMVELMORA", Handlers) { Loaded(); }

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

void TfmVelmora::UpdatePickerView() {
  pnPickFileView->SetVisible(chkFilePreview->Checked());
  dlbDirectory->SetVisible(!chkFilePreview->Checked());
}

void TfmVelmora::AppMessage(MSG&, bool&) {}

// --- hints -----------------------------------------------------------------------------------

void TfmVelmora::ShowHint(TObject*) { sbStatus->SetSimpleText(Application->Hint()); }

void TfmVelmora::FormClick(TObject*) {
  Application->OnHint = TBoundNotifyEvent(this, [this](TObject* s) { ShowHint(s); });
}


#include "mainform.h"
#include "kolstart.h"
#include <shellapi.h>
#include "app_com.h"
#include "fd_com.h"
#include "kolmsgs.h"
#include "reg_utl.h"
#include "sysutils.h"

TfmVelmora* fmVelmora = nullptr;
int SavedFormHeight = 0;
int SavedFormWidth = 0;

namespace {

const int kItemCounts[5] = {1, 3, 2, 1, 3};
const int kPageCount = 4;

std::vector<std::string> ItemTabNames(int category) {
  std::vector<std::string> names;
  for (int i = 0; i < kItemCounts[category]; ++i) names.push_back(KolText::ItemTabs[category][i]);
  return names;
}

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
  const std::string windows = GetWindowsDir();
  StartupLogo = TListConfig::Create<TLogoChange>(dir + "Startup.dat", "C:\\logo.sys", ltLogo);
  ShutdownSound = TListConfig::Create<TSoundChange>(dir + "SoundShutDown.dat", ltSound, seSystemExit);
  WaitLogo = TListConfig::Create<TLogoChange>(dir + "Wait.dat", windows + "logow.sys", ltLogo);
  ShutdownLogo = TListConfig::Create<TLogoChange>(dir + "ShutDown.dat", windows + "logos.sys", ltLogo);
  Wallpaper = TListConfig::Create<TWallPaperChange>(dir + "WallPaper.dat", ltWallpaper);
  StartupSound = TListConfig::Create<TSoundChange>(dir + "SoundStartUp.dat", ltSound, seSystemStart);
  Saver = TListConfig::Create<TScreenSaverChange>(dir + "Saver.dat", ltScreenSaver);
  ArrowCursor = TListConfig::Create<TCursorChange>(dir + "CursorArrow.dat", ltCursor, ckArrow);
  WaitCursor = TListConfig::Create<TCursorChange>(dir + "CursorWait.dat", ltCursor, ckWait);
  AppStartingCursor =
      TListConfig::Create<TCursorChange>(dir + "CursorAppStarting.dat", ltCursor, ckAppStarting);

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
  FreeAndNil(StartupLogo);
  FreeAndNil(ShutdownSound);
  FreeAndNil(WaitLogo);
  FreeAndNil(ShutdownLogo);
  FreeAndNil(Wallpaper);
  FreeAndNil(StartupSound);
  FreeAndNil(Saver);
  FreeAndNil(ArrowCursor);
  FreeAndNil(WaitCursor);
  FreeAndNil(AppStartingCursor);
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

// --- lists, pages and item tabs --------------------------------------------------------------

TListConfig* TfmVelmora::GetList(int category, int item) {
  switch (category) {
    case ltWallpaper: return Wallpaper;
    case ltLogo: return item == 1 ? static_cast<TListConfig*>(ShutdownLogo)
                        : item == 2 ? static_cast<TListConfig*>(WaitLogo) : StartupLogo;
    case ltSound: return item == 1 ? ShutdownSound : StartupSound;
    case ltScreenSaver: return Saver;
    case ltCursor: return item == 1 ? WaitCursor : item == 2 ? AppStartingCursor : ArrowCursor;
    default: return nullptr;
  }
}

TListConfig* TfmVelmora::SelectCategoryList(int category) {
  TListConfig* list = GetList(category, tcItem->TabIndex());
  if (list) flbFiles->SetMask(list->GetFileMask());
  RefreshFileBox();
  UpdateOptionsCaption(category);
  return list;
}

void TfmVelmora::UpdateItemTabs(int category) {
  if (category < 0 || category > ltCursor) return;
  SetItemTabs(ItemTabNames(category), kItemCounts[category] - 1);
}

bool TfmVelmora::TabsEqual(const std::vector<std::string>& names, int lastIndex) const {
  std::vector<std::string> tabs = tcItem->Tabs();
  if (static_cast<int>(tabs.size()) != lastIndex + 1) return false;
  for (int i = 0; i <= lastIndex; ++i)
    if (tabs[i] != names[i]) return false;
  return true;
}

void TfmVelmora::SetItemTabs(const std::vector<std::string>& names, int lastIndex) {
  if (TabsEqual(names, lastIndex)) return;
  int old = tcItem->TabIndex();
  tcItem->SetTabs(std::vector<std::string>(names.begin(), names.begin() + lastIndex + 1));
  tcItem->SetTabIndex(old >= 0 && old <= lastIndex ? old : 0);
}

void TfmVelmora::RefreshSelectedList() {
  int page = tcLogos->TabIndex();
  CurrentList = SelectCategoryList(page);
  UpdateItemTabs(page);
  UpdateTileControl();
  lbSelected->Items.Clear();
  if (CurrentList) {
    TStringList& items = *CurrentList->Items;
    for (int i = 0; i < items.Count(); ++i)
      lbSelected->Items.Add(ShowFullPath ? items[i] : ExtractFileName(items[i]));
  }
  CurrentList = SelectCategoryList(page);
}

void TfmVelmora::UpdateOptionsCaption(int category) {
  if (cbGlobal->Checked()) {
    grpOptions->SetCaption(KolText::GlobalOptions);
    return;
  }
  std::vector<std::string> pages = tcLogos->Tabs();
  if (category >= 0 && category < static_cast<int>(pages.size()))
    grpOptions->SetCaption(Format(KolText::PageOptions, pages[category].c_str()));
}

void TfmVelmora::UpdateTileControl() { cmbTile->SetVisible(tcLogos->TabIndex() == ltWallpaper); }

void TfmVelmora::tcLogosChange(TObject*) {
  RefreshSelectedList();
  LoadOptionControls(GetList(tcLogos->TabIndex(), tcItem->TabIndex()));
  boxConfigure->Visible = tcLogos->TabIndex() == ltScreenSaver;
  UpdateNextLabel();
  UpdateButtonStates();
}

void TfmVelmora::tcLogosChanging(TObject*, bool& allowChange) { allowChange = true; }

void TfmVelmora::tcItemChange(TObject*) {
  LoadOptionControls(GetList(tcLogos->TabIndex(), tcItem->TabIndex()));
  RefreshSelectedList();
  UpdateButtonStates();
  UpdateNextLabel();
}

void TfmVelmora::tcItemChanging(TObject*, bool& allowChange) { allowChange = true; }

// --- options ---------------------------------------------------------------------------------

void TfmVelmora::LoadOptionControls(TListConfig* list) {
  if (!list) return;
  loadingOptions_ = true;
  try {
    int rotation = list->GetRotation();
    cmbRotation->SetItemIndex(rotation == roRandom || rotation == roSequential ? rotation : -1);
    cbActive->SetChecked(list->GetActive());
    spnFrequency->SetValue(list->GetFrequency());
    // Global's click runs whoever sets it, this load included.
    cbGlobal->SetChecked(list->GetGlobalOption());
  } catch (...) {
    loadingOptions_ = false;
    throw;
  }
  loadingOptions_ = false;
}

void TfmVelmora::StoreOptionControls(TListConfig* list) {
  if (!list) return;
  list->SetFrequency(spnFrequency->Value());
  list->SetGlobalOption(cbGlobal->Checked());
  list->SetActive(cbActive->Checked());
  list->SetRotation(cmbRotation->ItemIndex());
}

void TfmVelmora::ApplyToAll(TObject*) {
  if (!Active() || loadingOptions_) return;
  if (cbGlobal->Checked()) {
    SaveGlobalSettings();
  } else {
    RestoreWallpaperIfInactive(tcLogos->TabIndex());
    StoreOptionControls(GetList(tcLogos->TabIndex(), tcItem->TabIndex()));
  }
}

void TfmVelmora::RestoreWallpaperIfInactive(int category) {
  // An empty remembered wallpaper would wipe the user's wallpaper setting: leave it alone.
  if (!cbActive->Checked() && category == ltWallpaper && !Wallpaper->LastWallpaper.empty())
    Wallpaper->SetRegistryWallpaper(Wallpaper->LastWallpaper);
}

void TfmVelmora::SaveGlobalSettings() {
  for (int i = 0; i < kPageCount; ++i) {
    RestoreWallpaperIfInactive(i);
    for (int j = 0; j < kItemCounts[i]; ++j) StoreOptionControls(GetList(i, j));
  }
}

void TfmVelmora::cbGlobalClick(TObject*) {
  SaveGlobalSettings();
  UpdateOptionsCaption(tcLogos->TabIndex());
}

void TfmVelmora::grpOptionsEnter(TObject*) { SetCancelEnabled(true); }

void TfmVelmora::sbtnFullPathClick(TObject*) {
  ShowFullPath = !ShowFullPath;
  int listTop = lbSelected->TopIndex();
  int filesTop = flbFiles->TopIndex();
  RefreshSelectedList();
  lbSelected->SetTopIndex(listTop);
  flbFiles->SetTopIndex(filesTop);
}

// --- hints -----------------------------------------------------------------------------------

void TfmVelmora::ShowHint(TObject*) { sbStatus->SetSimpleText(Application->Hint()); }

void TfmVelmora::FormClick(TObject*) {
  Application->OnHint = [this](TObject* s) { ShowHint(s); };
}

// --- button states, pending changes, next file -----------------------------------------------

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

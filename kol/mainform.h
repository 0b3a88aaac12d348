// The configuration program's main window: the ten lists, the pages and item tabs that pick
// the shown list, the option controls, and the state the window shows (button states, pending
// changes, the next file).
#pragma once
#include <string>
#include <vector>
#include "appexec.h"
#include "desktopchange.h"
#include "extctrls.h"
#include "filectrl.h"
#include "forms.h"
#include "menus.h"
#include "stdctrls.h"

// The window's height and width at creation (the viewer restores them).
extern int SavedFormHeight;
extern int SavedFormWidth;

class TfmVelmora : public TForm {
public:
  explicit TfmVelmora(TComponent* owner);
  ~TfmVelmora() override;

  // Controls of the form description.
  TPanel *pnFileList, *pnLeftBox, *pnPickFileView, *pnPickViewerPanel, *pnDriveCombo, *pnSpeedButtons;
  TPanel *pnPreviewParent, *pnPreview;
  TFileListBox* flbFiles;
  TDirectoryListBox* dlbDirectory;
  TDriveComboBox* dcbDrive;
  TCheckBox* chkFilePreview;
  TImage *imgPickfileviewer, *imgbmp, *imgView;
  TSpeedButton *sbtnSelectItem, *sbtnSelectAll, *sbtnRemoveItem, *sbtnRemoveAll;
  TSpeedButton *sbtnMoveDown, *sbtnMoveUp, *sbtnRenameFile, *sbtnDelete, *sbtnUseItem;
  TSpeedButton *sbtnFileValidation, *sbtnFullPath, *sbtnPreview, *sbtnSort;
  TTabControl *tcLogos, *tcItem;
  TListBox* lbSelected;
  TLabel *lblNextItem, *lblNext;
  TGroupBox *grpOptions, *grpButtons;
  TComboBox *cmbRotation, *cmbTile;
  TSpinEdit* spnFrequency;
  TCheckBox *cbActive, *cbGlobal;
  TButton *btnOK, *btnCancel, *btnApply, *btnChange, *btnHelp, *btnAbout, *btnFind, *btnFavourite;
  TStatusBar* sbStatus;
  TAppExec* aeRunner;
  TPopupMenu *pmSelectedListbox, *pmFileListBoxMenu, *pmDirectory;
  TMenuItem *miSelectedListboxPreview, *miSelectedListboxUseImage, *boxConfigure;
  TMenuItem *miSelectedListboxGotoDirectory, *miSelectedListboxDeleteSelectedFiles;
  TMenuItem *miSelectedListboxRenameFile, *miSelectedListboxValidateFiles;
  TMenuItem *miSelectedListboxRemoveSelected, *miSelectedListboxRemoveAll;
  TMenuItem *miSelectedListboxMoveDown, *miSelectedListboxMoveUp;
  TMenuItem *miFileListBoxMenuPreview, *miFileListBoxMenuChooseAll;
  TMenuItem *miFileListBoxMenuChooseSelectedFiles, *miFileListBoxMenuUpdate;
  TMenuItem *miDirectoryFaviourite, *AddFaviourite1, *miDirectoryChooseAll;
  TMenuItem *miDirectoryGotoDirectory, *miDirectoryUpdate;

  // Handlers.
  void FormCreate(TObject* sender);
  void FormShow(TObject* sender);
  void FormDestroy(TObject* sender);
  void FormClick(TObject* sender);
  void tcLogosChange(TObject* sender);
  void tcLogosChanging(TObject* sender, bool& allowChange);
  void tcItemChange(TObject* sender);
  void tcItemChanging(TObject* sender, bool& allowChange);
  void ApplyToAll(TObject* sender);
  void SaveGlobalSettings();
  void cbGlobalClick(TObject* sender);
  void grpOptionsEnter(TObject* sender);
  void sbtnFullPathClick(TObject* sender);
  void ShowHint(TObject* sender);
  // Apply, closing, Change, Use, the Centre/Tile choice and Help (mainwindow_commands.cpp).
  void btnApplyClick(TObject* sender);
  void btnOKClick(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);
  void btnCancelClick(TObject* sender);
  void btnChangeClick(TObject* sender);
  void sbtnUseItemClick(TObject* sender);
  void cmbTileChange(TObject* sender);
  void btnHelpClick(TObject* sender);

private:
  friend struct MainWindowProbe;  // tests look at the list objects

  TListConfig* GetList(int category, int item);
  TListConfig* SelectCategoryList(int category);
  void UpdateItemTabs(int category);
  void SetItemTabs(const std::vector<std::string>& names, int lastIndex);
  bool TabsEqual(const std::vector<std::string>& names, int lastIndex) const;
  void RefreshSelectedList();
  void UpdateOptionsCaption(int category);
  void UpdateTileControl();
  void LoadOptionControls(TListConfig* list);
  void StoreOptionControls(TListConfig* list);
  void RestoreWallpaperIfInactive(int category);
  void ProgramDirectory(std::string& dir);
  void ConfigureRunner();
  TListBox* SelectedListBox();
  void SaveAllLists();
  void SaveAllSettings();
  void LoadAllSettings();
  void SaveTileSetting();
  bool StartRunner(bool withChange);
  void UpdatePickerView();
  // The application's message hook; dropped files are taken by the list editing.
  void AppMessage(MSG& msg, bool& handled);

  // Button states, pending changes and the next file.
  void SetCancelEnabled(bool on);
  void UpdateButtonStates();
  void EnableListButtons(bool on);
  void EnableRemoveButtons(bool on);
  void EnableChooseButtons(bool on);
  void RefreshFileBox();
  void UpdateNextLabel();
  std::string ReadTileWallpaper();

  int SavedTop = 0, SavedLeft = 0;
  TLogoChange* StartupLogo = nullptr;
  TLogoChange* WaitLogo = nullptr;
  TLogoChange* ShutdownLogo = nullptr;
  TListConfig* CurrentList = nullptr;
  TWallPaperChange* Wallpaper = nullptr;
  TSoundChange* StartupSound = nullptr;
  TSoundChange* ShutdownSound = nullptr;
  bool ShowFullPath = false;
  TScreenSaverChange* Saver = nullptr;
  TCursorChange* ArrowCursor = nullptr;
  TCursorChange* WaitCursor = nullptr;
  TCursorChange* AppStartingCursor = nullptr;

  bool loadingOptions_ = false;  // LoadOptionControls is setting the option controls
};

extern TfmVelmora* fmVelmora;

// The configuration program's main window: the ten lists, the pages and item tabs that pick
// the shown list, the option controls, the commands, and the state the window shows (button
// states, pending changes, the next file). One class, its handlers in one source file per area:
// mainform.cpp (creation, first showing, destruction, hints), mainwindow_pages.cpp (lists, pages
// and options), mainwindow_commands.cpp (Apply, closing, Change, Use, tile choice, Help, About),
// mainwindow_filebrowser.cpp (the file browser and the selected list's commands),
// mainwindow_state.cpp (button states, pending changes, the next file) and mainwindow_previews.cpp
// (the list and picker pictures, previews by kind, the viewer), mainwindow_checks.cpp (the
// validation, find and favourites commands).
#pragma once
#include <array>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>
#include "appexec.h"
#include "choosevalidation.h"
#include "desktopchange.h"
#include "listcatalogue.h"
#include "extctrls.h"
#include "filectrl.h"
#include "forms.h"
#include "menus.h"
#include "stdctrls.h"
#include "viewer.h"

class TImageCheck;
class TfmItemListDialogExt;
class TfmProgress;

// The window's height and width at creation (the viewer restores them).
extern int SavedFormHeight;
extern int SavedFormWidth;

class TfmVelmora : public TForm {
public:
  explicit TfmVelmora(TComponent* owner);
  ~TfmVelmora() override;

  // Controls and components of the form description.
  TPanel* pnFileList = Field("pnFileList");
  TPanel* pnLeftBox = Field("pnLeftBox");
  TPanel* pnPickFileView = Field("pnPickFileView");
  TPanel* pnPickViewerPanel = Field("pnPickViewerPanel");
  TPanel* pnDriveCombo = Field("pnDriveCombo");
  TPanel* pnSpeedButtons = Field("pnSpeedButtons");
  TPanel* pnPreviewParent = Field("pnPreviewParent");
  TPanel* pnPreview = Field("pnPreview");
  TFileListBox* flbFiles = Field("flbFiles");
  TDirectoryListBox* dlbDirectory = Field("dlbDirectory");
  TDriveComboBox* dcbDrive = Field("dcbDrive");
  TCheckBox* chkFilePreview = Field("chkFilePreview");
  TImage* imgPickfileviewer = Field("imgPickfileviewer");
  TImage* imgbmp = Field("imgbmp");
  TSpeedButton* sbtnSelectItem = Field("sbtnSelectItem");
  TSpeedButton* sbtnSelectAll = Field("sbtnSelectAll");
  TSpeedButton* sbtnRemoveItem = Field("sbtnRemoveItem");
  TSpeedButton* sbtnRemoveAll = Field("sbtnRemoveAll");
  TSpeedButton* sbtnMoveDown = Field("sbtnMoveDown");
  TSpeedButton* sbtnMoveUp = Field("sbtnMoveUp");
  TSpeedButton* sbtnRenameFile = Field("sbtnRenameFile");
  TSpeedButton* sbtnDelete = Field("sbtnDelete");
  TSpeedButton* sbtnUseItem = Field("sbtnUseItem");
  TSpeedButton* sbtnFileValidation = Field("sbtnFileValidation");
  TSpeedButton* sbtnFullPath = Field("sbtnFullPath");
  TSpeedButton* sbtnPreview = Field("sbtnPreview");
  TSpeedButton* sbtnSort = Field("sbtnSort");
  TTabControl* tcLogos = Field("tcLogos");
  TTabControl* tcItem = Field("tcItem");
  TListBox* lbSelected = Field("lbSelected");
  TLabel* lblNextItem = Field("lblNextItem");
  TLabel* lblNext = Field("lblNext");
  TGroupBox* grpOptions = Field("grpOptions");
  TGroupBox* grpButtons = Field("grpButtons");
  TComboBox* cmbRotation = Field("cmbRotation");
  TComboBox* cmbTile = Field("cmbTile");
  TSpinEdit* spnFrequency = Field("spnFrequency");
  TCheckBox* cbActive = Field("cbActive");
  TCheckBox* cbGlobal = Field("cbGlobal");
  TButton* btnOK = Field("btnOK");
  TButton* btnCancel = Field("btnCancel");
  TButton* btnApply = Field("btnApply");
  TButton* btnChange = Field("btnChange");
  TButton* btnHelp = Field("btnHelp");
  TButton* btnAbout = Field("btnAbout");
  TButton* btnFind = Field("btnFind");
  TButton* btnFavourite = Field("btnFavourite");
  TStatusBar* sbStatus = Field("sbStatus");
  TAppExec* aeRunner = Field("aeRunner");
  TPopupMenu* pmSelectedListbox = Field("pmSelectedListbox");
  TPopupMenu* pmFileListBoxMenu = Field("pmFileListBoxMenu");
  TPopupMenu* pmDirectory = Field("pmDirectory");
  TMenuItem* miSelectedListboxPreview = Field("miSelectedListboxPreview");
  TMenuItem* miSelectedListboxUseImage = Field("miSelectedListboxUseImage");
  TMenuItem* boxConfigure = Field("boxConfigure");
  TMenuItem* miSelectedListboxGotoDirectory = Field("miSelectedListboxGotoDirectory");
  TMenuItem* miSelectedListboxDeleteSelectedFiles = Field("miSelectedListboxDeleteSelectedFiles");
  TMenuItem* miSelectedListboxRenameFile = Field("miSelectedListboxRenameFile");
  TMenuItem* miSelectedListboxValidateFiles = Field("miSelectedListboxValidateFiles");
  TMenuItem* miSelectedListboxRemoveSelected = Field("miSelectedListboxRemoveSelected");
  TMenuItem* miSelectedListboxRemoveAll = Field("miSelectedListboxRemoveAll");
  TMenuItem* miSelectedListboxMoveDown = Field("miSelectedListboxMoveDown");
  TMenuItem* miSelectedListboxMoveUp = Field("miSelectedListboxMoveUp");
  TMenuItem* miFileListBoxMenuPreview = Field("miFileListBoxMenuPreview");
  TMenuItem* miFileListBoxMenuChooseAll = Field("miFileListBoxMenuChooseAll");
  TMenuItem* miFileListBoxMenuChooseSelectedFiles = Field("miFileListBoxMenuChooseSelectedFiles");
  TMenuItem* miFileListBoxMenuUpdate = Field("miFileListBoxMenuUpdate");
  TMenuItem* miDirectoryFaviourite = Field("miDirectoryFaviourite");
  TMenuItem* AddFaviourite1 = Field("AddFaviourite1");
  TMenuItem* miDirectoryChooseAll = Field("miDirectoryChooseAll");
  TMenuItem* miDirectoryGotoDirectory = Field("miDirectoryGotoDirectory");
  TMenuItem* miDirectoryUpdate = Field("miDirectoryUpdate");

  // Creation, first showing, destruction, hints (mainform.cpp).
  void FormCreate(TObject* sender);
  void FormShow(TObject* sender);
  void FormDestroy(TObject* sender);
  void FormClick(TObject* sender);
  void ShowHint(TObject* sender);
  // Pages, item tabs and options (mainwindow_pages.cpp).
  void tcLogosChange(TObject* sender);
  void tcLogosChanging(TObject* sender, bool& allowChange);
  void tcItemChange(TObject* sender);
  void tcItemChanging(TObject* sender, bool& allowChange);
  void ApplyToAll(TObject* sender);
  void SaveGlobalSettings();
  void cbGlobalClick(TObject* sender);
  void grpOptionsEnter(TObject* sender);
  void sbtnFullPathClick(TObject* sender);
  // Previews, the list and picker pictures, the viewer (mainwindow_previews.cpp).
  void miSelectedListboxPreviewClick(TObject* sender);
  void miFileListBoxMenuPreviewClick(TObject* sender);
  void imgBMPDblClick(TObject* sender);
  void lbSelectedClick(TObject* sender);
  void chkPreviewClick(TObject* sender);
  void imgPickFileViewerDblClick(TObject* sender);
  void chkFilePreviewClick(TObject* sender);
  void flbFilesClick(TObject* sender);
  void imgViewDblClick(TObject* sender);
  void lblNextDblClick(TObject* sender);
  void boxConfigureClick(TObject* sender);
  // Previews one file by its kind: a picture opens the viewer, a sound plays, a screen saver
  // runs and is waited for, a cursor does nothing. A missing file is reported.
  void PreviewFile(const std::string& path, TListType kind);
  // Refreshes imgbmp or imgPickfileviewer from the preview toggle, the shown list and the page.
  void ShowPreview(TImage* image);
  // pnPickFileView shown exactly when "View" is checked, dlbDirectory exactly when it is not.
  void UpdatePickerView();

  // The full-window viewer, placed in pnPreview (its picture: Viewer->imgView).
  TfmViewer* Viewer = nullptr;
  // Apply, closing, Change, Use, the Centre/Tile choice, Help and About (mainwindow_commands.cpp).
  void btnApplyClick(TObject* sender);
  void btnOKClick(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);
  void btnCancelClick(TObject* sender);
  void btnChangeClick(TObject* sender);
  void sbtnUseItemClick(TObject* sender);
  void cmbTileChange(TObject* sender);
  void btnHelpClick(TObject* sender);
  void btnAboutClick(TObject* sender);
  // The file browser and the selected list (mainwindow_filebrowser.cpp).
  void flbFilesDblClick(TObject* sender);
  void lbSelectedDblClick(TObject* sender);
  void sbtnSelectItemClick(TObject* sender);
  void sbtnSelectAllClick(TObject* sender);
  void sbtnRemoveItemClick(TObject* sender);
  void sbtnRemoveAllClick(TObject* sender);
  void sbtnMoveDownClick(TObject* sender);
  void sbtnMoveUpClick(TObject* sender);
  void sbtnRenameFileClick(TObject* sender);
  void sbtnDeleteClick(TObject* sender);
  void sbtnSortClick(TObject* sender);
  void dlbDirectoryChange(TObject* sender);
  void dcbDriveClick(TObject* sender);
  void miSelectedListboxGotoDirectoryClick(TObject* sender);
  void miDirectoryGotoDirectoryClick(TObject* sender);
  void miFileListBoxMenuUpdateClick(TObject* sender);
  void miDirectoryUpdateClick(TObject* sender);
  // Validation, find and favourites (mainwindow_checks.cpp).
  void sbtnFileValidationClick(TObject* sender);
  void btnFindClick(TObject* sender);
  void Favourite(TObject* sender);
  void AddFaviourite1Click(TObject* sender);

private:
  friend struct MainWindowProbe;  // tests look at the list objects
  static const TFormHandler Handlers[];

  void ProgramDirectory(std::string& dir);
  void ConfigureRunner();
  // The application's message hook: takes the files dropped on the selected list.
  void AppMessage(MSG& msg, bool& handled);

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

  TListBox* SelectedListBox();
  void SaveAllLists();
  void SaveAllSettings();
  void LoadAllSettings();
  void SaveTileSetting();
  bool StartRunner(bool withChange);

  struct ListedIndex;
  void AddEntry(const std::string& path);
  bool IsListed(const std::string& path) const;  // exact, case-sensitive
  void AddSelectedFromFileBox(TFileListBox* fileBox);
  // Adds the selected full paths of listBox not yet listed (the find command's results).
  void AddFoundFiles(TListBox* listBox);
  void RemoveSelectedEntries(TListBox* listBox, TStringList* list);
  void MoveEntry(int fromIndex, int toIndex);
  bool DriveReady(char letter);
  bool CheckFileType(const std::string& name);
  void DeleteSelectedFiles();
  // The selected list's focused row when it is one of the shown list's entries, else -1.
  int FocusedEntryIndex() const;

  void SetCancelEnabled(bool on);
  void UpdateButtonStates();
  void EnableListButtons(bool on);
  void EnableRemoveButtons(bool on);
  void EnableChooseButtons(bool on);
  void RefreshFileBox();
  void UpdateNextLabel();
  std::string ReadTileWallpaper();

  // Validation, find and favourites.
  TValidationKind AllowedValidations() const;  // the checks that suit the page
  // 0 existence, 1 pictures, 2 logo size, anything else nothing; ShowHint is the application's
  // hint handler afterwards, whatever the outcome.
  void RunValidation(int index);
  void ValidateFileExistence();
  void ValidateImageFiles();
  void ValidateLogoSize();
  void RunPictureCheck(std::unique_ptr<TImageCheck> check, std::unique_ptr<TfmItemListDialogExt> dialog);
  // Shows the failed files in the removal dialog and removes from the shown list what the
  // user leaves in it, unless it closes with Cancel.
  void ReviewInvalidFiles(TfmItemListDialogExt* dialog, const TStringList& failed);
  TfmProgress* CreateProgressDialog();  // sized for the shown list, shown modelessly
  void CollectMissingFiles(TStringList& list);
  // Deletes from the shown list every entry that strings holds (case ignored), duplicates too.
  void RemoveListedEntries(const TStringList& strings);
  std::string FavouriteFileName() const;  // the current page's favourites file
  void InstallHintHandler();               // the window's ShowHint as the application's

  // Previews and the viewer.
  void EnterViewer();
  void ShowCategoryPicture(TImage* image);
  void LoadPreviewPicture(TImage* image, bool stretch);
  // The shown list's entry at lbSelected's focused row; false when there is none, or when the
  // row is not one of the list's entries.
  bool FocusedEntry(std::string& path) const;
  // The focused file of the file box, resolved in the directory box's directory; false when
  // the box has no focused file.
  bool FocusedFile(std::string& path) const;

  int SavedTop = 0, SavedLeft = 0;
  std::array<TListConfig*, ListCount> Lists{};  // owned, in the catalogue's order
  TWallPaperChange* Wallpaper = nullptr;        // the wallpaper list, as its own class
  TListConfig* CurrentList = nullptr;           // the shown list, not owned
  bool ShowFullPath = false;

  bool loadingOptions_ = false;  // LoadOptionControls is setting the option controls
  // The shown list's entries while one add command runs (see ListedIndex).
  std::unique_ptr<std::unordered_set<std::string>> listed_;
};

extern TfmVelmora* fmVelmora;

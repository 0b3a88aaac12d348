// TBrowseFolder: the shell's browse-for-folder dialog as a component. Around the shell's dialog
// it adds a root folder from a table of special folders, a folder to preselect, the dialog
// centred over the foreground window, the selected path shortened in the status line, OK only
// for folders with a file-system path, an optional extra push button, and three events.
#pragma once
#include <windows.h>
#include <shlobj.h>
#include <cstdint>
#include <functional>
#include <string>
#include "component.h"
#include "stringlist.h"

// The options handed to the shell; a set's value is the OR of its members' flags.
enum TBrowseInfoFlags : uint8_t {
  bfFileSysDirsOnly,     // 0x0001 only file-system folders
  bfDontGoBelowDomain,   // 0x0002 no network folders below the domain level
  bfStatusText,          // 0x0004 the dialog has a status line
  bfFileSysAncestors,    // 0x0008 only file-system ancestors
  bfBrowseForComputer,   // 0x1000 only computers
  bfBrowseForPrinter,    // 0x2000 only printers
};

class TBrowseInfoFlagSet {
public:
  TBrowseInfoFlagSet() = default;
  TBrowseInfoFlagSet(std::initializer_list<TBrowseInfoFlags> members) {
    for (TBrowseInfoFlags m : members) Include(m);
  }
  void Include(TBrowseInfoFlags m) { bits_ |= uint8_t(1u << m); }
  void Exclude(TBrowseInfoFlags m) { bits_ &= uint8_t(~(1u << m)); }
  bool Contains(TBrowseInfoFlags m) const { return (bits_ >> m) & 1u; }
  bool operator==(const TBrowseInfoFlagSet&) const = default;
  // The shell's flags for the set.
  UINT ShellFlags() const;

private:
  uint8_t bits_ = 0;
};

// The top of the folder tree; foDesktopExpanded gives the dialog no root (the whole name space).
enum TSHFolders : uint8_t {
  foDesktop, foDesktopExpanded, foPrograms, foControlPanel, foPrinters, foPersonal, foFavorites,
  foStartup, foRecent, foSendto, foRecycleBin, foStartMenu, foDesktopDirectory, foMyComputer,
  foNetwork, foNetworkNeighborhood, foFonts, foTemplates,
};
// The special-folder number the shell is asked for; -1 for foDesktopExpanded (no root).
int SpecialFolderOf(TSHFolders folder);

class TBrowseFolder;
using TBrowserInitializedEvent = std::function<void(TBrowseFolder* sender, HWND dialog)>;
using TSelectionChangedEvent =
    std::function<void(TBrowseFolder* sender, HWND dialog, LPCITEMIDLIST itemIdList, const std::string& directory)>;
using TCustomButtonClickEvent = std::function<void(TBrowseFolder* sender, HWND dialog)>;

class TBrowseFolder : public TComponent {
public:
  // Control identifier of the extra button in the dialog.
  static constexpr int CustomButtonId = 255;

  explicit TBrowseFolder(TComponent* owner = nullptr);
  ~TBrowseFolder() override;

  // Shows the dialog modally; true when a folder was chosen with OK. Directory is then the
  // chosen folder's path; otherwise Directory stays as it was.
  bool Execute();
  // Asks the open dialog to select the folder of that path.
  void SetSelection(HWND dialog, const std::string& path);
  // Enables or disables OK of the open dialog (and the extra button when SyncCustomButton).
  void EnableOK(HWND dialog, bool enable);

  HWND DialogHandle = nullptr;        // the open dialog; its last value after it has closed
  HWND CustomButtonHandle = nullptr;  // the extra button while it exists
  HWND OwnerHandle = nullptr;         // owner of the dialog when it names a window
  std::string Title;                  // above the folder tree; empty shows none
  std::string Directory;              // the folder to preselect; after OK, the chosen one
  std::string SelectedPath;           // the item selected while the dialog is open
  int ImageIndex = 0;                 // system image-list index of the item chosen with OK
  TBrowseInfoFlagSet Flags;
  bool ShowPathInStatusArea = false;
  TSHFolders RootFolder = foDesktopExpanded;
  bool CustomButtonVisible = false;
  bool SyncCustomButton = false;      // the extra button follows the enabled state of OK
  // The display name the shell gave the item chosen with OK.
  std::string DisplayName() const { return displayName_; }

  bool CustomButtonEnabled() const { return customButtonEnabled_; }
  void SetCustomButtonEnabled(bool value);
  const std::string& CustomButtonCaption() const { return customButtonCaption_; }
  void SetCustomButtonCaption(const std::string& value);
  int CustomButtonWidth() const { return customButtonWidth_; }
  void SetCustomButtonWidth(int value);  // 75 for a width not above 0; a made button keeps its size

  TBrowserInitializedEvent OnInitialized;
  TSelectionChangedEvent OnSelectionChanged;
  TCustomButtonClickEvent OnCustomButtonClick;

  // From a description: Flags = ("bfDontGoBelowDomain" "bfStatusText"), RootFolder = foMyComputer,
  // the other properties by their names; the three events bind notify handlers of the form
  // (Sender is the picker, whose DialogHandle and SelectedPath give the rest).
  bool SetProperty(const std::string& name, const FormValue& value) override;

private:
  friend int CALLBACK BrowseCallback(HWND dialog, UINT msg, LPARAM param, LPARAM data);
  friend LRESULT CALLBACK BrowseDialogWndProc(HWND dialog, UINT msg, WPARAM wp, LPARAM lp);
  void Initialized(HWND dialog);
  void SelectionChanged(HWND dialog, LPCITEMIDLIST item);
  void CreateCustomButton(HWND dialog);
  HWND ExecuteOwner() const;

  char displayName_[MAX_PATH] = {};
  bool customButtonEnabled_ = true;
  std::string customButtonCaption_;
  int customButtonWidth_ = 75;
  HFONT buttonFont_ = nullptr;       // the extra button's font while the dialog is open
  WNDPROC dialogProc_ = nullptr;     // the dialog's own procedure, while the button exists
};
inline const TRegisteredClass<TBrowseFolder> BrowseFolderClass("TBrowseFolder");

// The shell's callback: the dialog's initialisation and every change of its selection.
int CALLBACK BrowseCallback(HWND dialog, UINT msg, LPARAM param, LPARAM data);
// The dialog's window procedure while the extra button exists: the button's command fires
// OnCustomButtonClick, everything else goes to the dialog's own procedure.
LRESULT CALLBACK BrowseDialogWndProc(HWND dialog, UINT msg, WPARAM wp, LPARAM lp);
// Moves the dialog, keeping its size: centred across the foreground window, its top a quarter
// of the way down it. Without a foreground window the dialog stays where it is.
void CenterBrowseDialog(HWND dialog);

// Shortens a path for the status line: its first part, Ellipsis, and as many of its last parts
// as fit in MaxLen characters, always at least the last one.
std::string ElidePath(const std::string& path, const std::string& sep, const std::string& ellipsis, int maxLen);
// Splits S at every occurrence of the one-character separator into List (emptied first):
// n separators give n + 1 parts. Returns the number of parts.
int SplitPath(const std::string& s, const std::string& sep, TStringList& list);
// The items of List with Sep between them.
std::string JoinPathParts(const TStringList& list, const std::string& sep);

// The scripted user of the browse dialog. While one is installed, Execute still shows the
// shell's real dialog; once the dialog has initialised (after OnInitialized), the script is
// handed the picker and the dialog and works it through its messages. What must wait for the
// dialog's own handling to finish is posted, or run from a thread timer, which the dialog's
// loop serves once its queue is empty.
using BrowseFolderScript = std::function<void(TBrowseFolder& picker, HWND dialog)>;
BrowseFolderScript SetBrowseFolderScript(BrowseFolderScript script);  // returns the previous one

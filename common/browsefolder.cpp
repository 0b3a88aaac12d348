#include "browsefolder.h"
#include <vector>
#include "controls.h"
#include "formdesc.h"
#include "forms.h"
#include "sysutils.h"

namespace {
constexpr UINT kShellFlags[] = {0x0001, 0x0002, 0x0004, 0x0008, 0x1000, 0x2000};
constexpr const char* kFlagNames[] = {"bfFileSysDirsOnly",   "bfDontGoBelowDomain", "bfStatusText",
                                      "bfFileSysAncestors",  "bfBrowseForComputer", "bfBrowseForPrinter"};
constexpr int kSpecialFolders[] = {0, -1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 16, 17, 18, 19, 20, 21};

constexpr UINT kSetStatusText = WM_USER + 100;  // BFFM_SETSTATUSTEXTA
constexpr UINT kEnableOK = WM_USER + 101;       // BFFM_ENABLEOK
constexpr UINT kSetSelection = WM_USER + 102;   // BFFM_SETSELECTIONA
constexpr int kStatusMaxLen = 35;

BrowseFolderScript& CurrentScript() {
  static BrowseFolderScript script;
  return script;
}

// The item's file-system path; empty when it has none. Wine gives the shell's virtual folders
// (printers, network) "::{guid}" names here, which are no file-system path either.
std::string PathOfItem(LPCITEMIDLIST item) {
  char buf[MAX_PATH] = {};
  if (!item || !SHGetPathFromIDListA(item, buf)) return {};
  if (buf[0] == ':' && buf[1] == ':') return {};
  return buf;
}
}  // namespace

UINT TBrowseInfoFlagSet::ShellFlags() const {
  UINT flags = 0;
  for (int m = bfFileSysDirsOnly; m <= bfBrowseForPrinter; ++m)
    if (Contains(static_cast<TBrowseInfoFlags>(m))) flags |= kShellFlags[m];
  return flags;
}

int SpecialFolderOf(TSHFolders folder) { return kSpecialFolders[folder]; }

BrowseFolderScript SetBrowseFolderScript(BrowseFolderScript script) {
  BrowseFolderScript old = std::move(CurrentScript());
  CurrentScript() = std::move(script);
  return old;
}

// --- the component -----------------------------------------------------------------------------

TBrowseFolder::TBrowseFolder(TComponent* owner) : TComponent(owner) {}

TBrowseFolder::~TBrowseFolder() {
  if (buttonFont_) DeleteObject(buttonFont_);
}

void TBrowseFolder::SetCustomButtonEnabled(bool value) {
  customButtonEnabled_ = value;
  if (IsWindow(CustomButtonHandle)) EnableWindow(CustomButtonHandle, value);
}

void TBrowseFolder::SetCustomButtonCaption(const std::string& value) {
  customButtonCaption_ = value;
  if (IsWindow(CustomButtonHandle)) SetWindowTextA(CustomButtonHandle, value.c_str());
}

void TBrowseFolder::SetCustomButtonWidth(int value) { customButtonWidth_ = value > 0 ? value : 75; }

void TBrowseFolder::SetSelection(HWND dialog, const std::string& path) {
  SendMessageA(dialog, kSetSelection, TRUE, reinterpret_cast<LPARAM>(path.c_str()));
}

void TBrowseFolder::EnableOK(HWND dialog, bool enable) {
  SendMessageA(dialog, kEnableOK, 0, enable);
  // Wine's dialog sets OK by its own rule after the selection-changed callback has returned,
  // undoing the call above; the posted copy comes after that. Each call posts one, so the
  // last call made still decides.
  PostMessageA(dialog, kEnableOK, 0, enable);
  if (SyncCustomButton) SetCustomButtonEnabled(enable);
}

HWND TBrowseFolder::ExecuteOwner() const {
  if (IsWindow(OwnerHandle)) return OwnerHandle;
  if (auto* control = dynamic_cast<TControl*>(Owner()))
    if (control->HandleAllocated()) return control->Handle();
  return Application->MainForm ? Application->MainForm->Handle() : nullptr;
}

bool TBrowseFolder::Execute() {
  HWND owner = ExecuteOwner();
  LPITEMIDLIST root = nullptr;
  int special = SpecialFolderOf(RootFolder);
  if (special >= 0) {
    HWND appWindow = Application->MainForm ? Application->MainForm->Handle() : nullptr;
    if (FAILED(SHGetSpecialFolderLocation(appWindow, special, &root))) root = nullptr;
  }

  BROWSEINFOA info{};
  info.hwndOwner = owner;
  info.pidlRoot = root;
  info.pszDisplayName = displayName_;
  info.lpszTitle = Title.c_str();
  info.ulFlags = Flags.ShellFlags();
  info.lpfn = BrowseCallback;
  info.lParam = reinterpret_cast<LPARAM>(this);
  info.iImage = 0;

  LPITEMIDLIST chosen = SHBrowseForFolderA(&info);
  if (buttonFont_) {
    DeleteObject(buttonFont_);  // the button went with the dialog
    buttonFont_ = nullptr;
  }
  dialogProc_ = nullptr;

  bool ok = chosen != nullptr;
  if (ok) {
    Directory = PathOfItem(chosen);
    SelectedPath = Directory;
    ImageIndex = info.iImage;
  }
  if (chosen) CoTaskMemFree(chosen);
  if (root) CoTaskMemFree(root);
  return ok;
}

void TBrowseFolder::Initialized(HWND dialog) {
  DialogHandle = dialog;
  CenterBrowseDialog(dialog);
  SetWindowLongPtrA(dialog, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  if (DirectoryExists(Directory)) SetSelection(dialog, Directory);
  if (CustomButtonVisible) CreateCustomButton(dialog);
  if (OnInitialized) OnInitialized(this, dialog);
}

void TBrowseFolder::SelectionChanged(HWND dialog, LPCITEMIDLIST item) {
  SelectedPath = PathOfItem(item);
  if (ShowPathInStatusArea) {
    std::string status = ElidePath(SelectedPath, "\\", "...", kStatusMaxLen);
    SendMessageA(dialog, kSetStatusText, 0, reinterpret_cast<LPARAM>(status.c_str()));
  }
  EnableOK(dialog, !SelectedPath.empty());
  if (OnSelectionChanged) OnSelectionChanged(this, dialog, item, SelectedPath);
}

void TBrowseFolder::CreateCustomButton(HWND dialog) {
  HWND button = CreateWindowExA(0, "BUTTON", customButtonCaption_.c_str(),
                                WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_TABSTOP, 12, 270,
                                customButtonWidth_, 23, dialog,
                                reinterpret_cast<HMENU>(static_cast<INT_PTR>(CustomButtonId)),
                                GetModuleHandleA(nullptr), nullptr);
  if (!button) return;
  if (!buttonFont_) {
    TFontSpec font;  // the class library's default font
    buttonFont_ = CreateFontA(-font.Height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                              OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                              DEFAULT_PITCH | FF_DONTCARE, font.Name.c_str());
  }
  SendMessageA(button, WM_SETFONT, reinterpret_cast<WPARAM>(buttonFont_), FALSE);
  EnableWindow(button, customButtonEnabled_);
  dialogProc_ = reinterpret_cast<WNDPROC>(
      SetWindowLongPtrA(dialog, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(BrowseDialogWndProc)));
  CustomButtonHandle = button;
}

bool TBrowseFolder::SetProperty(const std::string& name, const FormValue& v) {
  auto notify = [&v] { return v.AsEvent<TNotifyEvent>(); };
  if (name == "Directory") Directory = v.AsText();
  else if (name == "Title") Title = v.AsText();
  else if (name == "Flags") {
    TBrowseInfoFlagSet flags;
    for (const std::string& member : v.AsList()) {
      int m = 0;
      while (m <= bfBrowseForPrinter && member != kFlagNames[m]) ++m;
      if (m > bfBrowseForPrinter) v.RaiseInvalid();
      flags.Include(static_cast<TBrowseInfoFlags>(m));
    }
    Flags = flags;
  } else if (name == "ShowPathInStatusArea") ShowPathInStatusArea = v.AsBool();
  else if (name == "RootFolder")
    RootFolder = static_cast<TSHFolders>(v.AsEnum(
        {"foDesktop", "foDesktopExpanded", "foPrograms", "foControlPanel", "foPrinters", "foPersonal",
         "foFavorites", "foStartup", "foRecent", "foSendto", "foRecycleBin", "foStartMenu",
         "foDesktopDirectory", "foMyComputer", "foNetwork", "foNetworkNeighborhood", "foFonts",
         "foTemplates"}));
  else if (name == "CustomButtonVisible") CustomButtonVisible = v.AsBool();
  else if (name == "CustomButtonEnabled") SetCustomButtonEnabled(v.AsBool());
  else if (name == "CustomButtonCaption") SetCustomButtonCaption(v.AsText());
  else if (name == "CustomButtonWidth") SetCustomButtonWidth(v.AsInt());
  else if (name == "SyncCustomButton") SyncCustomButton = v.AsBool();
  else if (name == "OnInitialized")
    OnInitialized = [e = notify()](TBrowseFolder* sender, HWND) { e(sender); };
  else if (name == "OnSelectionChanged")
    OnSelectionChanged = [e = notify()](TBrowseFolder* sender, HWND, LPCITEMIDLIST, const std::string&) { e(sender); };
  else if (name == "OnCustomButtonClick")
    OnCustomButtonClick = [e = notify()](TBrowseFolder* sender, HWND) { e(sender); };
  else return TComponent::SetProperty(name, v);
  return true;
}

// --- the dialog's callback and window procedure ------------------------------------------------

int CALLBACK BrowseCallback(HWND dialog, UINT msg, LPARAM param, LPARAM data) {
  auto* picker = reinterpret_cast<TBrowseFolder*>(data);
  try {
    if (msg == BFFM_INITIALIZED) picker->Initialized(dialog);
    else if (msg == BFFM_SELCHANGED) picker->SelectionChanged(dialog, reinterpret_cast<LPCITEMIDLIST>(param));
  } catch (...) {
    HandleCurrentException();
  }
  // The scripted user gets the dialog even when the component's own start failed.
  if (msg == BFFM_INITIALIZED)
    if (BrowseFolderScript script = CurrentScript()) {
      try {
        script(*picker, dialog);
      } catch (...) {
        HandleCurrentException();
      }
    }
  return 0;
}

LRESULT CALLBACK BrowseDialogWndProc(HWND dialog, UINT msg, WPARAM wp, LPARAM lp) {
  auto* picker = reinterpret_cast<TBrowseFolder*>(GetWindowLongPtrA(dialog, GWLP_USERDATA));
  if (!picker || !picker->dialogProc_) return DefDlgProcA(dialog, msg, wp, lp);
  if (msg == WM_COMMAND && LOWORD(wp) == TBrowseFolder::CustomButtonId) {
    try {
      if (picker->OnCustomButtonClick) picker->OnCustomButtonClick(picker, dialog);
    } catch (...) {
      HandleCurrentException();
    }
    return 0;
  }
  // The dialog's own procedure is the system's dialog procedure for this window; calling it
  // through CallWindowProc keeps the text conversions of the shell's Unicode dialog.
  return CallWindowProcA(picker->dialogProc_, dialog, msg, wp, lp);
}

void CenterBrowseDialog(HWND dialog) {
  HWND foreground = GetForegroundWindow();
  RECT d, f;
  if (!foreground || foreground == dialog || !GetWindowRect(dialog, &d) || !GetWindowRect(foreground, &f)) return;
  int left = f.left + (f.right - f.left) / 2 - (d.right - d.left) / 2;
  int top = f.top + (f.bottom - f.top) / 4;
  SetWindowPos(dialog, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// --- shortening a path ---------------------------------------------------------------------------

int SplitPath(const std::string& s, const std::string& sep, TStringList& list) {
  list.Clear();
  if (sep.empty()) {
    list.Add(s);
    return 1;
  }
  size_t start = 0;
  for (size_t at; (at = s.find(sep[0], start)) != std::string::npos; start = at + 1) list.Add(s.substr(start, at - start));
  list.Add(s.substr(start));
  return list.Count();
}

std::string JoinPathParts(const TStringList& list, const std::string& sep) {
  std::string out;
  for (int i = 0; i < list.Count(); ++i) {
    if (i > 0) out += sep;
    out += list[i];
  }
  return out;
}

std::string ElidePath(const std::string& path, const std::string& sep, const std::string& ellipsis, int maxLen) {
  if (static_cast<long long>(path.size()) <= maxLen) return path;
  TStringList parts;
  int n = SplitPath(path, sep, parts);
  if (n < 3) return path;
  // The third part is dropped until the text fits or three parts remain; the joined length is
  // followed part by part, and the text is joined once, so a long path costs no more than its size.
  long long length = static_cast<long long>(ellipsis.size() + (n - 1) * sep.size());
  for (int i = 0; i < n; ++i)
    if (i != 1) length += static_cast<long long>(parts[i].size());
  int first = 2;  // the first of the parts kept after the ellipsis
  while (length > maxLen && n - first + 2 > 3) {
    length -= static_cast<long long>(parts[first].size() + sep.size());
    ++first;
  }
  std::string out = parts[0] + sep + ellipsis;
  for (int i = first; i < n; ++i) out += sep + parts[i];
  return out;
}

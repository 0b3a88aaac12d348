// A scripted user of the shell's browse-for-folder dialog. TBrowseFolder::Execute shows the
// real dialog; once it has initialised, the steps run one at a time, each when the dialog's
// queue has gone empty (a thread timer, which the dialog's own loop serves), so that a step sees
// what the previous one caused. The last step normally presses OK or Cancel; a dialog still
// open well after it is cancelled and LeftOpen is set, so that a test never hangs on it.
// Under Wine the dialog's tree fails to find a folder while other programs add and remove
// files beside the folders on its way: keep the folders a test selects out of the shared
// temporary folder.
#pragma once
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>
#include <shlobj.h>
#include <functional>
#include <string>
#include <vector>
#include "browsefolder.h"

namespace browsetest {

// Control identifiers of the shell's dialog.
inline constexpr int kTreeId = 0x3741;
inline constexpr int kTitleId = 0x3742;
inline constexpr int kStatusId = 0x3743;

inline std::string TextOf(HWND wnd) {
  char buf[1024] = {};
  GetWindowTextA(wnd, buf, sizeof(buf));
  return buf;
}
inline std::string StatusText(HWND dialog) { return TextOf(GetDlgItem(dialog, kStatusId)); }
inline bool StatusShown(HWND dialog) { return IsWindowVisible(GetDlgItem(dialog, kStatusId)) != FALSE; }
inline bool OkEnabled(HWND dialog) { return IsWindowEnabled(GetDlgItem(dialog, IDOK)) != FALSE; }
inline void PressOK(HWND dialog) { SendMessageA(GetDlgItem(dialog, IDOK), BM_CLICK, 0, 0); }
inline void PressCancel(HWND dialog) { SendMessageA(GetDlgItem(dialog, IDCANCEL), BM_CLICK, 0, 0); }

// The text of a tree item.
inline std::string ItemText(HWND tree, HTREEITEM item) {
  char buf[MAX_PATH] = {};
  TVITEMA it{};
  it.mask = TVIF_TEXT;
  it.hItem = item;
  it.pszText = buf;
  it.cchTextMax = MAX_PATH;
  SendMessageA(tree, TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(&it));
  return buf;
}
inline HTREEITEM NextItem(HWND tree, UINT how, HTREEITEM item = nullptr) {
  return reinterpret_cast<HTREEITEM>(SendMessageA(tree, TVM_GETNEXTITEM, how, reinterpret_cast<LPARAM>(item)));
}
inline std::string RootText(HWND dialog) {
  HWND tree = GetDlgItem(dialog, kTreeId);
  return ItemText(tree, NextItem(tree, TVGN_ROOT));
}
// A user's click on the item of that text among the root item and its children.
inline bool SelectTreeItem(HWND dialog, const std::string& text) {
  HWND tree = GetDlgItem(dialog, kTreeId);
  HTREEITEM root = NextItem(tree, TVGN_ROOT);
  HTREEITEM found = ItemText(tree, root) == text ? root : nullptr;
  for (HTREEITEM c = NextItem(tree, TVGN_CHILD, root); c && !found; c = NextItem(tree, TVGN_NEXT, c))
    if (ItemText(tree, c) == text) found = c;
  if (!found) return false;
  SendMessageA(tree, TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(found));
  return true;
}
// The shell's own name of a special folder, as the tree shows it.
inline std::string SpecialFolderName(int csidl) {
  LPITEMIDLIST list = nullptr;
  if (FAILED(SHGetSpecialFolderLocation(nullptr, csidl, &list)) || !list) return {};
  SHFILEINFOA info{};
  SHGetFileInfoA(reinterpret_cast<LPCSTR>(list), 0, &info, sizeof(info), SHGFI_PIDL | SHGFI_DISPLAYNAME);
  CoTaskMemFree(list);
  return info.szDisplayName;
}

class ScriptedBrowseDialog {
public:
  using Step = std::function<void(TBrowseFolder& picker, HWND dialog)>;

  explicit ScriptedBrowseDialog(std::vector<Step> steps) : steps_(std::move(steps)) {
    old_ = SetBrowseFolderScript([this](TBrowseFolder& picker, HWND dialog) {
      ++Shown;
      picker_ = &picker;
      dialog_ = dialog;
      next_ = 0;
      idleTicks_ = 0;
      current_ = this;
      timer_ = SetTimer(nullptr, 0, 10, Tick);
    });
  }
  ~ScriptedBrowseDialog() {
    Stop();
    SetBrowseFolderScript(std::move(old_));
  }

  int Shown = 0;          // dialogs handed to the script
  bool LeftOpen = false;  // a dialog the steps left open, cancelled by the script
  bool AllStepsRan() const { return next_ == steps_.size(); }

private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    ScriptedBrowseDialog* self = current_;
    if (!self || !IsWindow(self->dialog_)) {
      if (self) self->Stop();
      return;
    }
    if (self->next_ < self->steps_.size()) {
      Step& step = self->steps_[self->next_++];
      step(*self->picker_, self->dialog_);
    } else if (++self->idleTicks_ > 100) {
      self->LeftOpen = true;
      PostMessageA(self->dialog_, WM_COMMAND, IDCANCEL, 0);
      self->Stop();
    }
  }
  void Stop() {
    if (timer_) KillTimer(nullptr, timer_);
    timer_ = 0;
    if (current_ == this) current_ = nullptr;
  }

  std::vector<Step> steps_;
  BrowseFolderScript old_;
  TBrowseFolder* picker_ = nullptr;
  HWND dialog_ = nullptr;
  size_t next_ = 0;
  int idleTicks_ = 0;
  UINT_PTR timer_ = 0;
  static inline ScriptedBrowseDialog* current_ = nullptr;
};

}  // namespace browsetest

#include "findfiles.h"
#include <memory>
#include "kolmsgs.h"
#include "listbox_com.h"
#include "searchoptions.h"
#include "sysutils.h"

namespace {

LPCSTR SystemCursorOf(TCursor cursor) {
  switch (cursor) {
    case crAppStart: return IDC_APPSTARTING;
    case crHourGlass: return IDC_WAIT;
    case crArrow: return IDC_ARROW;
    default: return nullptr;
  }
}

}  // namespace

const TFormHandler TfmFindFiles::Handlers[] = {
    {"FormCreate", &TfmFindFiles::FormCreate},                    // OnCreate
    {"FormDestroy", &TfmFindFiles::FormDestroy},                  // OnDestroy
    {"btnFindClick", &TfmFindFiles::btnFindClick},                // btnFind.OnClick
    {"btnStopClick", &TfmFindFiles::btnStopClick},                // btnStop.OnClick
    {"btnSelectAllClick", &TfmFindFiles::btnSelectAllClick},      // btnSelectAll.OnClick
    {"btnUnselectAllClick", &TfmFindFiles::btnUnselectAllClick},  // btnUnselectAll.OnClick
    {"btnOptionsClick", &TfmFindFiles::btnOptionsClick},          // btnOptions.OnClick
    {"btnCloseClick", &TfmFindFiles::btnCloseClick},              // btnClose.OnClick
    {"tsFindFileFileFound", &TfmFindFiles::tsFindFileFileFound},  // tsFindFile.OnFileFound
};

TfmFindFiles::TfmFindFiles(TComponent* owner) : TForm(owner, "TFMFINDFILES", Handlers) { Loaded(); }

void TfmFindFiles::SetFileMask(const std::string& mask) { tsFindFile->FileMask = mask; }

void TfmFindFiles::SetMultiSelect(bool value) {
  if (lbFound->MultiSelect == value) return;
  // A list box takes its kind of selection only when its window is made.
  std::vector<std::string> rows = lbFound->Items.ToVector();
  bool focused = lbFound->Focused();
  lbFound->MultiSelect = value;
  if (lbFound->HandleAllocated()) {
    DestroyWindow(lbFound->Handle());
    lbFound->CreateHandle();
    lbFound->Items.Assign(rows);
    if (focused) lbFound->SetFocus();
  }
  if (!tsFindFile->SearchInProgress()) {
    btnSelectAll->SetEnabled(value);
    btnUnselectAll->SetEnabled(value);
  }
}

void TfmFindFiles::EnableControls(bool idle) {
  btnFind->SetEnabled(idle);
  btnClose->SetEnabled(idle);
  btnOptions->SetEnabled(idle);
  btnStop->SetEnabled(!idle);
  btnSelectAll->SetEnabled(idle && lbFound->MultiSelect);
  btnUnselectAll->SetEnabled(idle && lbFound->MultiSelect);
}

bool TfmFindFiles::OwnsCursorOf(HWND wnd) const {
  return wnd && (wnd == Handle() || wnd == grpFindFiles->Handle() || wnd == lbFound->Handle() ||
                 wnd == sbStatus->Handle());
}

void TfmFindFiles::SetCursors(TCursor cursor) {
  cursor_ = cursor;
  // The system asks for the cursor only when the mouse moves: one resting over the dialog
  // changes now.
  POINT at;
  if (GetCursorPos(&at) && OwnsCursorOf(WindowFromPoint(at))) {
    LPCSTR id = SystemCursorOf(cursor);
    ::SetCursor(LoadCursorA(nullptr, id ? id : IDC_ARROW));
  }
}

LRESULT TfmFindFiles::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_SETCURSOR:
      // The children ask their parents first, so the form answers for its three controls too.
      if (LPCSTR id = SystemCursorOf(cursor_); id && LOWORD(lp) == HTCLIENT &&
                                               OwnsCursorOf(reinterpret_cast<HWND>(wp))) {
        ::SetCursor(LoadCursorA(nullptr, id));
        return TRUE;
      }
      break;
    case WM_CLOSE:
      // The close box during a search: the search stops first; the dialog ends once the Find
      // handler, still running below this message, has returned.
      if (tsFindFile->SearchInProgress()) {
        tsFindFile->ContinueSearch = false;
        btnStop->SetEnabled(false);
      }
      break;
  }
  return TForm::WndProc(msg, wp, lp);
}

void TfmFindFiles::ShowHint(TObject*) { sbStatus->SetSimpleText(Application->Hint()); }

void TfmFindFiles::FormCreate(TObject*) {
  EnableControls(true);
  // Bound to the dialog: the form takes it out when it goes, while it is still the installed one.
  Application->OnHint = TBoundNotifyEvent(this, [this](TObject* s) { ShowHint(s); });
  lbFound->SetScrollWidth(1000);
}

void TfmFindFiles::FormDestroy(TObject*) {
  if (Application->OnHint.Target() == this) Application->OnHint = nullptr;
}

void TfmFindFiles::btnFindClick(TObject*) {
  // Find is disabled while a search runs; a click queued before that must not start a second
  // search inside the first.
  if (tsFindFile->SearchInProgress()) return;
  TControl* focusedBefore = ActiveControl();
  SetCursors(crAppStart);
  sbStatus->SetSimpleText(KolText::Searching);
  lbFound->Clear();
  EnableControls(false);
  if (Active()) btnStop->SetFocus();  // Find, which had the focus, is disabled now

  auto finish = [&] {
    EnableControls(true);
    SetCursors(crDefault);
    sbStatus->SetSimpleText("");
    lbFound->Hint = Format(KolText::FilesFoundCount, lbFound->Items.Count());
    HWND focus = GetFocus();
    if (Active() && (!focus || !IsWindowEnabled(focus))) {
      if (focusedBefore && focusedBefore->CanFocus()) focusedBefore->SetFocus();
      else RestoreFocus();
    }
  };
  try {
    tsFindFile->Execute();
  } catch (...) {
    finish();
    throw;
  }
  finish();
}

void TfmFindFiles::tsFindFileFileFound(TObject*) { lbFound->Items.Add(tsFindFile->FileFound()); }

// Find comes back only when the search has returned (the end of btnFindClick): the stopped
// search still unwinds through the folders it had entered, each letting the queue run once.
void TfmFindFiles::btnStopClick(TObject*) {
  tsFindFile->ContinueSearch = false;
  btnStop->SetEnabled(false);
}

void TfmFindFiles::btnOptionsClick(TObject*) {
  std::unique_ptr<TfmOptions> options(new TfmOptions(nullptr));
  options->SetSearchPath(tsFindFile->InitialDirectory);
  if (options->ShowModal() == mrOk) tsFindFile->InitialDirectory = options->SearchPath();
}

void TfmFindFiles::btnSelectAllClick(TObject*) { ListBoxSelectAll(lbFound); }

void TfmFindFiles::btnUnselectAllClick(TObject*) { ListBoxUnselectAll(lbFound); }

void TfmFindFiles::btnCloseClick(TObject*) { Close(); }

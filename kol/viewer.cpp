#include "viewer.h"

const TFormHandler TfmViewer::Handlers[] = {
    {"imgViewClick", &TfmViewer::imgViewClick},
    {"imgViewDblClick", &TfmViewer::imgViewDblClick},
};

TfmViewer::TfmViewer(TComponent* owner) : TForm(owner, "TFMVIEWER", Handlers) { Loaded(); }

void TfmViewer::imgViewClick(TObject*) { imgView->SetStretch(!imgView->Stretch); }

void TfmViewer::imgViewDblClick(TObject*) {
  if (OnExitViewer) OnExitViewer(this);
}

void TfmViewer::PlaceIn(TControl* host) {
  // A form's window is made as a top-level one: it becomes a child window first, then joins
  // host's controls (taking its window along), so that host's alignment sizes it.
  HWND wnd = Handle();
  LONG style = GetWindowLongA(wnd, GWL_STYLE);
  style &= ~(WS_POPUP | WS_CAPTION | WS_BORDER | WS_THICKFRAME | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX);
  SetWindowLongA(wnd, GWL_STYLE, style | WS_CHILD | WS_CLIPSIBLINGS);
  TControl::SetParent(host);
  SetAlign(alClient);
  TControl::SetVisible(true);
}

// The full-window picture viewer: one picture filling the window it is placed in. A click
// toggles between the picture scaled to the viewer and shown at its own size, centred; a double
// click asks the owner to close the viewer (OnExitViewer).
#pragma once
#include "extctrls.h"
#include "forms.h"

class TfmViewer : public TForm {
public:
  explicit TfmViewer(TComponent* owner);
  ~TfmViewer() override { DestroyForm(); }

  TImage* imgView = Field("imgView");

  void imgViewClick(TObject* sender);
  void imgViewDblClick(TObject* sender);

  // Makes the viewer a child of host, filling it: from then on it shows and hides with host.
  void PlaceIn(TControl* host);

  TNotifyEvent OnExitViewer;

private:
  static const TFormHandler Handlers[];
};

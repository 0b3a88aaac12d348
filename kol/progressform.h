// TfmProgress: the borderless window shown, without owner and modelessly, while a check runs
// over a list. The message queue does not run during a check, so each step repaints the
// window at once.
#pragma once
#include "extctrls.h"
#include "forms.h"
#include "stdctrls.h"

class TfmProgress : public TForm {
public:
  explicit TfmProgress(TComponent* owner);
  ~TfmProgress() override { DestroyForm(); }

  TPanel* Panel1 = Field("Panel1");
  TPanel* Panel2 = Field("Panel2");
  TPanel* Panel3 = Field("Panel3");
  TLabel* lblTitle = Field("lblTitle");
  TProgressBar* pbProgress = Field("pbProgress");

  // Maximum n, minimum 0, position 0, in this order. A count below zero (a list with no
  // entries gives -1) makes an empty bar of range 0 to 0.
  void Reset(int n);
  // One step, held at the maximum, then the window painted before returning. Fits the checks'
  // OnProgress.
  void StepIt();
};

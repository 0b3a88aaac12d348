#include "progressform.h"
#include <algorithm>

TfmProgress::TfmProgress(TComponent* owner) : TForm(owner, "TFMPROGRESS") { Loaded(); }

void TfmProgress::Reset(int n) {
  pbProgress->SetRange(0, std::max(n, 0));
  pbProgress->SetPosition(0);
}

void TfmProgress::StepIt() {
  // The system's bar wraps to its minimum past the maximum; a check's bar stays full.
  pbProgress->SetPosition(std::min(pbProgress->Position() + 1, pbProgress->Max));
  if (HandleAllocated())
    RedrawWindow(Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

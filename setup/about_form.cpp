#include "about_form.h"
#include <memory>

namespace {
constexpr int kStep = 4;
const char kLogoPicture[] = "ABOUTLOGO";
}  // namespace

const TFormHandler TAboutBox::Handlers[] = {
    {"FormCreate", &TAboutBox::FormCreate},          // OnCreate = FormCreate
    {"piLogoDblClick", &TAboutBox::piLogoDblClick},  // piLogo.OnDblClick = piLogoDblClick
    {"tmMoveTimer", &TAboutBox::tmMoveTimer},        // tmMove.OnTimer = tmMoveTimer
};

TAboutBox::TAboutBox(TComponent* owner) : TForm(owner, "TABOUTBOX", Handlers) {
  piLogo->LoadBitmapResource(kLogoPicture);
  Loaded();
}

void TAboutBox::FormCreate(TObject*) {
  DY = kStep;
  DX = kStep;
}

void TAboutBox::piLogoDblClick(TObject*) {
  if (!tmMove->Enabled()) {
    SavedLeft = piLogo->Left();
    SavedTop = piLogo->Top();
    pnAbout->Hide();
    tmMove->SetEnabled(true);
    piMove = piLogo;
    piMove->Show();
    piMove->SetParent(this);  // it keeps its left and top, now in the window's client area
    OnClick = [this](TObject* sender) { piLogoDblClick(sender); };
    btnOK->Hide();
  } else {
    tmMove->SetEnabled(false);
    pnAbout->Show();
    piMove->SetBounds(SavedLeft, SavedTop, piMove->Width(), piMove->Height());
    piMove->SetParent(pnAbout);
    OnClick = nullptr;
    btnOK->Show();
  }
}

void TAboutBox::tmMoveTimer(TObject*) {
  piMove->SetTop(piMove->Top() + DY);
  piMove->SetLeft(piMove->Left() + DX);
  // The turns measure the window's outer size against the picture's own width (not the
  // image's) and the image's height, so the logo leaves the visible area a little first.
  if (Width() - piMove->PictureWidth() < piMove->Left()) DX = -kStep;
  if (piMove->Left() < 0) DX = kStep;
  if (Height() - piMove->Height() - kStep < piMove->Top()) DY = -kStep;
  if (piMove->Top() < 0) DY = kStep;
}

void ShowAbout() {
  auto box = std::make_unique<TAboutBox>(nullptr);
  box->ShowModal();
}

#include "aboutbox.h"
#include <memory>

TAboutBox::TAboutBox(TComponent* owner) : TForm(owner, "TABOUTBOX") {
  imgLogo->LoadBitmapResource("MAIN");
  Loaded();
}

void ShowAboutBox() {
  auto box = std::make_unique<TAboutBox>(nullptr);
  box->ShowModal();
}

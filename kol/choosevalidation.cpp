#include "choosevalidation.h"
#include <memory>
#include "kolmsgs.h"

TfmChooseValidation::TfmChooseValidation(TComponent* owner, TValidationKind kinds)
    : TForm(owner, "TFMCHOOSEVALIDATION") {
  Loaded();
  AddChoices(kinds);
  rgrpValidation->SetItemIndex(0);
}

void TfmChooseValidation::AddChoices(TValidationKind kinds) {
  for (int bit = 0; bit < 3; ++bit)
    if (kinds & (1 << bit)) AddChoice(KolText::ValidationChoices[bit]);
}

void TfmChooseValidation::AddChoice(const std::string& text) { rgrpValidation->AddItem(text); }

uint8_t ChooseValidation(TValidationKind kinds) {
  auto dialog = std::make_unique<TfmChooseValidation>(nullptr, kinds);
  dialog->ShowModal();  // OK or the close box: either way the selected line is the choice
  return static_cast<uint8_t>(dialog->rgrpValidation->ItemIndex());
}

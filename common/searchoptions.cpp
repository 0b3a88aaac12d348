#include "searchoptions.h"

const TFormHandler TfmOptions::Handlers[] = {
    {"sbtnSearchClick", &TfmOptions::sbtnSearchClick},  // sbtnSearch.OnClick
};

TfmOptions::TfmOptions(TComponent* owner) : TForm(owner, "TFMOPTIONS", Handlers) { Loaded(); }

// The picker opens at the edit's folder; after Cancel its Directory is still the edit's text,
// so writing it back leaves the edit as it was.
void TfmOptions::sbtnSearchClick(TObject*) {
  bsPath->Directory = edtSearch->Text();
  bsPath->Execute();
  edtSearch->SetText(bsPath->Directory);
}

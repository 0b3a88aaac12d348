#include "editdialogue.h"
#include <memory>

const TFormHandler TfmEditDialogue::Handlers[] = {
    {"btnUndoClick", &TfmEditDialogue::btnUndoClick},  // btnUndo.OnClick
};

TfmEditDialogue::TfmEditDialogue(TComponent* owner) : TfmEditDialogue(owner, "TFMEDITDIALOGUE") {}

TfmEditDialogue::TfmEditDialogue(TComponent* owner, const char* descriptionResource)
    : TForm(owner, descriptionResource, Handlers) {
  Loaded();
}

void TfmEditDialogue::SetText(const std::string& value) {
  edtText->SetText(value);
  InitialText = value;
}

std::string TfmEditDialogue::GetText() const { return edtText->Text(); }

void TfmEditDialogue::SetMaxLength(int value) { edtText->SetMaxLength(value); }

void TfmEditDialogue::btnUndoClick(TObject*) { SetText(InitialText); }

TfmRenameFile::TfmRenameFile(TComponent* owner) : TfmEditDialogue(owner, "TFMRENAMEFILE") {}

bool EditText(const std::string& caption, std::string& text) {
  auto dialog = std::make_unique<TfmEditDialogue>(nullptr);
  dialog->SetMaxLength(EditTextMaxLength);
  dialog->SetCaption(caption);
  dialog->SetText(text);
  if (dialog->ShowModal() != mrOk) return false;
  text = dialog->GetText();
  return true;
}

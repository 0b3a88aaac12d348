#include "filevalidation.h"
#include <memory>
#include "listbox_com.h"

namespace {
constexpr int kScrollWidth = 1000;  // long paths can be read sideways
constexpr int kMargin = 8;
constexpr int kButtonColumn = 89;  // the buttons' width and their margin
}  // namespace

const TFormHandler TfmFileValidation::Handlers[] = {
    {"FormCreate", &TfmFileValidation::FormCreate},                    // OnCreate = FormCreate
    {"FormShow", &TfmFileValidation::FormShow},                        // OnShow = FormShow
    {"FormClose", &TfmFileValidation::FormClose},                      // OnClose = FormClose
    {"btnSelectAllClick", &TfmFileValidation::btnSelectAllClick},      // btnSelectAll, miSelectAll
    {"btnUnselectAllClick", &TfmFileValidation::btnUnselectAllClick},  // btnUnselectAll, miUnSelectAll
    {"btnKeepClick", &TfmFileValidation::btnKeepClick},                // btnKeep, miKeepSelected, lbFiles.OnDblClick
    {"miDeleteClick", &TfmFileValidation::miDeleteClick},              // miDelete
};

TfmFileValidation::TfmFileValidation(TComponent* owner) : TForm(owner, "TFMFILEVALIDATION", Handlers) {
  ArrangeControls();
  Loaded();
}

void TfmFileValidation::SetFiles(const TStringList& files) {
  for (const std::string& f : files.Items()) lbFiles->Items.Add(f);
}

std::vector<std::string> TfmFileValidation::GetFiles() const { return lbFiles->Items.ToVector(); }

void TfmFileValidation::UpdateControls() {
  const bool rows = lbFiles->Items.Count() > 0;
  btnDelete->SetEnabled(rows);
  btnKeep->SetEnabled(rows);
  miKeepSelected->Enabled = rows;
  miDelete->Enabled = rows;
  miSelectAll->Enabled = rows;
  miUnSelectAll->Enabled = rows;
}

void TfmFileValidation::FormCreate(TObject*) { lbFiles->SetScrollWidth(kScrollWidth); }

void TfmFileValidation::FormShow(TObject*) { UpdateControls(); }

void TfmFileValidation::FormClose(TObject*, TCloseAction&) {
  if (ModalResult != mrCancel) ModalResult = mrOk;
}

void TfmFileValidation::btnSelectAllClick(TObject*) { ListBoxSelectAll(lbFiles); }

void TfmFileValidation::btnUnselectAllClick(TObject*) { ListBoxUnselectAll(lbFiles); }

void TfmFileValidation::btnKeepClick(TObject*) {
  ListBoxDeleteSelected(lbFiles);
  UpdateControls();
}

void TfmFileValidation::miDeleteClick(TObject*) { btnDelete->Click(); }

// The form can be resized: the list's box takes the room the button column leaves.
void TfmFileValidation::ArrangeControls() {
  const int w = ClientWidth(), h = ClientHeight();
  grpFiles->SetBounds(kMargin, kMargin, w - kButtonColumn - kMargin, h - 2 * kMargin);
  lbFiles->SetBounds(kMargin, 18, grpFiles->Width() - 2 * kMargin, grpFiles->Height() - 18 - kMargin);
  for (TButton* b : {btnSelectAll, btnUnselectAll, btnKeep, btnDelete})
    b->SetBounds(w - kButtonColumn + kMargin / 2, b->Top(), b->Width(), b->Height());
  btnCancel->SetBounds(w - kButtonColumn + kMargin / 2, h - kMargin - btnCancel->Height(), btnCancel->Width(),
                       btnCancel->Height());
}

LRESULT TfmFileValidation::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  LRESULT result = TForm::WndProc(msg, wp, lp);
  if (msg == WM_SIZE && wp != SIZE_MINIMIZED) ArrangeControls();
  return result;
}

TStringList& ValidateFileLinks(TStringList& files) {
  auto dialog = std::make_unique<TfmFileValidation>(nullptr);
  dialog->SetFiles(files);
  files.Clear();
  if (dialog->ShowModal() != mrCancel)
    for (const std::string& row : dialog->GetFiles()) files.Add(row);
  return files;
}

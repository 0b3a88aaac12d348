#include "listdialog.h"
#include "listbox_com.h"

namespace {
constexpr int kScrollWidth = 1000;  // long paths can be read sideways
}

void TfmListDialog::FormCreate(TObject*) {
  lbFiles->SetScrollWidth(kScrollWidth);
  Application->OnHint = TBoundNotifyEvent(this, [this](TObject* s) { ShowHint(s); });
}

void TfmListDialog::ShowHint(TObject*) { sbStatus->SetSimpleText(Application->Hint()); }

const TFormHandler TfmItemListDialogExt::Handlers[] = {
    {"FormCreate", &TfmListDialog::FormCreate},                           // OnCreate = FormCreate
    {"FormShow", &TfmItemListDialogExt::FormShow},                        // OnShow = FormShow
    {"btnKeepClick", &TfmItemListDialogExt::btnKeepClick},                // btnKeep.OnClick
    {"btnSelectAllClick", &TfmItemListDialogExt::btnSelectAllClick},      // btnSelectAll.OnClick
    {"btnUnselectAllClick", &TfmItemListDialogExt::btnUnselectAllClick},  // btnUnselectAll.OnClick
    {"lbFilesDblClick", &TfmItemListDialogExt::lbFilesDblClick},          // lbFiles.OnDblClick
};

TfmItemListDialogExt::TfmItemListDialogExt(TComponent* owner, const std::string& description)
    : TfmListDialog(owner, description, Handlers) {}

void TfmItemListDialogExt::UpdateButtons() {
  const bool rows = lbFiles->Items.Count() > 0;
  btnKeep->SetEnabled(rows);
  btnSelectAll->SetEnabled(rows);
  btnUnselectAll->SetEnabled(rows);
}

void TfmItemListDialogExt::btnSelectAllClick(TObject*) {
  ListBoxSelectAll(lbFiles);
  UpdateButtons();
}

void TfmItemListDialogExt::btnUnselectAllClick(TObject*) {
  ListBoxUnselectAll(lbFiles);
  UpdateButtons();
}

void TfmItemListDialogExt::btnKeepClick(TObject*) {
  ListBoxDeleteSelected(lbFiles);
  UpdateButtons();
}

void TfmItemListDialogExt::lbFilesDblClick(TObject* sender) {
  btnKeepClick(sender);
  UpdateButtons();
}

void TfmItemListDialogExt::FormShow(TObject*) { UpdateButtons(); }

TfmRemoveImages::TfmRemoveImages(TComponent* owner) : TfmItemListDialogExt(owner, "TFMREMOVEIMAGES") { Loaded(); }

TfmInvalidLogos::TfmInvalidLogos(TComponent* owner) : TfmItemListDialogExt(owner, "TFMINVALIDLOGOS") { Loaded(); }

#include "favouritesdialog.h"
#include <memory>
#include "commonmsgs.h"
#include "msg_com.h"
#include "sysutils.h"

// --- the favourites dialog ---------------------------------------------------------------------

const TFormHandler TfmFavourite::Handlers[] = {
    {"FormShow", &TfmFavourite::FormShow},                        // OnShow
    {"FormDestroy", &TfmFavourite::FormDestroy},                  // OnDestroy
    {"lbFavouriteClick", &TfmFavourite::lbFavouriteClick},        // lbFavourite.OnClick
    {"lbFavouriteDblClick", &TfmFavourite::lbFavouriteDblClick},  // lbFavourite.OnDblClick
    {"btnNewClick", &TfmFavourite::btnNewClick},                  // btnNew.OnClick
    {"btnModifyClick", &TfmFavourite::btnModifyClick},            // btnModify.OnClick
    {"btnDeleteClick", &TfmFavourite::btnDeleteClick},            // btnDelete.OnClick
    {"btnUseClick", &TfmFavourite::btnUseClick},                  // btnUse.OnClick
    {"btnCloseClick", &TfmFavourite::btnCloseClick},              // btnClose.OnClick
};

TfmFavourite::TfmFavourite(TComponent* owner, const std::string& fileName)
    : TForm(owner, "TFMFAVOURITE", Handlers) {
  Favourites = std::make_unique<TFavourite>(fileName);
  lblDirectory->SetCaption("");
  Loaded();
}

TfmFavourite::~TfmFavourite() { DestroyForm(); }

void TfmFavourite::FormShow(TObject*) { RefreshList(); }

void TfmFavourite::FormDestroy(TObject*) { Favourites.reset(); }

void TfmFavourite::RefreshList() {
  lbFavourite->Clear();
  const TStringList& names = Favourites->GetNames();
  for (int i = 0; i < names.Count(); ++i) {
    int row = lbFavourite->Items.Add(names.Strings(i));
    SendMessageA(lbFavourite->Handle(), LB_SETITEMDATA, row, i);
  }
  UpdateButtons();
  if (lbFavourite->Items.Count() > 0) {
    lbFavourite->SetItemIndex(0);
    lbFavouriteClick(lbFavourite);
  } else {
    lblDirectory->SetCaption("");
  }
}

void TfmFavourite::UpdateButtons() {
  bool rows = lbFavourite->Items.Count() > 0;
  btnModify->SetEnabled(rows);
  btnUse->SetEnabled(rows);
  btnDelete->SetEnabled(rows);
  btnNew->SetEnabled(true);
  btnClose->SetEnabled(true);
}

std::string TfmFavourite::SelectedName() const {
  int row = lbFavourite->ItemIndex();
  return row < 0 ? std::string() : lbFavourite->Items[row];
}

int TfmFavourite::SelectedFavourite() const {
  int row = lbFavourite->ItemIndex();
  if (row < 0) return -1;
  return static_cast<int>(SendMessageA(lbFavourite->Handle(), LB_GETITEMDATA, row, 0));
}

void TfmFavourite::lbFavouriteClick(TObject*) {
  int index = SelectedFavourite();
  lblDirectory->SetCaption(index < 0 ? std::string() : Favourites->GetDirectories().Strings(index));
}

void TfmFavourite::lbFavouriteDblClick(TObject* sender) {
  if (lbFavourite->Items.Count() > 0) btnUseClick(sender);
}

void TfmFavourite::btnNewClick(TObject*) {
  auto edit = std::make_unique<TfmFavouriteMaintenance>(this, "", Favourites.get());
  if (edit->ShowModal() == mrOk) RefreshList();
}

void TfmFavourite::btnModifyClick(TObject*) {
  int row = lbFavourite->ItemIndex();
  int index = SelectedFavourite();
  if (index < 0) return;
  auto edit = std::make_unique<TfmFavouriteMaintenance>(this, SelectedName(), Favourites.get(), index);
  if (edit->ShowModal() == mrOk) {
    // The list is sorted and the modified favourite went to the end of the store: the row at
    // the old position may now hold another favourite.
    RefreshList();
    lbFavourite->SetItemIndex(row);
    lbFavouriteClick(lbFavourite);
  }
}

void TfmFavourite::btnDeleteClick(TObject*) {
  int index = SelectedFavourite();
  if (index < 0) return;
  if (!Confirm(Format(CommonText::ReallyDeleteFavourite, SelectedName().c_str()))) return;
  Favourites->DeleteAt(index);
  RefreshList();
}

void TfmFavourite::btnUseClick(TObject*) {
  int index = SelectedFavourite();
  if (index < 0) return;
  chosenDirectory_ = Favourites->GetDirectories().Strings(index);
  ModalResult = mrOk;
}

void TfmFavourite::btnCloseClick(TObject*) {
  Favourites->Save();  // a failure is reported by the store; the dialog closes all the same
  ModalResult = mrCancel;
}

// --- the maintenance dialog --------------------------------------------------------------------

const TFormHandler TfmFavouriteMaintenance::Handlers[] = {
    {"sbtnBrowseClick", &TfmFavouriteMaintenance::sbtnBrowseClick},  // sbtnBrowse.OnClick
    {"btnOKClick", &TfmFavouriteMaintenance::btnOKClick},            // btnOK.OnClick
};

TfmFavouriteMaintenance::TfmFavouriteMaintenance(TComponent* owner, const std::string& name,
                                                 TFavourite* favourites, int index)
    : TForm(owner, "TFMFAVOURITEMAINTENANCE", Handlers), Favourites(favourites) {
  InitFields(name, index);
  Loaded();
}

void TfmFavouriteMaintenance::InitFields(const std::string& name, int index) {
  OldName = name;
  if (index < 0 && name.empty()) {
    SetCaption(CommonText::NewFavouriteCaption);
    return;
  }
  if (index < 0) index = Favourites->GetNames().IndexOf(name);
  // A name the store lacks raises the string list's index error here.
  edtName->SetText(Favourites->GetNames().Strings(index));
  edtDirectory->SetText(Favourites->GetDirectories().Strings(index));
  SetCaption(CommonText::ModifyFavouriteCaption);
  oldIndex_ = index;
}

void TfmFavouriteMaintenance::sbtnBrowseClick(TObject*) {
  bsBrowse->Directory = edtDirectory->Text();
  if (bsBrowse->Execute()) edtDirectory->SetText(bsBrowse->Directory);
}

bool TfmFavouriteMaintenance::ValidateInput() {
  edtName->SetText(Trim(edtName->Text()));
  edtDirectory->SetText(Trim(edtDirectory->Text()));
  const std::string name = edtName->Text(), directory = edtDirectory->Text();
  const char* fault = nullptr;
  if (name.empty()) fault = CommonText::FavouriteNameMissing;
  else if (name.find(';') != std::string::npos) fault = CommonText::FavouriteNameSemicolon;
  else if (directory.empty()) fault = CommonText::FavouriteDirectoryMissing;
  else if (!DirectoryExists(directory)) fault = CommonText::FavouriteDirectoryNotFound;
  if (!fault) return true;
  ErrorMessage(fault, 0);
  return false;
}

void TfmFavouriteMaintenance::btnOKClick(TObject*) {
  if (!ValidateInput()) return;
  ModalResult = mrOk;
  if (oldIndex_ >= 0) Favourites->DeleteAt(oldIndex_);
  Favourites->Add(edtName->Text(), edtDirectory->Text());
}

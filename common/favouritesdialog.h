// The favourites dialogs: TfmFavourite lists the favourites of one favourites file and offers
// New, Modify, Delete, Use and Close; TfmFavouriteMaintenance edits one favourite of its store.
//
// The favourites dialog owns its store and writes it back only on Close (modal result Cancel);
// Use (modal result OK, also a double click) gives ChosenDirectory and writes nothing, and the
// close box writes nothing either.
//
// Names need not be unique, and the store finds a name without regard to case. Each row of the
// list therefore carries the store position of its own favourite, so that the folder line, Use,
// Modify and Delete reach the favourite of the selected row, not the first of a like name.
#pragma once
#include <memory>
#include <string>
#include "browsefolder.h"
#include "extctrls.h"
#include "favourite.h"
#include "forms.h"
#include "stdctrls.h"

class TfmFavourite : public TForm {
public:
  // Loads the favourites of fileName (a missing file gives an empty list).
  TfmFavourite(TComponent* owner, const std::string& fileName);
  ~TfmFavourite() override;

  TGroupBox* grpFravourite = Field("grpFravourite");
  TListBox* lbFavourite = Field("lbFavourite");
  TGroupBox* grpDirectory = Field("grpDirectory");
  TLabel* lblDirectory = Field("lblDirectory");
  TButton* btnNew = Field("btnNew");
  TButton* btnModify = Field("btnModify");
  TButton* btnDelete = Field("btnDelete");
  TButton* btnUse = Field("btnUse");
  TButton* btnClose = Field("btnClose");

  // The folder of the favourite chosen with Use; empty until then.
  const std::string& ChosenDirectory() const { return chosenDirectory_; }
  const TFavourite& Store() const { return *Favourites; }

  void FormShow(TObject* sender);
  void FormDestroy(TObject* sender);
  void lbFavouriteClick(TObject* sender);
  void lbFavouriteDblClick(TObject* sender);
  void btnNewClick(TObject* sender);
  void btnModifyClick(TObject* sender);
  void btnDeleteClick(TObject* sender);
  void btnUseClick(TObject* sender);
  void btnCloseClick(TObject* sender);

  // Fills the list from the store (the list box sorts it), selects row 0 when there is one.
  void RefreshList();
  void UpdateButtons();
  std::string SelectedName() const;  // the selected row's text; empty when none is selected

private:
  static const TFormHandler Handlers[];
  // The store position of the selected row's favourite; -1 when no row is selected.
  int SelectedFavourite() const;

  std::unique_ptr<TFavourite> Favourites;  // freed with the form (FormDestroy)
  std::string chosenDirectory_;
};

class TfmFavouriteMaintenance : public TForm {
public:
  // A new favourite when name is empty and index is -1; otherwise the favourite at store
  // position index, or, without an index, the first favourite of that name.
  TfmFavouriteMaintenance(TComponent* owner, const std::string& name, TFavourite* favourites, int index = -1);
  ~TfmFavouriteMaintenance() override { DestroyForm(); }

  TLabel* lblName = Field("lblName");
  TEdit* edtName = Field("edtName");
  TLabel* Label1 = Field("Label1");
  TEdit* edtDirectory = Field("edtDirectory");
  TSpeedButton* sbtnBrowse = Field("sbtnBrowse");
  TButton* btnOK = Field("btnOK");
  TButton* btnCancel = Field("btnCancel");
  TBrowseFolder* bsBrowse = Field("bsBrowse");

  void sbtnBrowseClick(TObject* sender);
  void btnOKClick(TObject* sender);

private:
  static const TFormHandler Handlers[];
  void InitFields(const std::string& name, int index);
  // Trims both edits, then checks them in order; the first failure is shown and gives false.
  bool ValidateInput();

  TFavourite* Favourites;  // not owned: the favourites dialog's store
  std::string OldName;
  int oldIndex_ = -1;  // store position of the favourite being modified; -1 for a new one
};

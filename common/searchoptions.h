// TfmOptions: the "Search Options" dialog, in which the find dialog's user chooses the folder
// at which a search starts, typed or picked with the folder picker.
#pragma once
#include <string>
#include "browsefolder.h"
#include "extctrls.h"
#include "forms.h"
#include "stdctrls.h"

class TfmOptions : public TForm {
public:
  explicit TfmOptions(TComponent* owner);
  ~TfmOptions() override { DestroyForm(); }

  // The edit's text, taken as it is: the dialog checks nothing.
  std::string SearchPath() const { return edtSearch->Text(); }
  void SetSearchPath(const std::string& path) { edtSearch->SetText(path); }

  TPanel* bv = Field("bv");
  TLabel* lblPath = Field("lblPath");
  TEdit* edtSearch = Field("edtSearch");
  TSpeedButton* sbtnSearch = Field("sbtnSearch");
  TButton* btnOK = Field("btnOK");
  TButton* btnCancel = Field("btnCancel");
  TBrowseFolder* bsPath = Field("bsPath");

  void sbtnSearchClick(TObject* sender);

private:
  static const TFormHandler Handlers[];
};

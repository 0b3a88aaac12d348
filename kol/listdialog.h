// The removal lists of failed picture checks. TfmListDialog is the base (a list, OK and a
// status line showing the application's hint); TfmItemListDialogExt adds Keep, Select All,
// Unselect All and Cancel; TfmRemoveImages lists files that are not pictures, TfmInvalidLogos
// logos of the wrong size. The rows still shown on OK are the entries to remove; Keep takes the
// selected rows out, so those entries stay in the list.
//
// The caller fills lbFiles, shows the dialog modally and, unless it closed with Cancel,
// removes what lbFiles still holds. A removal list makes its ShowHint the application's hint
// handler when it is created; it takes it out when it is destroyed if it is still installed,
// and the caller installs its own again.
#pragma once
#include <string>
#include "extctrls.h"
#include "forms.h"
#include "stdctrls.h"

class TfmListDialog : public TForm {
public:
  ~TfmListDialog() override { DestroyForm(); }

  TGroupBox* gbFiles = Field("gbFiles");
  TListBox* lbFiles = Field("lbFiles");
  TButton* btnOK = Field("btnOK");
  TStatusBar* sbStatus = Field("sbStatus");

  void FormCreate(TObject* sender);
  void ShowHint(TObject* sender);  // the application's current hint into the status line

protected:
  // Never shown by itself: each removal list brings its own description.
  TfmListDialog(TComponent* owner, const std::string& description, TFormHandlers handlers)
      : TForm(owner, description, handlers) {}
};

class TfmItemListDialogExt : public TfmListDialog {
public:
  TButton* btnKeep = Field("btnKeep");
  TButton* btnSelectAll = Field("btnSelectAll");
  TButton* btnUnselectAll = Field("btnUnselectAll");
  TButton* btnCancel = Field("btnCancel");

  // Keep, Select All and Unselect All are enabled exactly while rows remain; OK and Cancel
  // always are.
  virtual void UpdateButtons();
  void btnSelectAllClick(TObject* sender);
  void btnUnselectAllClick(TObject* sender);
  void btnKeepClick(TObject* sender);
  void lbFilesDblClick(TObject* sender);
  void FormShow(TObject* sender);

protected:
  TfmItemListDialogExt(TComponent* owner, const std::string& description);
  static const TFormHandler Handlers[];
};

// Files that are not valid pictures.
class TfmRemoveImages : public TfmItemListDialogExt {
public:
  explicit TfmRemoveImages(TComponent* owner);
};

// Logos of the wrong size.
class TfmInvalidLogos : public TfmItemListDialogExt {
public:
  explicit TfmInvalidLogos(TComponent* owner);
};

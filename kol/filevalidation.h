// TfmFileValidation: the removal list of the entries whose files are missing. The rows still
// shown when the user presses Delete are the links to remove; Keep takes the selected rows out
// of the dialog, so their entries stay in the list.
#pragma once
#include "forms.h"
#include "menus.h"
#include "stdctrls.h"
#include <string>
#include <vector>
#include "stringlist.h"

class TfmFileValidation : public TForm {
public:
  explicit TfmFileValidation(TComponent* owner);
  ~TfmFileValidation() override { DestroyForm(); }

  TGroupBox* grpFiles = Field("grpFiles");
  TListBox* lbFiles = Field("lbFiles");
  TButton* btnSelectAll = Field("btnSelectAll");
  TButton* btnUnselectAll = Field("btnUnselectAll");
  TButton* btnKeep = Field("btnKeep");
  TButton* btnDelete = Field("btnDelete");
  TButton* btnCancel = Field("btnCancel");
  TPopupMenu* pmFileListBox = Field("pmFileListBox");
  TMenuItem* miKeepSelected = Field("miKeepSelected");
  TMenuItem* miDelete = Field("miDelete");
  TMenuItem* miSelectAll = Field("miSelectAll");
  TMenuItem* miUnSelectAll = Field("miUnSelectAll");

  void SetFiles(const TStringList& files);  // appends them, in order
  std::vector<std::string> GetFiles() const;  // the rows still shown
  // Delete, Keep and the four menu items are enabled exactly while rows remain.
  void UpdateControls();

  void FormCreate(TObject* sender);
  void FormShow(TObject* sender);
  void FormClose(TObject* sender, TCloseAction& action);
  void btnSelectAllClick(TObject* sender);
  void btnUnselectAllClick(TObject* sender);
  void btnKeepClick(TObject* sender);
  // The menu's "Delete File Links Shown": what the Delete button does.
  void miDeleteClick(TObject* sender);

protected:
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;

private:
  static const TFormHandler Handlers[];
  void ArrangeControls();
};

// Shows files (the full paths of entries whose files are missing) in the dialog, modally and
// without owner, and returns the same list refilled with the links to remove: the rows the
// user left in the dialog, in the order shown, or none after Cancel or the close box.
TStringList& ValidateFileLinks(TStringList& files);

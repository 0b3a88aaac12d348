// TfmFindFiles: the find dialog. It searches a folder tree for files of the current page's kind
// and shows them in a list from which the user picks the files to add; the caller reads the
// selected rows after the dialog has closed, whichever way it was closed.
#pragma once
#include <string>
#include "extctrls.h"
#include "forms.h"
#include "stdctrls.h"
#include "treescan.h"

// The class library's number of the application-starting cursor (arrow with a small hourglass).
inline constexpr TCursor crAppStart = static_cast<TCursor>(-19);

class TfmFindFiles : public TForm {
public:
  explicit TfmFindFiles(TComponent* owner);
  ~TfmFindFiles() override { DestroyForm(); }

  TGroupBox* grpFindFiles = Field("grpFindFiles");
  TListBox* lbFound = Field("lbFound");
  TButton* btnFind = Field("btnFind");
  TButton* btnStop = Field("btnStop");
  TButton* btnSelectAll = Field("btnSelectAll");
  TButton* btnUnselectAll = Field("btnUnselectAll");
  TButton* btnOptions = Field("btnOptions");
  TButton* btnClose = Field("btnClose");
  TStatusBar* sbStatus = Field("sbStatus");
  TTreeScanner* tsFindFile = Field("tsFindFile");

  // The ";"-separated patterns to search for.
  void SetFileMask(const std::string& mask);
  // Whether several rows can be selected; the list's window is made again for it.
  void SetMultiSelect(bool value);
  // Idle: Find, Close, Options and, for a multi-select list, Select All and Unselect All; while
  // searching only Stop.
  void EnableControls(bool idle);
  // The mouse cursor over the form, the group box, the list and the status line.
  void SetCursors(TCursor cursor);
  TCursor Cursors() const { return cursor_; }
  // The application's hint handler while the dialog exists: the current hint in the status line.
  void ShowHint(TObject* sender);

  void FormCreate(TObject* sender);
  void FormDestroy(TObject* sender);
  void btnFindClick(TObject* sender);
  void tsFindFileFileFound(TObject* sender);
  void btnStopClick(TObject* sender);
  void btnOptionsClick(TObject* sender);
  void btnSelectAllClick(TObject* sender);
  void btnUnselectAllClick(TObject* sender);
  void btnCloseClick(TObject* sender);

protected:
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;

private:
  static const TFormHandler Handlers[];
  bool OwnsCursorOf(HWND wnd) const;
  TCursor cursor_ = crDefault;
};

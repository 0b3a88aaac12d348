// The overwrite question: shown when a file being installed is older than the existing file it
// would replace; the installation reads the answer after the window has closed.
#pragma once
#include <cstdint>
#include <string>
#include "fileinfo.h"
#include "forms.h"
#include "stdctrls.h"

class TfmOverWrite : public TForm {
public:
  explicit TfmOverWrite(TComponent* owner);
  ~TfmOverWrite() override { DestroyForm(); }

  TLabel* lblInstallFile = Field("lblInstallFile");
  TLabel* lblInstallDate = Field("lblInstallDate");
  TLabel* lblFileName = Field("lblFileName");
  TLabel* Label2 = Field("Label2");
  TLabel* lblExistingFile = Field("lblExistingFile");
  TLabel* lblExistingDate = Field("lblExistingDate");
  TButton* btnYes = Field("btnYes");
  TButton* btnNo = Field("btnNo");
  TButton* btnYesToAll = Field("btnYesToAll");
  TButton* btnNoToAll = Field("btnNoToAll");
  TFileInfo* fiFile;

  // The file being installed (its copy in the temporary folder) and the existing one: name and
  // modification date of each.
  void SetInstallFile(const std::string& Path);
  void SetExistingFile(const std::string& Path);
  // 0 Yes, 1 No, 2 Yes to All, 3 No to All; 0 when the window was closed without a button.
  uint8_t GetAnswer() const { return Answer; }

  void btnYesClick(TObject* Sender);
  void btnNoClick(TObject* Sender);
  void btnYesToAllClick(TObject* Sender);
  void btnNoToAllClick(TObject* Sender);

private:
  static const TFormHandler Handlers[];
  void ShowFile(const std::string& Path, TLabel* NameLabel, TLabel* DateLabel);
  void Answered(uint8_t Value);
  uint8_t Answer = 0;
};

// The installation's question (see SetOverwriteQuestion): asks through a TfmOverWrite made for
// this one question.
uint8_t AskOverwrite(const std::string& InstallFile, const std::string& ExistingFile);

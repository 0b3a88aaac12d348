// The setup wizard: the pages named by the description's "Route", walked with Next and Previous,
// the choice of the program and start-menu folders, the free-space check, the installation with
// its progress, and the program's start.
#pragma once
#include <cstdint>
#include <string>
#include "browsefolder.h"
#include "extctrls.h"
#include "forms.h"
#include "gradient_back.h"
#include "install_engine.h"
#include "notebook.h"
#include "richtext.h"
#include "rotate_label.h"
#include "setup_info.h"
#include "stdctrls.h"

// A "Route" that names a page the wizard does not have.
class ESetupError : public Exception {
public:
  using Exception::Exception;
};

// Page codes of "Route", one decimal digit per step.
enum TPageKind { pkLicense = 0, pkReadMe = 1, pkFolder = 2, pkStartMenu = 3, pkSummary = 4, pkInstall = 5 };

class TfmSetup : public TForm {
public:
  explicit TfmSetup(TComponent* owner);
  ~TfmSetup() override { DestroyForm(); }

  TGradientBack* gbLogo = Field("gbLogo");
  TRotateLabel* rlblLogo = Field("rlblLogo");
  TSpeedButton* sbtnAbout = Field("sbtnAbout");
  TNotebook* nbMain = Field("nbMain");
  TGroupBox* grpNotes = Field("grpNotes");
  TRichEdit* memNotes = Field("memNotes");
  TLabel* lblLicense = Field("lblLicense");
  TGroupBox* grpDestination = Field("grpDestination");
  TLabel* lblDirectory = Field("lblDirectory");
  TEdit* edtDirectory = Field("edtDirectory");
  TSpeedButton* sbtnDirectory = Field("sbtnDirectory");
  TLabel* lblNew = Field("lblNew");
  TEdit* edtNew = Field("edtNew");
  TLabel* lblInstallHint = Field("lblInstallHint");
  TGroupBox* grpSettings = Field("grpSettings");
  TLabel* lblInstallDirectory = Field("lblInstallDirectory");
  TLabel* lblInstallProgramMenu = Field("lblInstallProgramMenu");
  TLabel* lblInstallLocation = Field("lblInstallLocation");
  TGroupBox* gbxInstall = Field("gbxInstall");
  TProgressBar* pbProgress = Field("pbProgress");
  TLabel* lblFile = Field("lblFile");
  TEdit* edtFile = Field("edtFile");
  TListBox* lbProgress = Field("lbProgress");
  TLabel* lblResult = Field("lblResult");
  TButton* btnPrevious = Field("btnPrevious");
  TButton* btnExit = Field("btnExit");
  TButton* btnNext = Field("btnNext");
  TBrowseFolder* bsBrowse = Field("bsBrowse");

  // The page code of the current step.
  int PageKind() const;
  // Prepares and shows the page of the current step; a failure is shown and closes the wizard.
  void ShowPage();
  // True when the drive of the chosen folder has room for "TotalSize"; shows the shortage else.
  bool CheckDiskSpace();
  // Installs; the outcome goes to lblResult.
  bool RunInstall();
  // Path below the user's Start Menu folder (the first occurrence of that folder removed).
  std::string StripStartMenu(const std::string& Path);
  // The installation's three callbacks.
  void StatusAdded(const std::string& Text);
  void FileCopied(const std::string& Name);
  void StepProgress();

  void FormCreate(TObject* Sender);
  void FormDestroy(TObject* Sender);
  void btnNextClick(TObject* Sender);
  void btnPreviousClick(TObject* Sender);
  void btnExitClick(TObject* Sender);
  void sbtnDirectoryClick(TObject* Sender);
  void edtNewChange(TObject* Sender);
  void sbtnAboutClick(TObject* Sender);

  const TSetupInformation* GetSetupInfo() const { return SetupInfo; }
  const TInstallation* GetInstallation() const { return Installation; }
  uint16_t GetStep() const { return Step; }
  // The wizard ended while it was made (a description it cannot read, a first page it cannot
  // prepare): it is not to be shown.
  bool Ended() const { return Ended_; }

private:
  static const TFormHandler Handlers[];
  void ShowNotes(const std::string& FileName, const std::string& Agreement, const std::string& Heading);
  void ShowFolderPage();
  void ShowStartMenuPage();
  void ShowSummary();
  void ShowInstallPage();
  void RepaintProgress();
  bool StepsRemain() const;
  bool RoomChecked();  // CheckDiskSpace, true when the check itself fails
  void CloseWizard();

  TSetupInformation* SetupInfo = nullptr;  // owned
  TInstallation* Installation = nullptr;   // owned; freed before SetupInfo
  uint16_t Step = 0;
  bool Ended_ = false;
  TOverwriteQuestion PreviousQuestion;
};

// Creates the wizard without an owner, shows it modally and frees it; a failure that escapes it
// is shown as "Setup will terminate.".
void RunSetup();
// The program: COM for the shell link object ("Shortcut error" when it cannot start), the
// application, the wizard.
void SetupProgramMain();

#include "wizard.h"
#include <objbase.h>
#include <memory>
#include "about_form.h"
#include "app_com.h"
#include "copy_utl.h"
#include "msg_com.h"
#include "overwrite_form.h"
#include "path_tokens.h"
#include "setup_checks.h"
#include "setup_msgs.h"
#include "str_com.h"
#include "sys_folders.h"

namespace {
// Notebook pages.
enum { npNotes = 0, npDestination = 1, npSettings = 2, npProgress = 3 };
// "%STARTMENU" in the table of special-folder tokens: the user's Start Menu folder.
constexpr uint8_t StartMenuToken = 11;
}  // namespace

const TFormHandler TfmSetup::Handlers[] = {
    {"FormCreate", &TfmSetup::FormCreate},                  // OnCreate
    {"FormDestroy", &TfmSetup::FormDestroy},                // OnDestroy
    {"btnNextClick", &TfmSetup::btnNextClick},              // btnNext.OnClick
    {"btnPreviousClick", &TfmSetup::btnPreviousClick},      // btnPrevious.OnClick
    {"btnExitClick", &TfmSetup::btnExitClick},              // btnExit.OnClick
    {"sbtnDirectoryClick", &TfmSetup::sbtnDirectoryClick},  // sbtnDirectory.OnClick
    {"edtNewChange", &TfmSetup::edtNewChange},              // edtNew.OnChange
    {"sbtnAboutClick", &TfmSetup::sbtnAboutClick},          // sbtnAbout.OnClick
};

TfmSetup::TfmSetup(TComponent* owner) : TForm(owner, "TFMSETUP", Handlers) { Loaded(); }

// --- creation and end ------------------------------------------------------------------------

void TfmSetup::FormCreate(TObject*) {
  PreviousQuestion = SetOverwriteQuestion(AskOverwrite);
  try {
    SetupInfo = new TSetupInformation(GetApplicationDir() + SetupMsg::DescriptionName);
    Installation = new TInstallation(SetupInfo);
    btnPrevious->SetEnabled(false);
    Step = 1;
    SetCaption(Format(SetupMsg::WizardCaption, SetupInfo->Title.c_str()));
    Installation->OnFileCopy = [this](const std::string& Name) { FileCopied(Name); };
    Installation->OnStatus = [this](const std::string& Text) { StatusAdded(Text); };
    Installation->OnStep = [this] { StepProgress(); };
    DefaultChoices(*SetupInfo, *Installation);
    Installation->Title = SetupInfo->Title;
  } catch (const std::exception& e) {
    // The wizard ends unused: it is not shown, and the program's end follows.
    ErrorMessage(e.what());
    Ended_ = true;
    return;
  }
  ShowPage();
}

void TfmSetup::FormDestroy(TObject*) {
  delete Installation;
  Installation = nullptr;
  delete SetupInfo;
  SetupInfo = nullptr;
  SetOverwriteQuestion(std::move(PreviousQuestion));
}

void TfmSetup::CloseWizard() {
  if (Modal()) Close();
  else Ended_ = true;  // still being made: it will not be shown
}

// --- pages -----------------------------------------------------------------------------------

int TfmSetup::PageKind() const {
  // A step beyond the end of "Route" names no page, as a code outside 0 to 5 does.
  if (Step < 1 || Step > SetupInfo->Route.size()) return -1;
  return StrToInt(std::string(1, SetupInfo->Route[Step - 1]));
}

bool TfmSetup::StepsRemain() const { return Step < SetupInfo->Route.size(); }

void TfmSetup::ShowPage() {
  try {
    switch (PageKind()) {
      case pkLicense:
        ShowNotes(SetupInfo->License, SetupMsg::LicenseAgreement, SetupMsg::NotesLicense);
        break;
      case pkReadMe: ShowNotes(SetupInfo->ReadMe, "", SetupMsg::NotesReadMe); break;
      case pkFolder: ShowFolderPage(); break;
      case pkStartMenu: ShowStartMenuPage(); break;
      case pkSummary: ShowSummary(); break;
      case pkInstall: ShowInstallPage(); break;
      default: throw ESetupError(SetupMsg::RouteError);
    }
  } catch (const std::exception& e) {
    ErrorMessage(e.what());
    CloseWizard();
  }
}

void TfmSetup::ShowNotes(const std::string& FileName, const std::string& Agreement, const std::string& Heading) {
  memNotes->PlainText = false;
  memNotes->LoadFromFile(GetApplicationDir() + FileName);
  lblLicense->SetCaption(Agreement);
  grpNotes->SetCaption(Heading);
  nbMain->SetPageIndex(npNotes);
}

void TfmSetup::ShowFolderPage() {
  bsBrowse->RootFolder = foMyComputer;
  edtDirectory->SetText(Installation->Directory);
  edtNew->SetText(Installation->NewDirectory);  // its change takes the trimmed name
  grpDestination->SetCaption(SetupMsg::FolderGroup);
  lblDirectory->SetCaption(SetupMsg::FolderPath);
  lblNew->SetCaption(SetupMsg::FolderNew);
  lblInstallHint->SetCaption(Format(SetupMsg::FolderHint, SetupInfo->Title.c_str()));
  nbMain->SetPageIndex(npDestination);
}

void TfmSetup::ShowStartMenuPage() {
  bsBrowse->RootFolder = foStartMenu;
  edtDirectory->SetText(StripStartMenu(Installation->StartMenu));
  edtNew->SetText(Installation->NewMenu);
  grpDestination->SetCaption(SetupMsg::MenuGroup);
  lblDirectory->SetCaption(SetupMsg::MenuPath);
  lblNew->SetCaption(SetupMsg::MenuNew);
  lblInstallHint->SetCaption(Format(SetupMsg::MenuHint, SetupInfo->Title.c_str()));
  nbMain->SetPageIndex(npDestination);
}

void TfmSetup::ShowSummary() {
  lblInstallDirectory->SetCaption(CollapseDoubleBackslash(Installation->Directory + "\\" + Installation->NewDirectory));
  lblInstallProgramMenu->SetCaption(
      CollapseDoubleBackslash(StripStartMenu(Installation->StartMenu) + "\\" + Installation->NewMenu));
  // Once the mark is replaced the sentence keeps the title: showing the page again changes nothing.
  lblInstallLocation->SetCaption(
      CollapseDoubleBackslash(ReplaceFirst(lblInstallLocation->Caption(), SetupMsg::TitleMark, SetupInfo->Title)));
  nbMain->SetPageIndex(npSettings);
  lblInstallDirectory->SetCaption(AbbreviatePath(lblInstallDirectory->Caption()));
  lblInstallProgramMenu->SetCaption(AbbreviatePath(lblInstallProgramMenu->Caption()));
}

void TfmSetup::ShowInstallPage() {
  lblResult->SetCaption("");
  nbMain->SetPageIndex(npProgress);
  btnPrevious->Hide();
  // One less than the installation's steps (one per file and one per stage): the bar is full
  // from the announcement of the fourth stage on.
  pbProgress->SetRange(pbProgress->Min, static_cast<int>(SetupInfo->Files.size()) + 4);
  if (!RunInstall()) return;
  btnNext->SetCaption(SetupMsg::Finish);
  btnExit->SetEnabled(false);
  btnNext->SetEnabled(true);
  if (Trim(SetupInfo->Run).empty()) return;
  if (Confirm(Format(SetupMsg::RunQuestion, SetupInfo->RunDescription.c_str()))) {
    try {
      RunProgram(CollapseDoubleBackslash(ExpandTokens(SetupInfo->Run, Installation)), SW_SHOWNORMAL);
    } catch (const Exception&) {
      // A program that cannot be started is not reported: the installation itself succeeded.
    }
    CloseWizard();
  }
}

std::string TfmSetup::StripStartMenu(const std::string& Path) {
  return ReplaceFirst(Path, ExpandTokens(SystemTokenNames[StartMenuToken], Installation), "");
}

// --- navigation ------------------------------------------------------------------------------

void TfmSetup::btnNextClick(TObject*) {
  if (PageKind() == pkFolder) btnNext->SetEnabled(RoomChecked());
  if (!btnNext->Enabled()) return;
  ++Step;
  ShowPage();
  bool finished = btnNext->Caption() == SetupMsg::Finish;
  btnNext->SetEnabled(StepsRemain() || finished);
  btnPrevious->SetEnabled(true);
  if (finished) CloseWizard();
}

void TfmSetup::btnPreviousClick(TObject*) {
  --Step;
  ShowPage();
  btnPrevious->SetEnabled(Step > 1);
  btnNext->SetEnabled(true);
}

void TfmSetup::btnExitClick(TObject*) {
  if (Confirm(Format(SetupMsg::ExitQuestion, SetupInfo->Title.c_str()))) CloseWizard();
}

void TfmSetup::sbtnAboutClick(TObject*) { ShowAbout(); }

// --- folders ---------------------------------------------------------------------------------

void TfmSetup::sbtnDirectoryClick(TObject*) {
  int kind = PageKind();
  if (kind != pkFolder && kind != pkStartMenu) return;
  bsBrowse->Directory = kind == pkFolder ? Installation->Directory : Installation->StartMenu;
  if (!bsBrowse->Execute()) return;
  if (kind == pkFolder) {
    Installation->Directory = bsBrowse->Directory;
    edtDirectory->SetText(bsBrowse->Directory);
    // The chosen folder is tested at once: after a shortage a roomier folder enables Next
    // again, a folder without room keeps it disabled.
    btnNext->SetEnabled(RoomChecked() && StepsRemain());
  } else {
    edtDirectory->SetText(StripStartMenu(bsBrowse->Directory));
    Installation->StartMenu = bsBrowse->Directory;
  }
}

void TfmSetup::edtNewChange(TObject*) {
  std::string name = Trim(edtNew->Text());
  if (PageKind() == pkFolder) Installation->NewDirectory = name;
  else Installation->NewMenu = name;
}

bool TfmSetup::RoomChecked() {
  try {
    return CheckDiskSpace();
  } catch (const std::exception&) {
    return true;  // a check that fails itself stops nobody
  }
}

bool TfmSetup::CheckDiskSpace() {
  std::string drive = edtDirectory->Text().substr(0, 3);
  long double free = DriveFreeSpace(drive);
  // A drive that cannot tell its free space (a network folder, a drive that does not answer)
  // is no reason to stop: the installation goes on.
  if (free < 0) return true;
  if (SetupInfo->TotalSize <= free) return true;
  ErrorMessage(Format(SetupMsg::DiskShortage, drive.c_str(), FloatToStr(SetupInfo->TotalSize).c_str(),
                      FloatToStr(DriveFreeSpace(drive)).c_str()));
  return false;
}

// --- installation ----------------------------------------------------------------------------

bool TfmSetup::RunInstall() {
  try {
    Installation->Install();
    lblResult->SetCaption(Format(SetupMsg::InstallSucceeded, SetupInfo->Title.c_str()));
    return true;
  } catch (const std::exception& e) {
    lblResult->SetCaption(e.what());
    return false;
  }
}

// The installation runs inside the Next click, with no message loop: the group is painted at
// once after every callback, its children included.
void TfmSetup::RepaintProgress() {
  if (gbxInstall->Handle())
    RedrawWindow(gbxInstall->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}

void TfmSetup::StatusAdded(const std::string& Text) {
  lbProgress->Items.Add(Text);
  RepaintProgress();
}

void TfmSetup::FileCopied(const std::string& Name) {
  edtFile->SetText(Name);
  RepaintProgress();
  StepProgress();
}

void TfmSetup::StepProgress() {
  if (pbProgress->Position() < pbProgress->Max) pbProgress->SetPosition(pbProgress->Position() + 1);
}

// --- program start ---------------------------------------------------------------------------

void RunSetup() {
  std::unique_ptr<TfmSetup> wizard;
  try {
    wizard.reset(new TfmSetup(nullptr));
    if (!wizard->Ended()) wizard->ShowModal();
  } catch (...) {
    ErrorMessage(SetupMsg::SetupTerminates);
  }
}

void SetupProgramMain() {
  if (FAILED(CoInitialize(nullptr))) throw Exception(SetupMsg::ShortcutError);
  Application->Initialize();
  RunSetup();
  CoUninitialize();
}

#include "overwrite_form.h"
#include <memory>
#include "install_engine.h"
#include "setup_msgs.h"

const TFormHandler TfmOverWrite::Handlers[] = {
    {"btnYesClick", &TfmOverWrite::btnYesClick},            // btnYes.OnClick
    {"btnNoClick", &TfmOverWrite::btnNoClick},              // btnNo.OnClick
    {"btnYesToAllClick", &TfmOverWrite::btnYesToAllClick},  // btnYesToAll.OnClick
    {"btnNoToAllClick", &TfmOverWrite::btnNoToAllClick},    // btnNoToAll.OnClick
};

TfmOverWrite::TfmOverWrite(TComponent* owner) : TForm(owner, "TFMOVERWRITE", Handlers), fiFile(new TFileInfo(this)) {
  Loaded();
}

void TfmOverWrite::ShowFile(const std::string& Path, TLabel* NameLabel, TLabel* DateLabel) {
  fiFile->SetFileName(Path);
  NameLabel->SetCaption(ExtractFileName(Path));
  DateLabel->SetCaption(FormatDateTime(SetupMsg::OverwriteDate, fiFile->DateInfo->Modified));
}

void TfmOverWrite::SetInstallFile(const std::string& Path) { ShowFile(Path, lblInstallFile, lblInstallDate); }

void TfmOverWrite::SetExistingFile(const std::string& Path) { ShowFile(Path, lblExistingFile, lblExistingDate); }

void TfmOverWrite::Answered(uint8_t Value) {
  Answer = Value;
  Close();
}

void TfmOverWrite::btnYesClick(TObject*) { Answered(oaYes); }
void TfmOverWrite::btnNoClick(TObject*) { Answered(oaNo); }
void TfmOverWrite::btnYesToAllClick(TObject*) { Answered(oaYesToAll); }
void TfmOverWrite::btnNoToAllClick(TObject*) { Answered(oaNoToAll); }

uint8_t AskOverwrite(const std::string& InstallFile, const std::string& ExistingFile) {
  std::unique_ptr<TfmOverWrite> question(new TfmOverWrite(nullptr));
  question->SetInstallFile(InstallFile);
  question->SetExistingFile(ExistingFile);
  question->ShowModal();
  return question->GetAnswer();
}

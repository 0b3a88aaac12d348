// The main window's validation, find and favourites commands. They change only the shown list
// object's entries; Apply saves them. After each command the window's ShowHint is the
// application's hint handler again, whatever the command's outcome: the removal lists and the
// find dialog install their own.
#include "mainform.h"
#include <memory>
#include <set>
#include "addfavourite.h"
#include "app_com.h"
#include "favouritesdialog.h"
#include "filevalidation.h"
#include "findfiles.h"
#include "imagecheck.h"
#include "kolmsgs.h"
#include "listdialog.h"
#include "msg_com.h"
#include "progressform.h"
#include "rtlconsts.h"
#include "stringlist.h"
#include "sysutils.h"

namespace {

// The size every logo must have.
constexpr int32_t LogoWidth = 320;
constexpr int32_t LogoHeight = 400;

// Runs its action when the command leaves, by any way.
template <class F>
class AtExit {
public:
  explicit AtExit(F f) : f_(std::move(f)) {}
  ~AtExit() { f_(); }
  AtExit(const AtExit&) = delete;
  AtExit& operator=(const AtExit&) = delete;

private:
  F f_;
};

struct TextLess {
  bool operator()(const std::string& a, const std::string& b) const { return AnsiCompareText(a, b) < 0; }
};

}  // namespace

void TfmVelmora::InstallHintHandler() {
  Application->OnHint = TBoundNotifyEvent(this, [this](TObject* s) { ShowHint(s); });
}

// --- validation --------------------------------------------------------------------------------

TValidationKind TfmVelmora::AllowedValidations() const {
  switch (tcLogos->TabIndex()) {
    case ltWallpaper: return vkFilesExist | vkFilesAreImages;
    case ltLogo: return vkFilesExist | vkFilesAreImages | vkLogoSize;
    case ltSound:
    case ltScreenSaver: return vkFilesExist;
    default: return 0;
  }
}

void TfmVelmora::sbtnFileValidationClick(TObject*) { RunValidation(ChooseValidation(AllowedValidations())); }

void TfmVelmora::RunValidation(int index) {
  AtExit hint([this] { InstallHintHandler(); });
  switch (index) {
    case 0: ValidateFileExistence(); break;
    case 1: ValidateImageFiles(); break;
    case 2: ValidateLogoSize(); break;
    default: break;
  }
}

void TfmVelmora::CollectMissingFiles(TStringList& list) {
  if (!CurrentList) return;
  for (const std::string& entry : CurrentList->Items->Items())
    if (!FileExists(entry)) list.Add(entry);
}

void TfmVelmora::RemoveListedEntries(const TStringList& strings) {
  if (!CurrentList || strings.Count() == 0) return;
  const std::set<std::string, TextLess> remove(strings.Items().begin(), strings.Items().end());
  // Rebuilt in one pass rather than deleted one by one: a long list with many failures would
  // otherwise move its tail once per entry removed.
  TStringList kept;
  for (const std::string& entry : CurrentList->Items->Items())
    if (!remove.count(entry)) kept.Add(entry);
  if (kept.Count() == CurrentList->Items->Count()) return;
  CurrentList->Items->Assign(kept);
}

void TfmVelmora::ValidateFileExistence() {
  TStringList missing;
  CollectMissingFiles(missing);
  try {
    TStringList& links = ValidateFileLinks(missing);
    RemoveListedEntries(links);
    RefreshFileBox();
    RefreshSelectedList();
  } catch (const std::exception&) {
    // Swallowed by design: the list keeps whatever was removed before the error.
  }
  SetCancelEnabled(false);
}

TfmProgress* TfmVelmora::CreateProgressDialog() {
  auto progress = std::make_unique<TfmProgress>(nullptr);
  // The maximum is the count less one: the bar is full after the next-to-last file.
  progress->Reset((CurrentList ? CurrentList->Items->Count() : 0) - 1);
  progress->Show();
  return progress.release();
}

void TfmVelmora::RunPictureCheck(std::unique_ptr<TImageCheck> check, std::unique_ptr<TfmItemListDialogExt> dialog) {
  if (!CurrentList) return;
  // Declared before the dialog and the check, so that it goes last: the window stays on screen,
  // full, until the removal dialog has closed.
  std::unique_ptr<TfmProgress> progress(CreateProgressDialog());
  TfmProgress* bar = progress.get();
  check->OnProgress = [bar] { bar->StepIt(); };
  check->Files->Assign(*CurrentList->Items);
  check->Run();
  ReviewInvalidFiles(dialog.get(), *check->Failed);
  check.reset();
  dialog.reset();
}

void TfmVelmora::ValidateImageFiles() {
  auto check = std::make_unique<TValidImageCheck>();
  auto dialog = std::make_unique<TfmRemoveImages>(nullptr);
  RunPictureCheck(std::move(check), std::move(dialog));
}

void TfmVelmora::ValidateLogoSize() {
  auto check = std::make_unique<TImageSizeCheck>(LogoWidth, LogoHeight);
  auto dialog = std::make_unique<TfmInvalidLogos>(nullptr);
  RunPictureCheck(std::move(check), std::move(dialog));
}

void TfmVelmora::ReviewInvalidFiles(TfmItemListDialogExt* dialog, const TStringList& failed) {
  for (const std::string& file : failed.Items()) dialog->lbFiles->Items.Add(file);
  if (dialog->ShowModal() == mrCancel) return;
  TStringList remove;
  for (const std::string& file : dialog->lbFiles->Items.ToVector()) remove.Add(file);
  RemoveListedEntries(remove);
  RefreshSelectedList();
  RefreshFileBox();
}

// --- find --------------------------------------------------------------------------------------

void TfmVelmora::btnFindClick(TObject*) {
  // Made before the dialog, so that it runs after the dialog's destruction, which takes the
  // dialog's own hint handler out.
  AtExit hint([this] { InstallHintHandler(); });
  auto dialog = std::make_unique<TfmFindFiles>(nullptr);
  std::vector<std::string> tabs = tcLogos->Tabs();
  int page = tcLogos->TabIndex();
  dialog->SetCaption(Format(KolText::FindCaption, page >= 0 && page < int(tabs.size()) ? tabs[page].c_str() : ""));
  if (CurrentList) dialog->SetFileMask(CurrentList->GetFileMask());
  dialog->SetMultiSelect(true);
  dialog->ShowModal();
  // The result is the list's selection, whichever way the dialog was closed.
  if (dialog->lbFound->SelCount() > 0 && Confirm(KolText::AddChosenFiles)) AddFoundFiles(dialog->lbFound);
}

// --- favourites --------------------------------------------------------------------------------

std::string TfmVelmora::FavouriteFileName() const {
  int page = tcLogos->TabIndex();
  constexpr int files = sizeof(KolText::FavouriteFiles) / sizeof(KolText::FavouriteFiles[0]);
  if (page < 0 || page >= files) throw EStringListError(Format(RtlText::ListIndexError, page));
  return GetApplicationDir() + KolText::FavouriteFiles[page];
}

void TfmVelmora::Favourite(TObject*) {
  auto dialog = std::make_unique<TfmFavourite>(this, FavouriteFileName());
  AtExit hint([this] { InstallHintHandler(); });
  // A chosen folder that is gone by now is reported by the directory box.
  if (dialog->ShowModal() == mrOk) dlbDirectory->SetDirectory(dialog->ChosenDirectory());
}

void TfmVelmora::AddFaviourite1Click(TObject*) { AddFavourite(FavouriteFileName(), dlbDirectory->Directory()); }

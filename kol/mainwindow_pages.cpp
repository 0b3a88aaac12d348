// The main window's lists, pages, item tabs and option controls.
#include "mainform.h"
#include "kolmsgs.h"
#include "sysutils.h"

namespace {
// The names come from the row of KolText::ItemTabs for this kind, as many as ListsOfKind gives;
// category indexes that table unchecked, so the caller tests its range first.
std::vector<std::string> ItemTabNames(int category) {
  std::vector<std::string> names;
  for (int i = 0; i < ListsOfKind(category); ++i) names.push_back(KolText::ItemTabs[category][i]);
  return names;
}
}  // namespace

// A negative index from ListIndexAt becomes nullptr, so callers must expect no list, for example
// when no page is selected.
TListConfig* TfmVelmora::GetList(int category, int item) {
  int index = ListIndexAt(category, item);
  return index < 0 ? nullptr : Lists[index];
}

// Without a list the file box keeps its former mask, but it is still refreshed and the caption
// still follows the category.
TListConfig* TfmVelmora::SelectCategoryList(int category) {
  TListConfig* list = GetList(category, tcItem->TabIndex());
  if (list) flbFiles->SetMask(list->GetFileMask());
  RefreshFileBox();
  UpdateOptionsCaption(category);
  return list;
}

void TfmVelmora::UpdateItemTabs(int category) {
  if (category < 0 || category > ltCursor) return;
  SetItemTabs(ItemTabNames(category), ListsOfKind(category) - 1);
}

// The sizes are compared first, so the loop cannot run past the end of the present tabs; names
// must hold at least lastIndex + 1 entries.
bool TfmVelmora::TabsEqual(const std::vector<std::string>& names, int lastIndex) const {
  std::vector<std::string> tabs = tcItem->Tabs();
  if (static_cast<int>(tabs.size()) != lastIndex + 1) return false;
  for (int i = 0; i <= lastIndex; ++i)
    if (tabs[i] != names[i]) return false;
  return true;
}

// Equal tabs are left untouched. Otherwise the old position is kept if it still exists: with
// lastIndex 1, old tab 1 stays 1, while old tab 2 or -1 becomes 0.
void TfmVelmora::SetItemTabs(const std::vector<std::string>& names, int lastIndex) {
  if (TabsEqual(names, lastIndex)) return;
  int old = tcItem->TabIndex();
  tcItem->SetTabs(std::vector<std::string>(names.begin(), names.begin() + lastIndex + 1));
  tcItem->SetTabIndex(old >= 0 && old <= lastIndex ? old : 0);
}

void TfmVelmora::RefreshSelectedList() {
  int page = tcLogos->TabIndex();
  CurrentList = SelectCategoryList(page);
  UpdateItemTabs(page);
  UpdateTileControl();
  if (CurrentList)
    lbSelected->SetItems(*CurrentList->Items, ShowFullPath ? nullptr : ExtractFileName);
  else
    lbSelected->Items.Clear();
  // Picked again with the item tab that UpdateItemTabs left; the rows above are right either
  // way, as a tab the page lacks gives the page's first list.
  CurrentList = SelectCategoryList(page);
}

// The Global caption wins over the page's. With no page selected, category is -1 and the caption
// stays as it was.
void TfmVelmora::UpdateOptionsCaption(int category) {
  if (cbGlobal->Checked()) {
    grpOptions->SetCaption(KolText::GlobalOptions);
    return;
  }
  std::vector<std::string> pages = tcLogos->Tabs();
  if (category >= 0 && category < static_cast<int>(pages.size()))
    grpOptions->SetCaption(Format(KolText::PageOptions, pages[category].c_str()));
}

void TfmVelmora::UpdateTileControl() { cmbTile->SetVisible(tcLogos->TabIndex() == ltWallpaper); }

void TfmVelmora::tcLogosChange(TObject*) {
  // This comes first because it may rebuild the item tabs: the tab index read below for the
  // options must already belong to the new page.
  RefreshSelectedList();
  ShowPreview(imgbmp);
  ShowPreview(imgPickfileviewer);
  LoadOptionControls(GetList(tcLogos->TabIndex(), tcItem->TabIndex()));
  boxConfigure->Visible = tcLogos->TabIndex() == ltScreenSaver;
  UpdateNextLabel();
  UpdateButtonStates();
}

void TfmVelmora::tcLogosChanging(TObject*, bool& allowChange) { allowChange = true; }

void TfmVelmora::tcItemChange(TObject*) {
  LoadOptionControls(GetList(tcLogos->TabIndex(), tcItem->TabIndex()));
  RefreshSelectedList();
  // After the refill: before it, the picture would be the previous item's list's.
  ShowPreview(imgbmp);
  UpdateButtonStates();
  UpdateNextLabel();
}

void TfmVelmora::tcItemChanging(TObject*, bool& allowChange) { allowChange = true; }

// --- options ---------------------------------------------------------------------------------

void TfmVelmora::LoadOptionControls(TListConfig* list) {
  if (!list) return;
  // Filling the controls can set off ApplyToAll, which does nothing while this flag is set;
  // otherwise half-loaded controls would be stored back into a list.
  loadingOptions_ = true;
  try {
    int rotation = list->GetRotation();
    // A rotation other than these two shows as no choice.
    cmbRotation->SetItemIndex(rotation == roRandom || rotation == roSequential ? rotation : -1);
    cbActive->SetChecked(list->GetActive());
    spnFrequency->SetValue(list->GetFrequency());
    // Global's click runs whoever sets it, this load included.
    cbGlobal->SetChecked(list->GetGlobalOption());
  } catch (...) {
    // Cleared on failure too, or ApplyToAll would ignore the user's later changes.
    loadingOptions_ = false;
    throw;
  }
  loadingOptions_ = false;
}

// The reverse of LoadOptionControls. btnApplyClick calls it before SaveAllSettings, so the shown
// list is saved with what the controls hold.
void TfmVelmora::StoreOptionControls(TListConfig* list) {
  if (!list) return;
  list->SetFrequency(spnFrequency->Value());
  list->SetGlobalOption(cbGlobal->Checked());
  list->SetActive(cbActive->Checked());
  list->SetRotation(cmbRotation->ItemIndex());
}

// With Global checked, a change goes to the lists of all pages, otherwise only to the one shown.
void TfmVelmora::ApplyToAll(TObject*) {
  if (!Active() || loadingOptions_) return;
  if (cbGlobal->Checked()) {
    SaveGlobalSettings();
  } else {
    RestoreWallpaperIfInactive(tcLogos->TabIndex());
    StoreOptionControls(GetList(tcLogos->TabIndex(), tcItem->TabIndex()));
  }
}

// Tests the Active box on screen, not the wallpaper list's own flag, so the controls must hold the
// wanted state before the call.
void TfmVelmora::RestoreWallpaperIfInactive(int category) {
  // An empty remembered wallpaper would wipe the user's wallpaper setting: leave it alone.
  if (!cbActive->Checked() && category == ltWallpaper && !Wallpaper->LastWallpaper.empty())
    Wallpaper->SetRegistryWallpaper(Wallpaper->LastWallpaper);
}

// Copies the one set of controls into each list whose kind has a page: a frequency of 5 on screen
// becomes 5 in all of them. Lists of other kinds keep their settings.
void TfmVelmora::SaveGlobalSettings() {
  for (int page = 0; page < PageCount; ++page) RestoreWallpaperIfInactive(page);
  for (int i = 0; i < ListCount; ++i)
    if (ListCatalogue[i].Kind < PageCount) StoreOptionControls(Lists[i]);
}

// Runs for clearing as well as checking, so clearing Global also takes the flag from all lists
// with a page.
void TfmVelmora::cbGlobalClick(TObject*) {
  SaveGlobalSettings();
  UpdateOptionsCaption(tcLogos->TabIndex());
}

void TfmVelmora::grpOptionsEnter(TObject*) { SetCancelEnabled(true); }

void TfmVelmora::sbtnFullPathClick(TObject*) {
  ShowFullPath = !ShowFullPath;
  // The refresh refills the boxes, so both scroll positions are read before it and put back after.
  // Only the shown text changes; CurrentList keeps its full paths.
  int listTop = lbSelected->TopIndex();
  int filesTop = flbFiles->TopIndex();
  RefreshSelectedList();
  lbSelected->SetTopIndex(listTop);
  flbFiles->SetTopIndex(filesTop);
}


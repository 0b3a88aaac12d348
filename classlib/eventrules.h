// Which changes made by code fire a control's event. A user's action always fires it; a
// change of a property from code fires it only where this table says so. Every setter of
// these properties asks ChangeFiresEvent, so the table is the one place that decides.
#pragma once

enum class TCodeChange {
  CheckBoxChecked,
  SpinEditValue,
  EditText,
  ComboBoxItemIndex,
  ListBoxItemIndex,
  ListBoxSelected,
  TabControlTabIndex,
  TabControlTabs,
  SpeedButtonDown,
  DirectoryListBoxDirectory,
  DriveComboBoxDrive,
};

struct TCodeChangeRule {
  TCodeChange change;
  const char* property;
  const char* event;
  bool fires;
};

inline constexpr TCodeChangeRule CodeChangeRules[] = {
    {TCodeChange::CheckBoxChecked, "TCheckBox.Checked", "OnClick", true},
    {TCodeChange::SpinEditValue, "TSpinEdit.Value", "OnChange", true},
    {TCodeChange::EditText, "TEdit.Text", "OnChange", true},
    {TCodeChange::ComboBoxItemIndex, "TComboBox.ItemIndex", "OnChange", false},
    {TCodeChange::ListBoxItemIndex, "TListBox.ItemIndex", "OnClick", false},
    {TCodeChange::ListBoxSelected, "TListBox.Selected", "OnClick", false},
    {TCodeChange::TabControlTabIndex, "TTabControl.TabIndex", "OnChanging, OnChange", false},
    {TCodeChange::TabControlTabs, "TTabControl.Tabs", "OnChanging, OnChange", false},
    {TCodeChange::SpeedButtonDown, "TSpeedButton.Down", "OnClick", false},
    {TCodeChange::DirectoryListBoxDirectory, "TDirectoryListBox.Directory", "OnChange", true},
    {TCodeChange::DriveComboBoxDrive, "TDriveComboBox.Drive", "OnChange", true},
};

constexpr bool ChangeFiresEvent(TCodeChange change) {
  for (const auto& rule : CodeChangeRules)
    if (rule.change == change) return rule.fires;
  return false;
}

// Pop-up menus with items, shortcuts and hints.
#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include "component.h"

// A shortcut: a virtual key with modifier flags.
using TShortCut = unsigned;
constexpr TShortCut scShift = 0x2000, scCtrl = 0x4000, scAlt = 0x8000;
TShortCut TextToShortCut(const std::string& text);  // "Ctrl+P", "F5", "Shift+Del"; 0 if unknown
std::string ShortCutToText(TShortCut shortCut);
// The shortcut of a key press now: the key with the modifiers held down.
TShortCut ShortCutOfKey(WPARAM virtualKey);

class TMenuItem : public TComponent {
public:
  explicit TMenuItem(TComponent* owner) : TComponent(owner) {}
  std::string Caption;  // "-" is a separator
  TShortCut ShortCut = 0;
  std::string Hint;
  bool Visible = true;
  bool Enabled = true;
  bool Checked = false;
  TNotifyEvent OnClick;
  // The item's command; nothing when it is disabled.
  void Click();
  bool SetProperty(const std::string& name, const FormValue& value) override;
};
inline const TRegisteredClass<TMenuItem> MenuItemClass("TMenuItem");

class TPopupMenu : public TComponent {
public:
  explicit TPopupMenu(TComponent* owner) : TComponent(owner) {}
  std::vector<TMenuItem*> Items;  // owned by the form, listed here in order
  TComponent* PopupComponent = nullptr;
  TNotifyEvent OnPopup;
  // Shows the visible items at screen position x, y and runs the chosen one. The menu belongs
  // to the window owner, or else to the thread's active window.
  void Popup(int x, int y, HWND owner = nullptr);
  // Runs the enabled item with this shortcut, visible or not; true when there is one.
  bool IsShortCut(TShortCut shortCut);
  TMenuItem* FindItem(const std::string& name) const;
  // The menu being shown, while Popup runs (its hints go to the application).
  static TPopupMenu* Tracking();
  bool SetProperty(const std::string& name, const FormValue& value) override;
  std::vector<TMenuItem*> shown_;
};
inline const TRegisteredClass<TPopupMenu> PopupMenuClass("TPopupMenu");

#include "menus.h"
#include <cctype>
#include <cstring>
#include "formdesc.h"
#include "uiconsts.h"

namespace {
TPopupMenu* g_tracking = nullptr;
}  // namespace

namespace {
// Takes the modifier's text off the front of rest.
bool TakePrefix(std::string& rest, const char* prefix) {
  size_t n = std::strlen(prefix);
  if (_strnicmp(rest.c_str(), prefix, n) != 0) return false;
  rest.erase(0, n);
  return true;
}

// "F1" to "F24" (either case): the function key's number, else 0.
int FunctionKeyNumber(const std::string& text) {
  if (text.size() < 2 || text.size() > 3 || std::toupper(static_cast<unsigned char>(text[0])) != 'F') return 0;
  int n = 0;
  for (size_t i = 1; i < text.size(); ++i) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return 0;
    n = n * 10 + (text[i] - '0');
  }
  return n >= 1 && n <= 24 ? n : 0;
}
}  // namespace

TShortCut TextToShortCut(const std::string& text) {
  TShortCut flags = 0;
  std::string rest = text;
  for (;;) {
    if (TakePrefix(rest, UiText::ShortCutCtrl)) flags |= scCtrl;
    else if (TakePrefix(rest, UiText::ShortCutShift)) flags |= scShift;
    else if (TakePrefix(rest, UiText::ShortCutAlt)) flags |= scAlt;
    else break;
  }
  unsigned key = 0;
  if (rest.size() == 1 && std::isalnum(static_cast<unsigned char>(rest[0])))
    key = static_cast<unsigned>(std::toupper(static_cast<unsigned char>(rest[0])));
  else if (int function = FunctionKeyNumber(rest))
    key = VK_F1 + function - 1;
  else
    for (const auto& k : UiText::KeyNames)
      if (_stricmp(rest.c_str(), k.name) == 0) key = k.key;
  return key ? (key | flags) : 0;
}

std::string ShortCutToText(TShortCut sc) {
  if (!sc) return "";
  std::string s;
  if (sc & scShift) s += UiText::ShortCutShift;
  if (sc & scCtrl) s += UiText::ShortCutCtrl;
  if (sc & scAlt) s += UiText::ShortCutAlt;
  unsigned key = sc & 0xFF;
  if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z')) s += static_cast<char>(key);
  else if (key >= VK_F1 && key <= VK_F24) s += Format(UiText::ShortCutFunctionKey, static_cast<int>(key - VK_F1 + 1));
  else
    for (const auto& k : UiText::KeyNames)
      if (k.key == key) s += k.name;
  return s;
}

TShortCut ShortCutOfKey(WPARAM vk) {
  TShortCut sc = static_cast<TShortCut>(vk & 0xFF);
  if (GetKeyState(VK_SHIFT) < 0) sc |= scShift;
  if (GetKeyState(VK_CONTROL) < 0) sc |= scCtrl;
  if (GetKeyState(VK_MENU) < 0) sc |= scAlt;
  return sc;
}

void TMenuItem::Click() {
  if (Enabled && OnClick) OnClick(this);
}

bool TMenuItem::SetProperty(const std::string& name, const FormValue& v) {
  if (name == "Caption") Caption = v.AsText();
  else if (name == "ShortCut") {
    ShortCut = TextToShortCut(v.AsText());
    if (!ShortCut && !v.text.empty()) v.RaiseInvalid();
  }
  else if (name == "Hint") Hint = v.AsText();
  else if (name == "Visible") Visible = v.AsBool();
  else if (name == "Enabled") Enabled = v.AsBool();
  else if (name == "Checked") Checked = v.AsBool();
  else if (name == "OnClick") OnClick = v.AsEvent<TNotifyEvent>();
  else return TComponent::SetProperty(name, v);
  return true;
}

bool TPopupMenu::SetProperty(const std::string& name, const FormValue& v) {
  if (name == "OnPopup") OnPopup = v.AsEvent<TNotifyEvent>();
  else return TComponent::SetProperty(name, v);
  return true;
}

TPopupMenu* TPopupMenu::Tracking() { return g_tracking; }

TMenuItem* TPopupMenu::FindItem(const std::string& name) const {
  for (TMenuItem* item : Items)
    if (item->Name == name) return item;
  return nullptr;
}

bool TPopupMenu::IsShortCut(TShortCut sc) {
  for (TMenuItem* item : Items)
    if (item->ShortCut == sc && sc != 0) {
      if (!item->Enabled) return false;
      item->Click();
      return true;
    }
  return false;
}

void TPopupMenu::Popup(int x, int y, HWND owner) {
  if (OnPopup) OnPopup(this);
  HMENU menu = CreatePopupMenu();
  shown_.clear();
  for (TMenuItem* item : Items) {
    if (!item->Visible) continue;
    if (item->Caption == "-") {
      AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
      continue;
    }
    shown_.push_back(item);
    std::string text = item->Caption;
    if (item->ShortCut) text += "\t" + ShortCutToText(item->ShortCut);
    UINT flags = MF_STRING | (item->Enabled ? 0 : MF_GRAYED) | (item->Checked ? MF_CHECKED : 0);
    AppendMenuA(menu, flags, shown_.size(), text.c_str());
  }
  if (!owner) owner = GetActiveWindow();
  TPopupMenu* previous = g_tracking;
  g_tracking = this;
  UINT id = TrackPopupMenuEx(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_LEFTALIGN, x, y, owner, nullptr);
  g_tracking = previous;
  DestroyMenu(menu);
  if (id >= 1 && id <= shown_.size()) shown_[id - 1]->Click();
}

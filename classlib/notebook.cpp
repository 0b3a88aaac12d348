#include "notebook.h"

namespace {
const char kPageClass[] = "PavoraPage";
const char kNotebookClass[] = "PavoraNotebook";

LRESULT EraseWith(HWND wnd, HDC dc, HBRUSH brush) {
  RECT r;
  GetClientRect(wnd, &r);
  FillRect(dc, &r, brush);
  return 1;
}
}  // namespace

// --- page ------------------------------------------------------------------------------------

TPage::TPage(TComponent* owner) : TControl(owner) { SetAlign(alClient); }

void TPage::CreateParams(TCreateParams& p) {
  RegisterControlClass(kPageClass, CS_DBLCLKS, nullptr);
  TControl::CreateParams(p);
  p.ClassName = kPageClass;
  p.Style |= WS_CLIPCHILDREN;
  p.ExStyle |= WS_EX_CONTROLPARENT;
}

LRESULT TPage::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_ERASEBKGND) return EraseWith(handle_, reinterpret_cast<HDC>(wp), ColorBrush());
  return TControl::WndProc(msg, wp, lp);
}

// --- notebook --------------------------------------------------------------------------------

void TNotebook::CreateParams(TCreateParams& p) {
  RegisterControlClass(kNotebookClass, CS_DBLCLKS, nullptr);
  TControl::CreateParams(p);
  p.ClassName = kNotebookClass;
  p.Style |= WS_CLIPCHILDREN;
  p.ExStyle |= WS_EX_CONTROLPARENT;
}

std::vector<TPage*> TNotebook::Pages() const {
  std::vector<TPage*> pages;
  for (TControl* c : Controls())
    if (auto* page = dynamic_cast<TPage*>(c)) pages.push_back(page);
  return pages;
}

TPage* TNotebook::Page(int index) const {
  std::vector<TPage*> pages = Pages();
  return index >= 0 && index < static_cast<int>(pages.size()) ? pages[index] : nullptr;
}

void TNotebook::AfterCreate() {
  // The pages' windows follow the notebook's; each is made visible or hidden as it is chosen.
  std::vector<TPage*> pages = Pages();
  for (size_t i = 0; i < pages.size(); ++i) pages[i]->SetVisible(static_cast<int>(i) == pageIndex_);
}

void TNotebook::SetPageIndex(int index) {
  std::vector<TPage*> pages = Pages();
  if (index < 0 || index >= static_cast<int>(pages.size())) return;
  pageIndex_ = index;
  // The new page shows before the old one hides, so the notebook never shows bare.
  pages[index]->SetVisible(true);
  for (size_t i = 0; i < pages.size(); ++i)
    if (static_cast<int>(i) != index) pages[i]->SetVisible(false);
}

LRESULT TNotebook::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_ERASEBKGND) return EraseWith(handle_, reinterpret_cast<HDC>(wp), ColorBrush());
  return TControl::WndProc(msg, wp, lp);
}

bool TNotebook::SetProperty(const std::string& name, const FormValue& v) {
  if (name == "PageIndex") pageIndex_ = v.AsInt();
  else return TControl::SetProperty(name, v);
  return true;
}

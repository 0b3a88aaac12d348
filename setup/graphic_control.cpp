#include "graphic_control.h"
#include <vector>
#include "formdesc.h"

namespace {
const char kGraphicClass[] = "PavoraGraphic";

RECT RectInParent(HWND wnd) {
  RECT r;
  GetWindowRect(wnd, &r);
  MapWindowPoints(nullptr, GetParent(wnd), reinterpret_cast<POINT*>(&r), 2);
  return r;
}
}  // namespace

HFONT TGraphicFont::Create(int escapement) const {
  return CreateFontA(-Height, 0, escapement, 0, Bold ? FW_BOLD : FW_NORMAL, Italic, FALSE, FALSE, DEFAULT_CHARSET,
                     OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                     Name.c_str());
}

bool TGraphicFont::SetProperty(const std::string& name, const FormValue& v) {
  if (name == "FontName") Name = v.AsText();
  else if (name == "FontHeight") Height = v.AsInt();
  else if (name == "FontBold") Bold = v.AsBool();
  else if (name == "FontItalic") Italic = v.AsBool();
  else if (name == "FontColor") Color = ColorValue(v);
  else return false;
  return true;
}

// --- the control ---------------------------------------------------------------------------------

void TGraphicControl::CreateParams(TCreateParams& p) {
  RegisterControlClass(kGraphicClass, CS_DBLCLKS, nullptr);
  TControl::CreateParams(p);
  p.ClassName = kGraphicClass;
}

void TGraphicControl::AfterCreate() { StackGraphicControls(); }

// New child windows come below their siblings, so a windowed control made after a graphic one
// lies under it. The graphic controls of the parent therefore go to the bottom again, the first
// made lowest, when one is made and when one first paints (the form is complete by then).
// Only graphic controls move: the windowed ones keep their order, which is the Tab order.
void TGraphicControl::StackGraphicControls() {
  TControl* parent = Parent();
  if (!parent) return;
  const auto& siblings = parent->Controls();
  for (auto it = siblings.rbegin(); it != siblings.rend(); ++it)
    if (dynamic_cast<TGraphicControl*>(*it) && (*it)->HandleAllocated())
      SetWindowPos((*it)->Handle(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void TGraphicControl::Invalidate() {
  if (handle_) InvalidateRect(handle_, nullptr, FALSE);
}

void TGraphicControl::SetCaption(const std::string& text) {
  TControl::SetCaption(text);
  Invalidate();
}

void TGraphicControl::SetEnabled(bool on) {
  TControl::SetEnabled(on);
  Invalidate();
}

void TGraphicControl::PaintBackground(HDC dc) {
  RECT client;
  GetClientRect(handle_, &client);
  FillRect(dc, &client, GetSysColorBrush(COLOR_BTNFACE));
  RECT mine = RectInParent(handle_);
  // The graphic controls below, painted from the lowest up.
  std::vector<TGraphicControl*> below;
  for (HWND w = GetWindow(handle_, GW_HWNDNEXT); w; w = GetWindow(w, GW_HWNDNEXT)) {
    auto* graphic = dynamic_cast<TGraphicControl*>(TControl::FromHandle(w));
    RECT theirs = RectInParent(w), common;
    if (graphic && IsWindowVisible(w) && IntersectRect(&common, &mine, &theirs)) below.push_back(graphic);
  }
  for (auto it = below.rbegin(); it != below.rend(); ++it) {
    RECT theirs = RectInParent((*it)->Handle());
    int saved = SaveDC(dc);
    POINT origin;
    GetViewportOrgEx(dc, &origin);
    IntersectClipRect(dc, theirs.left - mine.left, theirs.top - mine.top, theirs.right - mine.left,
                      theirs.bottom - mine.top);
    SetViewportOrgEx(dc, origin.x + theirs.left - mine.left, origin.y + theirs.top - mine.top, nullptr);
    (*it)->PaintTo(dc);
    RestoreDC(dc, saved);
  }
}

void TGraphicControl::InvalidateOverlapping() {
  if (!handle_) return;
  RECT mine = RectInParent(handle_);
  for (HWND w = GetWindow(handle_, GW_HWNDPREV); w; w = GetWindow(w, GW_HWNDPREV)) {
    auto* graphic = dynamic_cast<TGraphicControl*>(TControl::FromHandle(w));
    RECT theirs = RectInParent(w), common;
    if (graphic && graphic->IsTransparent() && IntersectRect(&common, &mine, &theirs)) graphic->Invalidate();
  }
}

LRESULT TGraphicControl::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_ERASEBKGND:
      return 1;  // Paint covers the whole area
    case WM_PAINT: {
      if (firstPaint_) {
        firstPaint_ = false;
        StackGraphicControls();
      }
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(handle_, &ps);
      Paint(dc);
      EndPaint(handle_, &ps);
      return 0;
    }
    case WM_PRINTCLIENT:
      Paint(reinterpret_cast<HDC>(wp));
      return 0;
    case WM_LBUTTONUP:
      Click();
      return 0;
    case WM_LBUTTONDBLCLK:
      DblClick();
      return 0;
  }
  return TControl::WndProc(msg, wp, lp);
}

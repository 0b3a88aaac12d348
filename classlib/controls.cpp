#include "controls.h"
#include <windowsx.h>
#include <algorithm>
#include "forms.h"
#include "menus.h"
#include "uiconsts.h"

namespace {
const char kControlProp[] = "PavoraControl";
}  // namespace

std::string WindowText(HWND wnd) {
  int n = GetWindowTextLengthA(wnd);
  std::string s(n + 1, '\0');
  n = GetWindowTextA(wnd, s.data(), n + 1);
  s.resize(n);
  return s;
}

std::string GetLongHint(const std::string& hint) {
  size_t bar = hint.find('|');
  return bar == std::string::npos ? hint : hint.substr(bar + 1);
}

std::string GetShortHint(const std::string& hint) {
  size_t bar = hint.find('|');
  return bar == std::string::npos ? hint : hint.substr(0, bar);
}

HFONT CreateFontOf(const TFontSpec& spec) {
  return CreateFontA(-spec.Height, 0, 0, 0, spec.Bold ? FW_BOLD : FW_NORMAL, spec.Italic, FALSE, FALSE,
                     DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                     DEFAULT_PITCH | FF_DONTCARE, spec.Name.c_str());
}

COLORREF ColorToRGB(TColor color) {
  return (color & 0x80000000u) ? GetSysColor(static_cast<int>(color & 0xFF)) : static_cast<COLORREF>(color & 0xFFFFFF);
}

namespace {
struct TColorName {
  const char* name;
  TColor color;
};
constexpr TColorName kColorNames[] = {
    {"clBlack", RGB(0, 0, 0)},          {"clMaroon", RGB(128, 0, 0)},
    {"clGreen", RGB(0, 128, 0)},        {"clOlive", RGB(128, 128, 0)},
    {"clNavy", RGB(0, 0, 128)},         {"clPurple", RGB(128, 0, 128)},
    {"clTeal", RGB(0, 128, 128)},       {"clGray", RGB(128, 128, 128)},
    {"clSilver", RGB(192, 192, 192)},   {"clRed", RGB(255, 0, 0)},
    {"clLime", RGB(0, 255, 0)},         {"clYellow", RGB(255, 255, 0)},
    {"clBlue", RGB(0, 0, 255)},         {"clFuchsia", RGB(255, 0, 255)},
    {"clAqua", RGB(0, 255, 255)},       {"clWhite", RGB(255, 255, 255)},
    {"clBtnFace", SystemColor(COLOR_BTNFACE)},
    {"clBtnShadow", SystemColor(COLOR_BTNSHADOW)},
    {"clBtnHighlight", SystemColor(COLOR_BTNHIGHLIGHT)},
    {"clBtnText", SystemColor(COLOR_BTNTEXT)},
    {"clWindow", SystemColor(COLOR_WINDOW)},
    {"clWindowText", SystemColor(COLOR_WINDOWTEXT)},
    {"clGrayText", SystemColor(COLOR_GRAYTEXT)},
    {"clHighlight", SystemColor(COLOR_HIGHLIGHT)},
    {"clHighlightText", SystemColor(COLOR_HIGHLIGHTTEXT)},
};
}  // namespace

TColor ColorValue(const FormValue& v) {
  if (v.kind == FormValue::Number) {
    if (v.number < 0 || v.number > 0xFFFFFF) v.RaiseInvalid();
    return static_cast<TColor>(v.number);
  }
  const std::string& name = v.AsName();
  for (const TColorName& c : kColorNames)
    if (name == c.name) return c.color;
  v.RaiseInvalid();
}

void RegisterControlClass(const std::string& className, UINT style, HBRUSH background) {
  WNDCLASSA wc{};
  HINSTANCE inst = GetModuleHandleA(nullptr);
  if (GetClassInfoA(inst, className.c_str(), &wc)) return;
  wc = WNDCLASSA{};
  wc.style = style;
  wc.lpfnWndProc = ControlWindowProc;
  wc.hInstance = inst;
  wc.hCursor = LoadCursorA(nullptr, IDC_ARROW);
  wc.hbrBackground = background;
  wc.lpszClassName = className.c_str();
  RegisterClassA(&wc);
}

LRESULT CALLBACK ControlWindowProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
  TControl* c = static_cast<TControl*>(GetPropA(wnd, kControlProp));
  if (!c || c->handle_ != wnd) {
    if (msg == WM_NCCREATE) {
      auto* cs = reinterpret_cast<CREATESTRUCTA*>(lp);
      if (auto* created = static_cast<TControl*>(cs->lpCreateParams)) {
        created->Attach(wnd, DefWindowProcA);
        c = created;
      }
    }
    if (!c || c->handle_ != wnd) return DefWindowProcA(wnd, msg, wp, lp);
  }
  if (msg == WM_NCDESTROY) {
    WNDPROC old = c->oldProc_;
    RemovePropA(wnd, kControlProp);
    c->handle_ = nullptr;
    return CallWindowProcA(old, wnd, msg, wp, lp);
  }
  try {
    return c->WndProc(msg, wp, lp);
  } catch (...) {
    HandleCurrentException();
    return 0;
  }
}

TControl::TControl(TComponent* owner) : TComponent(owner) {}

// The form forgets this control and every control inside it: children cut loose below can no
// longer reach the form when they are freed later.
void TControl::ForgetInForm(TForm* form) {
  form->ControlDestroying(this);
  for (TControl* child : controls_) child->ForgetInForm(form);
}

TControl::~TControl() {
  if (TForm* form = ParentForm()) ForgetInForm(form);
  if (handle_) DestroyWindow(handle_);
  if (ownFont_) DeleteObject(ownFont_);
  if (brush_) DeleteObject(brush_);
  for (TControl* child : controls_) child->parent_ = nullptr;
  if (parent_) {
    auto& siblings = parent_->controls_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

TControl* TControl::FromHandle(HWND wnd) {
  return wnd ? static_cast<TControl*>(GetPropA(wnd, kControlProp)) : nullptr;
}

TControl* TControl::ControlAt(HWND wnd) {
  while (wnd) {
    if (TControl* c = FromHandle(wnd)) return c;
    if (!(GetWindowLongA(wnd, GWL_STYLE) & WS_CHILD)) return nullptr;
    wnd = GetParent(wnd);
  }
  return nullptr;
}

void TControl::Attach(HWND wnd, WNDPROC oldProc) {
  handle_ = wnd;
  oldProc_ = oldProc;
  SetPropA(wnd, kControlProp, this);
}

void TControl::SetParent(TControl* parent) {
  if (parent_) {
    auto& siblings = parent_->controls_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->controls_.push_back(this);
  // A control given another parent once its window exists takes its window along.
  if (handle_ && parent_ && parent_->handle_) ::SetParent(handle_, parent_->handle_);
}

TControl* TControl::TopParent() const {
  TControl* c = const_cast<TControl*>(this);
  while (c->parent_) c = c->parent_;
  return c;
}

TForm* TControl::ParentForm() const { return TopParent()->AsForm(); }

void TControl::SetModalResult(TModalResult result) {
  if (parent_) parent_->SetModalResult(result);
}

HWND TControl::ParentHandle() const { return parent_ ? parent_->handle_ : nullptr; }

HFONT TControl::FontHandle() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (HFONT f = c->OwnFont()) return f;
  return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
}

void TControl::SetBounds(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (handle_) MoveWindow(handle_, left, top, width, height, TRUE);
}

TFontSpec TControl::FontSpec() const {
  TFontSpec spec = parent_ ? parent_->FontSpec() : TFontSpec{};
  if (fontOverride_) {
    if (fontOverride_->name) spec.Name = *fontOverride_->name;
    if (fontOverride_->height) spec.Height = *fontOverride_->height;
    if (fontOverride_->bold) spec.Bold = *fontOverride_->bold;
    if (fontOverride_->italic) spec.Italic = *fontOverride_->italic;
  }
  return spec;
}

TColor TControl::Color() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (c->hasColor_) return c->color_;
  return SystemColor(COLOR_BTNFACE);
}

HBRUSH TControl::ColorBrush() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (c->hasColor_) {
      if (!c->brush_) c->brush_ = CreateSolidBrush(ColorToRGB(c->color_));
      return c->brush_;
    }
  return GetSysColorBrush(COLOR_BTNFACE);
}

void TControl::BoundsChanged(int left, int top, int width, int height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
}

int TControl::ClientWidth() const {
  if (!handle_) return width_;
  RECT r;
  GetClientRect(handle_, &r);
  return r.right;
}

int TControl::ClientHeight() const {
  if (!handle_) return height_;
  RECT r;
  GetClientRect(handle_, &r);
  return r.bottom;
}

std::string TControl::Caption() const { return handle_ ? WindowText(handle_) : caption_; }

void TControl::SetCaption(const std::string& text) {
  caption_ = text;
  if (handle_) SetWindowTextA(handle_, text.c_str());
}

void TControl::SetVisible(bool on) {
  visible_ = on;
  if (handle_) ShowWindow(handle_, on ? SW_SHOWNA : SW_HIDE);
  if (parent_ && align_ != alNone) parent_->Realign();
}

void TControl::SetEnabled(bool on) {
  enabled_ = on;
  if (handle_) EnableWindow(handle_, on);
}

void TControl::SetAlign(TAlign a) {
  align_ = a;
  if (parent_) parent_->Realign();
}

bool TControl::Focused() const { return handle_ && GetFocus() == handle_; }

bool TControl::CanFocus() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->visible_ || !c->enabled_) return false;
  return true;
}

void TControl::SetFocus() {
  if (handle_) ::SetFocus(handle_);
}

void TControl::Repaint() {
  if (handle_) {
    InvalidateRect(handle_, nullptr, TRUE);
    UpdateWindow(handle_);
  }
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::DblClick() {
  if (OnDblClick) OnDblClick(this);
}

void TControl::CreateParams(TCreateParams& params) {
  params.Style = WS_CHILD | WS_CLIPSIBLINGS;
}

void TControl::CreateWnd() {
  TCreateParams p;
  CreateParams(p);
  if (visible_) p.Style |= WS_VISIBLE;
  if (!enabled_) p.Style |= WS_DISABLED;
  if (TabStop) p.Style |= WS_TABSTOP;
  static int nextId = 100;
  HMENU id = (p.Style & WS_CHILD) ? reinterpret_cast<HMENU>(static_cast<INT_PTR>(nextId++)) : nullptr;
  HWND wnd = CreateWindowExA(p.ExStyle, p.ClassName.c_str(), caption_.c_str(), p.Style, left_, top_,
                             width_, height_, ParentHandle(), id, GetModuleHandleA(nullptr), this);
  if (!wnd) throw Exception(Format(UiText::WindowCreateFailed, Name.c_str()));
  if (FromHandle(wnd) != this) {
    auto old = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(ControlWindowProc)));
    Attach(wnd, old);
  }
  SendMessageA(wnd, WM_SETFONT, reinterpret_cast<WPARAM>(FontHandle()), FALSE);
}

void TControl::CreateHandle() {
  if (!handle_) {
    if (fontOverride_ && !ownFont_) ownFont_ = CreateFontOf(FontSpec());
    CreateWnd();
    AfterCreate();
  }
  for (TControl* child : controls_) child->CreateHandle();
  Realign();
}

void TControl::Realign() {
  if (!handle_) return;
  RECT r;
  GetClientRect(handle_, &r);
  AdjustClientRect(r);
  for (TAlign pass : {alTop, alBottom, alLeft, alRight, alClient}) {
    for (TControl* c : controls_) {
      if (!c->visible_ || c->align_ != pass) continue;
      int w = r.right - r.left, h = r.bottom - r.top;
      switch (pass) {
        case alTop: c->SetBounds(r.left, r.top, w, c->height_); r.top += c->height_; break;
        case alBottom: c->SetBounds(r.left, r.bottom - c->height_, w, c->height_); r.bottom -= c->height_; break;
        case alLeft: c->SetBounds(r.left, r.top, c->width_, h); r.left += c->width_; break;
        case alRight: c->SetBounds(r.right - c->width_, r.top, c->width_, h); r.right -= c->width_; break;
        default: c->SetBounds(r.left, r.top, w, h); break;
      }
    }
  }
}

LRESULT TControl::DefaultHandler(UINT msg, WPARAM wp, LPARAM lp) {
  return CallWindowProcA(oldProc_ ? oldProc_ : DefWindowProcA, handle_, msg, wp, lp);
}

LRESULT TControl::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_COMMAND:
      if (lp)
        if (TControl* c = FromHandle(reinterpret_cast<HWND>(lp))) {
          c->CommandNotify(HIWORD(wp));
          return 0;
        }
      break;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lp);
      if (TControl* c = FromHandle(header->hwndFrom)) {
        LRESULT result = 0;
        if (c->NotifyNotify(header, result)) return result;
      }
      break;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
      if (lp)
        if (TControl* c = FromHandle(reinterpret_cast<HWND>(lp)))
          if (c != this && c->ScrollNotify(msg, wp)) return 0;
      break;
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
      if (TControl* c = FromHandle(reinterpret_cast<HWND>(lp)))
        if (HBRUSH b = c->ColorNotify(reinterpret_cast<HDC>(wp))) return reinterpret_cast<LRESULT>(b);
      break;
    case WM_SETFOCUS: {
      LRESULT r = DefaultHandler(msg, wp, lp);
      TControl* top = TopParent();
      if (top != this) top->FocusChanged(this);
      return r;
    }
    case WM_CONTEXTMENU:
      if (PopupMenu && reinterpret_cast<HWND>(wp) == handle_) {
        int x = GET_X_LPARAM(lp), y = GET_Y_LPARAM(lp);
        if (lp == -1) {
          POINT p{0, 0};
          ClientToScreen(handle_, &p);
          x = p.x;
          y = p.y;
        }
        PopupMenu->PopupComponent = this;
        PopupMenu->Popup(x, y, GetAncestor(handle_, GA_ROOT));
        return 0;
      }
      break;
    case WM_SIZE: {
      LRESULT r = DefaultHandler(msg, wp, lp);
      Realign();
      return r;
    }
  }
  return DefaultHandler(msg, wp, lp);
}

bool TControl::SetProperty(const std::string& name, const FormValue& v) {
  if (name == "Left") left_ = v.AsInt();
  else if (name == "Top") top_ = v.AsInt();
  else if (name == "Width") width_ = v.AsInt();
  else if (name == "Height") height_ = v.AsInt();
  else if (name == "Caption" || name == "Text") caption_ = v.AsText();
  else if (name == "Hint") Hint = v.AsText();
  else if (name == "Visible") visible_ = v.AsBool();
  else if (name == "Enabled") enabled_ = v.AsBool();
  else if (name == "TabStop") TabStop = v.AsBool();
  else if (name == "HelpContext") HelpContext = v.AsInt();
  else if (name == "Align")
    align_ = static_cast<TAlign>(v.AsEnum({"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"}));
  else if (name == "PopupMenu") popupMenuName_ = v.AsName();
  else if (name == "Color") {
    color_ = ColorValue(v);
    hasColor_ = true;
  } else if (name == "FontName" || name == "FontHeight" || name == "FontBold" || name == "FontItalic") {
    if (!fontOverride_) fontOverride_ = std::make_unique<TFontOverride>();
    if (name == "FontName") fontOverride_->name = v.AsText();
    else if (name == "FontHeight") fontOverride_->height = v.AsInt();
    else if (name == "FontBold") fontOverride_->bold = v.AsBool();
    else fontOverride_->italic = v.AsBool();
  }
  else if (name == "OnClick") OnClick = v.AsEvent<TNotifyEvent>();
  else if (name == "OnDblClick") OnDblClick = v.AsEvent<TNotifyEvent>();
  else if (name == "OnEnter") OnEnter = v.AsEvent<TNotifyEvent>();
  else if (name == "OnExit") OnExit = v.AsEvent<TNotifyEvent>();
  else return TComponent::SetProperty(name, v);
  return true;
}

void TControl::ResolveReferences(TComponent* root) {
  if (!popupMenuName_.empty()) PopupMenu = ResolveReference<TPopupMenu>(root, "PopupMenu", popupMenuName_);
}

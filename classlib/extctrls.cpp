#include "extctrls.h"
#include <commctrl.h>
#include <windowsx.h>
#include "eventrules.h"
#include "uiconsts.h"

namespace {
const char kPanelClass[] = "PavoraPanel";
const char kImageClass[] = "PavoraImage";
const char kSpeedButtonClass[] = "PavoraSpeedButton";

TBevelCut BevelValue(const FormValue& v) {
  return static_cast<TBevelCut>(v.AsEnum({"bvNone", "bvLowered", "bvRaised"}));
}

void EnsureCommonControls() {
  static bool done = false;
  if (done) return;
  INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_TAB_CLASSES | ICC_BAR_CLASSES | ICC_UPDOWN_CLASS | ICC_PROGRESS_CLASS};
  InitCommonControlsEx(&icc);
  done = true;
}
}  // namespace

namespace {
// The mouse messages of a panel or image: a click is a press and a release on the control (the
// press captures the mouse); a double click replaces the second press, so the release that ends
// it clicks nothing. Otherwise the release after a double click that opens or moves something
// would click whatever lies under the mouse by then. True when msg was one of them.
bool HandleClickMessage(TControl& control, bool& pressed, UINT msg, LPARAM lp) {
  HWND wnd = control.Handle();
  switch (msg) {
    case WM_LBUTTONDOWN:
      pressed = true;
      SetCapture(wnd);
      return true;
    case WM_LBUTTONUP: {
      bool wasPressed = pressed;
      pressed = false;
      if (GetCapture() == wnd) ReleaseCapture();
      RECT r;
      GetClientRect(wnd, &r);
      POINT at{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
      if (wasPressed && PtInRect(&r, at)) control.Click();
      return true;
    }
    case WM_LBUTTONDBLCLK:
      pressed = false;
      control.DblClick();
      return true;
    case WM_CAPTURECHANGED:
      pressed = false;
      return false;
  }
  return false;
}
}  // namespace

// --- panel -----------------------------------------------------------------------------------

void TPanel::CreateParams(TCreateParams& p) {
  RegisterControlClass(kPanelClass, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                       reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  TControl::CreateParams(p);
  p.ClassName = kPanelClass;
  p.Style |= WS_CLIPCHILDREN;
  p.ExStyle |= WS_EX_CONTROLPARENT;
}

LRESULT TPanel::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_ERASEBKGND: {
      RECT r;
      GetClientRect(handle_, &r);
      FillRect(reinterpret_cast<HDC>(wp), &r, ColorBrush());
      return 1;
    }
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(handle_, &ps);
      RECT r;
      GetClientRect(handle_, &r);
      if (BevelOuter != bvNone)
        DrawEdge(dc, &r, BevelOuter == bvRaised ? BDR_RAISEDOUTER : BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
      if (BevelInner != bvNone)
        DrawEdge(dc, &r, BevelInner == bvRaised ? BDR_RAISEDINNER : BDR_SUNKENINNER, BF_RECT | BF_ADJUST);
      std::string text = Caption();
      if (!text.empty()) {
        HGDIOBJ old = SelectObject(dc, FontHandle());
        SetBkMode(dc, TRANSPARENT);
        DrawTextA(dc, text.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        SelectObject(dc, old);
      }
      EndPaint(handle_, &ps);
      return 0;
    }
  }
  if (HandleClickMessage(*this, pressed_, msg, lp)) return 0;
  return TControl::WndProc(msg, wp, lp);
}

void TPanel::AdjustClientRect(RECT& rect) const {
  int inset = (BevelOuter != bvNone ? 1 : 0) + (BevelInner != bvNone ? 1 : 0);
  InflateRect(&rect, -inset, -inset);
}

bool TPanel::SetProperty(const std::string& name, const FormValue& v) {
  if (name == "BevelOuter") BevelOuter = BevelValue(v);
  else if (name == "BevelInner") BevelInner = BevelValue(v);
  else return TControl::SetProperty(name, v);
  return true;
}

// --- image -----------------------------------------------------------------------------------

TImage::~TImage() {
  if (bitmap_) DeleteObject(bitmap_);
}

void TImage::CreateParams(TCreateParams& p) {
  RegisterControlClass(kImageClass, CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW,
                       reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  TControl::CreateParams(p);
  p.ClassName = kImageClass;
}

void TImage::SetBitmap(HBITMAP bitmap) {
  if (bitmap_ && bitmap_ != bitmap) DeleteObject(bitmap_);
  bitmap_ = bitmap;
  if (bitmap_ && AutoSize && Align() == alNone) SetBounds(Left(), Top(), PictureWidth(), PictureHeight());
  if (handle_) InvalidateRect(handle_, nullptr, TRUE);
}

void TImage::SetStretch(bool on) {
  Stretch = on;
  if (handle_) InvalidateRect(handle_, nullptr, TRUE);
}

void TImage::LoadBitmapResource(const std::string& name) {
  HBITMAP b = static_cast<HBITMAP>(
      LoadImageA(GetModuleHandleA(nullptr), name.c_str(), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  if (!b) throw Exception(Format(UiText::BitmapResourceMissing, name.c_str()));
  SetBitmap(b);
}

int TImage::PictureWidth() const {
  BITMAP bm{};
  return bitmap_ && GetObjectA(bitmap_, sizeof(bm), &bm) ? bm.bmWidth : 0;
}

int TImage::PictureHeight() const {
  BITMAP bm{};
  return bitmap_ && GetObjectA(bitmap_, sizeof(bm), &bm) ? bm.bmHeight : 0;
}

LRESULT TImage::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(handle_, &ps);
      if (bitmap_) {
        RECT r;
        GetClientRect(handle_, &r);
        int pw = PictureWidth(), ph = PictureHeight();
        HDC mem = CreateCompatibleDC(dc);
        HGDIOBJ old = SelectObject(mem, bitmap_);
        if (Stretch) {
          SetStretchBltMode(dc, HALFTONE);
          StretchBlt(dc, 0, 0, r.right, r.bottom, mem, 0, 0, pw, ph, SRCCOPY);
        } else {
          int x = Center ? (r.right - pw) / 2 : 0, y = Center ? (r.bottom - ph) / 2 : 0;
          BitBlt(dc, x, y, pw, ph, mem, 0, 0, SRCCOPY);
        }
        SelectObject(mem, old);
        DeleteDC(mem);
      }
      EndPaint(handle_, &ps);
      return 0;
    }
  }
  if (HandleClickMessage(*this, pressed_, msg, lp)) return 0;
  return TControl::WndProc(msg, wp, lp);
}

bool TImage::SetProperty(const std::string& name, const FormValue& v) {
  if (name == "Stretch") Stretch = v.AsBool();
  else if (name == "Center") Center = v.AsBool();
  else if (name == "AutoSize") AutoSize = v.AsBool();
  else return TControl::SetProperty(name, v);
  return true;
}

// --- speed button ----------------------------------------------------------------------------

void TSpeedButton::CreateParams(TCreateParams& p) {
  RegisterControlClass(kSpeedButtonClass, CS_HREDRAW | CS_VREDRAW,
                       reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  TControl::CreateParams(p);
  p.ClassName = kSpeedButtonClass;
}

void TSpeedButton::SetDown(bool on) {
  static_assert(!ChangeFiresEvent(TCodeChange::SpeedButtonDown));
  if (on == down_) return;
  down_ = on;
  if (on && GroupIndex != 0 && Parent())
    for (TControl* sibling : Parent()->Controls())
      if (auto* other = dynamic_cast<TSpeedButton*>(sibling))
        if (other != this && other->GroupIndex == GroupIndex && other->down_) {
          other->down_ = false;
          other->Repaint();
        }
  if (handle_) InvalidateRect(handle_, nullptr, TRUE);
}

TSpeedButton::~TSpeedButton() {
  if (glyph_) DeleteObject(glyph_);
}

void TSpeedButton::SetGlyph(const std::string& resourceName, int numGlyphs) {
  HBITMAP b = static_cast<HBITMAP>(LoadImageA(GetModuleHandleA(nullptr), resourceName.c_str(), IMAGE_BITMAP, 0, 0, 0));
  if (!b) throw Exception(Format(UiText::BitmapResourceMissing, resourceName.c_str()));
  if (glyph_) DeleteObject(glyph_);
  glyph_ = b;
  numGlyphs_ = numGlyphs < 1 ? 1 : numGlyphs;
  if (handle_) InvalidateRect(handle_, nullptr, TRUE);
}

void TSpeedButton::SetEnabled(bool on) {
  TControl::SetEnabled(on);
  if (handle_) InvalidateRect(handle_, nullptr, TRUE);
}

void TSpeedButton::Click() {
  if (!Enabled()) return;
  if (GroupIndex != 0) {
    if (!down_) SetDown(true);
    else if (AllowAllUp) SetDown(false);
  }
  TControl::Click();
}

void TSpeedButton::Paint(HDC dc) {
  RECT r;
  GetClientRect(handle_, &r);
  bool pushed = down_ || (pressing_ && mouseInside_);
  FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
  if (!Flat || pushed || mouseInside_)
    DrawEdge(dc, &r, pushed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
  if (pushed) OffsetRect(&r, 1, 1);
  if (glyph_) {
    PaintGlyph(dc, r);
    return;
  }
  std::string text = Caption();
  HGDIOBJ old = SelectObject(dc, FontHandle());
  SetBkMode(dc, TRANSPARENT);
  if (!Enabled()) {
    SetTextColor(dc, GetSysColor(COLOR_BTNHIGHLIGHT));
    RECT shadow = r;
    OffsetRect(&shadow, 1, 1);
    DrawTextA(dc, text.c_str(), -1, &shadow, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    SetTextColor(dc, GetSysColor(COLOR_GRAYTEXT));
  } else {
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
  }
  DrawTextA(dc, text.c_str(), -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SelectObject(dc, old);
}

void TSpeedButton::PaintGlyph(HDC dc, const RECT& r) {
  BITMAP bm{};
  GetObjectA(glyph_, sizeof(bm), &bm);
  int w = bm.bmWidth / numGlyphs_, h = bm.bmHeight;
  // The disabled picture, when the resource has one; else the up picture.
  int index = !Enabled() && numGlyphs_ > 1 ? 1 : 0;
  HDC mem = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(mem, glyph_);
  COLORREF transparent = GetPixel(mem, index * w, h - 1);
  int x = r.left + (r.right - r.left - w) / 2, y = r.top + (r.bottom - r.top - h) / 2;
  TransparentBlt(dc, x, y, w, h, mem, index * w, 0, w, h, transparent);
  SelectObject(mem, old);
  DeleteDC(mem);
}

LRESULT TSpeedButton::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_PAINT: {
      PAINTSTRUCT ps;
      HDC dc = BeginPaint(handle_, &ps);
      Paint(dc);
      EndPaint(handle_, &ps);
      return 0;
    }
    case WM_ERASEBKGND: return 1;
    case WM_LBUTTONDOWN:
      // A speed button takes no focus: the focused list keeps its focused row.
      pressing_ = mouseInside_ = true;
      SetCapture(handle_);
      InvalidateRect(handle_, nullptr, FALSE);
      return 0;
    case WM_MOUSEMOVE: {
      RECT r;
      GetClientRect(handle_, &r);
      POINT p{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
      bool inside = PtInRect(&r, p);
      if (inside != mouseInside_) {
        mouseInside_ = inside;
        InvalidateRect(handle_, nullptr, FALSE);
      }
      break;
    }
    case WM_LBUTTONUP:
      if (pressing_) {
        pressing_ = false;
        ReleaseCapture();
        InvalidateRect(handle_, nullptr, FALSE);
        if (mouseInside_) Click();
      }
      return 0;
    case WM_CAPTURECHANGED:
      pressing_ = false;
      break;
    case BM_CLICK:
      Click();
      return 0;
    case BM_GETCHECK:
      return down_ ? BST_CHECKED : BST_UNCHECKED;
  }
  return TControl::WndProc(msg, wp, lp);
}

bool TSpeedButton::SetProperty(const std::string& name, const FormValue& v) {
  if (name == "GroupIndex") GroupIndex = v.AsInt();
  else if (name == "Glyph") {
    try {
      SetGlyph(v.AsText(), numGlyphs_);
    } catch (const EFormValueError&) {
      throw;
    } catch (const Exception& e) {
      throw EFormValueError(e.Message);
    }
  }
  else if (name == "NumGlyphs") {
    numGlyphs_ = v.AsInt();
    if (numGlyphs_ < 1 || numGlyphs_ > 4) v.RaiseInvalid();
  }
  else if (name == "AllowAllUp") AllowAllUp = v.AsBool();
  else if (name == "Flat") Flat = v.AsBool();
  else if (name == "Down") down_ = v.AsBool();
  else return TControl::SetProperty(name, v);
  return true;
}

// --- spin edit -------------------------------------------------------------------------------

void TSpinEdit::CreateParams(TCreateParams& p) {
  EnsureCommonControls();
  TControl::CreateParams(p);
  p.ClassName = "EDIT";
  p.Style |= ES_AUTOHSCROLL | ES_NUMBER | WS_CLIPCHILDREN;
  p.ExStyle |= WS_EX_CLIENTEDGE;
}

void TSpinEdit::AfterCreate() {
  if (MaxLength > 0) SendMessageA(handle_, EM_LIMITTEXT, MaxLength, 0);
  RECT r;
  GetClientRect(handle_, &r);
  const int buttonWidth = 15;
  upDown_ = CreateWindowExA(0, UPDOWN_CLASSA, "", WS_CHILD | WS_VISIBLE, r.right - buttonWidth, 0,
                            buttonWidth, r.bottom, handle_, nullptr, GetModuleHandleA(nullptr), nullptr);
  // The arrows' notifications come to the edit; they are this control's.
  SetPropA(upDown_, "PavoraControl", this);
  SendMessageA(upDown_, UDM_SETRANGE32, MinValue, MaxValue);
  SendMessageA(handle_, EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, buttonWidth));
  settingText_ = true;
  SetWindowTextA(handle_, std::to_string(Clamp(initialValue_)).c_str());
  settingText_ = false;
}

int TSpinEdit::Value() const {
  std::string t = Caption();
  try {
    size_t used = 0;
    int v = std::stoi(t, &used);
    if (used == t.size()) return Clamp(v);
  } catch (...) {
  }
  return MinValue;
}

void TSpinEdit::SetValue(int value) {
  std::string text = std::to_string(Clamp(value));
  if (text == Caption()) return;
  settingText_ = true;
  SetWindowTextA(handle_, text.c_str());
  settingText_ = false;
  if (ChangeFiresEvent(TCodeChange::SpinEditValue)) Change();
}

void TSpinEdit::Change() {
  if (OnChange) OnChange(this);
}

void TSpinEdit::CommandNotify(WORD code) {
  if (code == EN_CHANGE && !settingText_) Change();
}

bool TSpinEdit::NotifyNotify(NMHDR* header, LRESULT& result) {
  if (header->hwndFrom == upDown_ && header->code == UDN_DELTAPOS) {
    auto* nm = reinterpret_cast<NMUPDOWN*>(header);
    SetValue(Value() + nm->iDelta);
    result = 1;  // the arrows keep no position of their own
    return true;
  }
  return false;
}

LRESULT TSpinEdit::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_KEYDOWN && (wp == VK_UP || wp == VK_DOWN)) {
    SetValue(Value() + (wp == VK_UP ? 1 : -1));
    return 0;
  }
  if (msg == WM_NCDESTROY && upDown_) upDown_ = nullptr;
  return TControl::WndProc(msg, wp, lp);
}

bool TSpinEdit::SetProperty(const std::string& name, const FormValue& v) {
  if (name == "MinValue") MinValue = v.AsInt();
  else if (name == "MaxValue") MaxValue = v.AsInt();
  else if (name == "MaxLength") MaxLength = v.AsInt();
  else if (name == "Value") initialValue_ = v.AsInt();
  else if (name == "OnChange") OnChange = v.AsEvent<TNotifyEvent>();
  else return TControl::SetProperty(name, v);
  return true;
}

// --- status bar ------------------------------------------------------------------------------

void TStatusBar::CreateParams(TCreateParams& p) {
  EnsureCommonControls();
  TControl::CreateParams(p);
  p.ClassName = STATUSCLASSNAMEA;
  p.Style |= CCS_NORESIZE | CCS_NOPARENTALIGN | CCS_NODIVIDER;
}

void TStatusBar::AfterCreate() {
  SendMessageA(handle_, SB_SIMPLE, SimplePanel, 0);
  SendMessageA(handle_, SB_SETTEXTA, 255, reinterpret_cast<LPARAM>(simpleText_.c_str()));
}

void TStatusBar::SetSimpleText(const std::string& text) {
  simpleText_ = text;
  if (handle_) SendMessageA(handle_, SB_SETTEXTA, 255, reinterpret_cast<LPARAM>(text.c_str()));
}

bool TStatusBar::SetProperty(const std::string& name, const FormValue& v) {
  if (name == "SimplePanel") SimplePanel = v.AsBool();
  else if (name == "SimpleText") simpleText_ = v.AsText();
  else return TControl::SetProperty(name, v);
  return true;
}

// --- tab control -----------------------------------------------------------------------------

void TTabControl::CreateParams(TCreateParams& p) {
  EnsureCommonControls();
  TControl::CreateParams(p);
  p.ClassName = WC_TABCONTROLA;
  // Not a control parent: the dialog manager skips such a window itself, and a tab row is a
  // stop of the Tab walk (the form's own walk reaches the controls it holds).
  p.Style |= WS_CLIPCHILDREN;
}

void TTabControl::AfterCreate() {
  SetTabs(initialTabs_);
  SetTabIndex(initialTabs_.empty() ? -1 : initialIndex_);
}

std::vector<std::string> TTabControl::Tabs() const {
  std::vector<std::string> names;
  int n = static_cast<int>(SendMessageA(handle_, TCM_GETITEMCOUNT, 0, 0));
  for (int i = 0; i < n; ++i) {
    char buf[260] = {};
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = buf;
    item.cchTextMax = sizeof(buf);
    SendMessageA(handle_, TCM_GETITEMA, i, reinterpret_cast<LPARAM>(&item));
    names.push_back(buf);
  }
  return names;
}

void TTabControl::SetTabs(const std::vector<std::string>& names) {
  // The system sends no change notification for these messages.
  static_assert(!ChangeFiresEvent(TCodeChange::TabControlTabs));
  SendMessageA(handle_, TCM_DELETEALLITEMS, 0, 0);
  for (size_t i = 0; i < names.size(); ++i) {
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<char*>(names[i].c_str());
    SendMessageA(handle_, TCM_INSERTITEMA, i, reinterpret_cast<LPARAM>(&item));
  }
}

int TTabControl::TabIndex() const { return static_cast<int>(SendMessageA(handle_, TCM_GETCURSEL, 0, 0)); }

void TTabControl::SetTabIndex(int index) {
  static_assert(!ChangeFiresEvent(TCodeChange::TabControlTabIndex));
  SendMessageA(handle_, TCM_SETCURSEL, index, 0);
}

RECT TTabControl::DisplayRect() const {
  RECT r;
  GetClientRect(handle_, &r);
  SendMessageA(handle_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&r));
  return r;
}

RECT TTabControl::TabRect(int index) const {
  RECT r{};
  SendMessageA(handle_, TCM_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r));
  return r;
}

// The tab control's own notifications, through its parent as the control sends them.
LRESULT TTabControl::NotifyParent(UINT code) {
  NMHDR header{};
  header.hwndFrom = handle_;
  header.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID(handle_));
  header.code = code;
  return SendMessageA(GetParent(handle_), WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

void TTabControl::SelectNextPage(bool goForward) {
  int n = static_cast<int>(SendMessageA(handle_, TCM_GETITEMCOUNT, 0, 0));
  if (n == 0) return;
  int current = TabIndex();
  int next = current < 0 ? (goForward ? 0 : n - 1) : (current + (goForward ? 1 : n - 1)) % n;
  if (next == current) return;
  if (NotifyParent(static_cast<UINT>(TCN_SELCHANGING))) return;  // refused
  SendMessageA(handle_, TCM_SETCURSEL, next, 0);
  NotifyParent(static_cast<UINT>(TCN_SELCHANGE));
}

bool TTabControl::NotifyNotify(NMHDR* header, LRESULT& result) {
  if (header->hwndFrom != handle_) return false;
  if (header->code == static_cast<UINT>(TCN_SELCHANGING)) {
    bool allow = true;
    if (OnChanging) OnChanging(this, allow);
    result = allow ? FALSE : TRUE;
    return true;
  }
  if (header->code == static_cast<UINT>(TCN_SELCHANGE)) {
    if (OnChange) OnChange(this);
    result = 0;
    return true;
  }
  return false;
}

bool TTabControl::SetProperty(const std::string& name, const FormValue& v) {
  if (name == "Tabs") initialTabs_ = v.AsList();
  else if (name == "TabIndex") initialIndex_ = v.AsInt();
  else if (name == "OnChange") OnChange = v.AsEvent<TNotifyEvent>();
  else if (name == "OnChanging") OnChanging = v.AsEvent<TAllowEvent>();
  else return TControl::SetProperty(name, v);
  return true;
}

// --- progress bar ----------------------------------------------------------------------------

void TProgressBar::CreateParams(TCreateParams& p) {
  EnsureCommonControls();
  TControl::CreateParams(p);
  p.ClassName = PROGRESS_CLASSA;
}

void TProgressBar::AfterCreate() {
  SendMessageA(handle_, PBM_SETRANGE32, Min, Max);
  SendMessageA(handle_, PBM_SETSTEP, Step, 0);
  SendMessageA(handle_, PBM_SETPOS, initialPosition_, 0);
}

int TProgressBar::Position() const {
  return handle_ ? static_cast<int>(SendMessageA(handle_, PBM_GETPOS, 0, 0)) : initialPosition_;
}

void TProgressBar::SetPosition(int position) {
  initialPosition_ = position;
  if (handle_) SendMessageA(handle_, PBM_SETPOS, position, 0);
}

void TProgressBar::SetRange(int min, int max) {
  Min = min;
  Max = max;
  if (handle_) SendMessageA(handle_, PBM_SETRANGE32, min, max);
}

void TProgressBar::StepIt() {
  if (handle_) {
    SendMessageA(handle_, PBM_SETSTEP, Step, 0);
    SendMessageA(handle_, PBM_STEPIT, 0, 0);
  }
}

bool TProgressBar::SetProperty(const std::string& name, const FormValue& v) {
  if (name == "Min") Min = v.AsInt();
  else if (name == "Max") Max = v.AsInt();
  else if (name == "Step") Step = v.AsInt();
  else if (name == "Position") initialPosition_ = v.AsInt();
  else return TControl::SetProperty(name, v);
  return true;
}

// --- radio group -----------------------------------------------------------------------------

class TRadioGroupButton : public TControl {
public:
  TRadioGroupButton(TRadioGroup* group, int index) : TControl(group), group_(group), index_(index) {}

protected:
  void CreateParams(TCreateParams& p) override {
    TControl::CreateParams(p);
    p.ClassName = "BUTTON";
    // Not an automatic button: the group decides the checks, so code and user agree.
    p.Style |= BS_RADIOBUTTON | (index_ == 0 ? WS_GROUP : 0);
  }
  void AfterCreate() override {
    SendMessageA(handle_, BM_SETCHECK, group_->itemIndex_ == index_ ? BST_CHECKED : BST_UNCHECKED, 0);
  }
  void CommandNotify(WORD code) override {
    if (code == BN_CLICKED && IsWindowEnabled(handle_)) group_->ButtonClicked(index_);
  }
  // The arrow keys move the choice within the group; a form is no dialog, so the dialog
  // manager's own arrow handling (WM_NEXTDLGCTL) would go unanswered.
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override {
    if (msg == WM_GETDLGCODE) return TControl::WndProc(msg, wp, lp) | DLGC_WANTARROWS;
    if (msg == WM_KEYDOWN && (wp == VK_UP || wp == VK_DOWN || wp == VK_LEFT || wp == VK_RIGHT)) {
      group_->MoveChoice(index_, wp == VK_DOWN || wp == VK_RIGHT ? 1 : -1);
      return 0;
    }
    return TControl::WndProc(msg, wp, lp);
  }

private:
  TRadioGroup* group_;
  int index_;
};

void TRadioGroup::CreateParams(TCreateParams& p) {
  TControl::CreateParams(p);
  p.ClassName = "BUTTON";
  p.Style |= BS_GROUPBOX | WS_CLIPCHILDREN;
  p.ExStyle |= WS_EX_CONTROLPARENT;
}

void TRadioGroup::AddItem(const std::string& text) {
  items_.push_back(text);
  auto* button = new TRadioGroupButton(this, static_cast<int>(buttons_.size()));
  button->SetCaption(text);
  button->SetParent(this);
  buttons_.push_back(button);
  if (handle_) {
    ArrangeButtons();
    button->CreateHandle();
    UpdateButtons();
  }
}

void TRadioGroup::AfterCreate() {
  ArrangeButtons();
  UpdateButtons();
}

// One row per item, the rows sharing the height below the caption.
void TRadioGroup::ArrangeButtons() {
  if (buttons_.empty()) return;
  const int top = 16, n = static_cast<int>(buttons_.size());
  int row = (Height() - top - 4) / n;
  if (row < 17) row = 17;
  for (int i = 0; i < n; ++i) buttons_[i]->SetBounds(8, top + i * row, Width() - 16, 17);
}

void TRadioGroup::UpdateButtons() {
  for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) {
    TControl* b = buttons_[i];
    // The checked button is the group's Tab stop; with none checked, the first.
    b->TabStop = itemIndex_ == i || (itemIndex_ < 0 && i == 0);
    if (!b->HandleAllocated()) continue;
    SendMessageA(b->Handle(), BM_SETCHECK, i == itemIndex_ ? BST_CHECKED : BST_UNCHECKED, 0);
    LONG style = GetWindowLongA(b->Handle(), GWL_STYLE);
    SetWindowLongA(b->Handle(), GWL_STYLE, b->TabStop ? style | WS_TABSTOP : style & ~WS_TABSTOP);
  }
}

void TRadioGroup::SetItemIndex(int index) {
  if (index < -1 || index >= ItemCount()) index = -1;
  itemIndex_ = index;
  UpdateButtons();
}

void TRadioGroup::MoveChoice(int from, int step) {
  const int n = ItemCount();
  if (n == 0) return;
  const int to = ((from + step) % n + n) % n;  // wrapping, as in a dialog
  buttons_[to]->SetFocus();
  ButtonClicked(to);
}

void TRadioGroup::ButtonClicked(int index) {
  if (index == itemIndex_) return;
  SetItemIndex(index);
  Click();
}

LRESULT TRadioGroup::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_ERASEBKGND) {
    RECT r;
    GetClientRect(handle_, &r);
    FillRect(reinterpret_cast<HDC>(wp), &r, GetSysColorBrush(COLOR_BTNFACE));
    return 1;
  }
  if (msg == WM_SIZE) {
    LRESULT result = TControl::WndProc(msg, wp, lp);
    ArrangeButtons();
    return result;
  }
  return TControl::WndProc(msg, wp, lp);
}

bool TRadioGroup::SetProperty(const std::string& name, const FormValue& v) {
  if (name == "Items") {
    for (const std::string& item : v.AsList()) AddItem(item);
  } else if (name == "ItemIndex") itemIndex_ = v.AsInt();
  else if (name == "Columns") {
    if (v.AsInt() != 1) v.RaiseInvalid();  // one column is all this group lays out
  } else return TControl::SetProperty(name, v);
  return true;
}

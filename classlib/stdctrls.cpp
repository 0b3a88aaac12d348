/*
 * Puts classes over the system's button, static, edit, list box and combo box windows. SetProperty
 * stores values in fields; CreateParams then turns some into window styles, and AfterCreate sends
 * others as messages once the handle exists. User actions come back as notification codes through
 * CommandNotify, which calls Click, DblClick, Change or Select. Setters that change state from
 * code consult ChangeFiresEvent on whether to raise an event. List and combo rows live in the
 * window itself, and TControlItems reaches them with messages taken from a table.
 */
#include "stdctrls.h"
#include "eventrules.h"
#include "rtlconsts.h"

namespace {
// The order must match the fields of TItemMessages: add, insert, remove, reset, count, getText,
// getTextLen. A swapped pair would compile and send the wrong message.
const TItemMessages kListBoxMessages = {LB_ADDSTRING, LB_INSERTSTRING, LB_DELETESTRING,
                                        LB_RESETCONTENT, LB_GETCOUNT, LB_GETTEXT, LB_GETTEXTLEN};
const TItemMessages kComboBoxMessages = {CB_ADDSTRING, CB_INSERTSTRING, CB_DELETESTRING,
                                         CB_RESETCONTENT, CB_GETCOUNT, CB_GETLBTEXT,
                                         CB_GETLBTEXTLEN};
}  // namespace

// --- items -----------------------------------------------------------------------------------

int TControlItems::Count() const {
  return static_cast<int>(SendMessageA(Wnd(), m_.count, 0, 0));
}

// A negative length is the control's error answer for a row that does not exist. The buffer gets
// one byte more for the null the control writes, and the last resize drops it: "abc" has length 3,
// is read into 4 bytes and returned as 3.
std::string TControlItems::Get(int index) const {
  LRESULT len = SendMessageA(Wnd(), m_.getTextLen, index, 0);
  if (len < 0 || index < 0) throw Exception(Format(RtlText::ListIndexError, index));
  std::string s(len + 1, '\0');
  len = SendMessageA(Wnd(), m_.getText, index, reinterpret_cast<LPARAM>(s.data()));
  s.resize(len < 0 ? 0 : len);
  return s;
}

int TControlItems::Add(const std::string& s) {
  return static_cast<int>(SendMessageA(Wnd(), m_.add, 0, reinterpret_cast<LPARAM>(s.c_str())));
}

// Unlike Add, the insert messages put the string exactly at index even in a sorting box, and -1
// appends it.
void TControlItems::Insert(int index, const std::string& s) {
  SendMessageA(Wnd(), m_.insert, index, reinterpret_cast<LPARAM>(s.c_str()));
}

void TControlItems::Delete(int index) {
  if (index < 0 || index >= Count()) throw Exception(Format(RtlText::ListIndexError, index));
  SendMessageA(Wnd(), m_.remove, index, 0);
}

void TControlItems::Clear() {
  SendMessageA(Wnd(), m_.reset, 0, 0);
  // The system's list box keeps its horizontal position over a reset: a list filled anew
  // would show its rows cut at the left.
  if (m_.reset == LB_RESETCONTENT) SendMessageA(Wnd(), WM_HSCROLL, MAKEWPARAM(SB_LEFT, 0), 0);
}

int TControlItems::IndexOf(const std::string& s) const {
  int n = Count();
  for (int i = 0; i < n; ++i)
    if (CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, Get(i).c_str(), -1, s.c_str(), -1) ==
        CSTR_EQUAL)
      return i;
  return -1;
}

// The target is the row's place after the removal: in A, B, C, moving 0 to 2 leaves B, C and then
// puts A last. The text has to be fetched before Delete drops it.
void TControlItems::Move(int from, int to) {
  if (from == to) return;
  std::string s = Get(from);
  Delete(from);
  Insert(to, s);
}

void TControlItems::Assign(const std::vector<std::string>& items) {
  Clear();
  for (const auto& s : items) Add(s);
}

std::vector<std::string> TControlItems::ToVector() const {
  std::vector<std::string> out;
  int n = Count();
  for (int i = 0; i < n; ++i) out.push_back(Get(i));
  return out;
}

// --- button ----------------------------------------------------------------------------------

void TButton::CreateParams(TCreateParams& p) {
  TControl::CreateParams(p);
  p.ClassName = "BUTTON";
  p.Style |= Default ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON;
}

void TButton::CommandNotify(WORD code) {
  // A disabled button never answers, whatever sent its click.
  if (code == BN_CLICKED && IsWindowEnabled(handle_)) Click();
}

// The result is set before the handler runs, so an OnClick can still overrule it. mrNone leaves
// the form's result alone.
void TButton::Click() {
  if (ModalResult != mrNone) SetModalResult(ModalResult);
  TControl::Click();
}

// ModalResult may be written as a number or a name; a name stands for its place in the list, so
// mrCancel gives 2.
bool TButton::SetProperty(const std::string& name, const FormValue& v) {
  if (name == "Default") Default = v.AsBool();
  else if (name == "Cancel") Cancel = v.AsBool();
  else if (name == "ModalResult")
    ModalResult = v.kind == FormValue::Number
                      ? v.AsInt()
                      : v.AsEnum({"mrNone", "mrOk", "mrCancel", "mrAbort", "mrRetry", "mrIgnore", "mrYes",
                                  "mrNo", "mrAll", "mrNoToAll", "mrYesToAll"});
  else return TControl::SetProperty(name, v);
  return true;
}

// --- check box -------------------------------------------------------------------------------

void TCheckBox::CreateParams(TCreateParams& p) {
  TControl::CreateParams(p);
  p.ClassName = "BUTTON";
  // Not the automatic style: the system leaves the mark alone on a click and CommandNotify flips
  // it, which keeps checked_ and the window in step.
  p.Style |= BS_CHECKBOX;
}

void TCheckBox::AfterCreate() { SendMessageA(handle_, BM_SETCHECK, checked_ ? BST_CHECKED : BST_UNCHECKED, 0); }

// The state is stored and shown before Click, so a handler that reads Checked sees the new value,
// and one that sets the same value again stops at the first line.
void TCheckBox::SetChecked(bool on) {
  if (on == checked_) return;
  checked_ = on;
  if (handle_) SendMessageA(handle_, BM_SETCHECK, on ? BST_CHECKED : BST_UNCHECKED, 0);
  if (ChangeFiresEvent(TCodeChange::CheckBoxChecked)) Click();
}

void TCheckBox::CommandNotify(WORD code) {
  if (code != BN_CLICKED || !IsWindowEnabled(handle_)) return;
  checked_ = !checked_;
  SendMessageA(handle_, BM_SETCHECK, checked_ ? BST_CHECKED : BST_UNCHECKED, 0);
  Click();
}

bool TCheckBox::SetProperty(const std::string& name, const FormValue& v) {
  if (name == "Checked") checked_ = v.AsBool();
  else return TControl::SetProperty(name, v);
  return true;
}

// --- label -----------------------------------------------------------------------------------

void TLabel::CreateParams(TCreateParams& p) {
  TControl::CreateParams(p);
  p.ClassName = "STATIC";
  // Without SS_NOTIFY a static window sends no click codes and CommandNotify would get none.
  // WordWrap matters for left alignment alone, as the other two styles wrap by themselves.
  p.Style |= SS_NOTIFY | (alignment_ == 1   ? SS_RIGHT
                          : alignment_ == 2 ? SS_CENTER
                          : WordWrap        ? SS_LEFT
                                            : SS_LEFTNOWORDWRAP);
  if (!ShowAccelChar) p.Style |= SS_NOPREFIX;
}

void TLabel::CommandNotify(WORD code) {
  if (code == STN_CLICKED) Click();
  else if (code == STN_DBLCLK) DblClick();
}

TLabel::~TLabel() {
  if (font_) DeleteObject(font_);
}

// Creates the font at first need and keeps it until the destructor deletes it, so the font
// properties have to be set before the first call. The negative height asks for character height
// without internal leading: 13 is passed as -13.
HFONT TLabel::OwnFont() const {
  if (!ownFont_) return nullptr;
  if (!font_)
    font_ = CreateFontA(-fontHeight_, 0, 0, 0, fontBold_ ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                        fontName_.c_str());
  return font_;
}

HBRUSH TLabel::ColorNotify(HDC dc) {
  SetBkMode(dc, TRANSPARENT);
  return ColorBrush();
}

bool TLabel::SetProperty(const std::string& name, const FormValue& v) {
  if (name == "Alignment") alignment_ = v.AsEnum({"taLeftJustify", "taRightJustify", "taCenter"});
  else if (name == "WordWrap") WordWrap = v.AsBool();
  else if (name == "ShowAccelChar") ShowAccelChar = v.AsBool();
  else if (name == "FontName") ownFont_ = true, fontName_ = v.AsText();
  else if (name == "FontHeight") ownFont_ = true, fontHeight_ = v.AsInt();
  else if (name == "FontBold") ownFont_ = true, fontBold_ = v.AsBool();
  else if (name == "AutoSize" || name == "Transparent") {}
  else return TControl::SetProperty(name, v);
  return true;
}

// --- group box -------------------------------------------------------------------------------

void TGroupBox::CreateParams(TCreateParams& p) {
  TControl::CreateParams(p);
  p.ClassName = "BUTTON";
  p.Style |= BS_GROUPBOX | WS_CLIPCHILDREN;
  p.ExStyle |= WS_EX_CONTROLPARENT;
}

LRESULT TGroupBox::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_ERASEBKGND) {
    // The system's group box leaves its inside to the parent, which clips its children.
    RECT r;
    GetClientRect(handle_, &r);
    FillRect(reinterpret_cast<HDC>(wp), &r, ColorBrush());
    return 1;
  }
  return TControl::WndProc(msg, wp, lp);
}

HBRUSH TGroupBox::ColorNotify(HDC dc) {
  SetBkColor(dc, ColorToRGB(Color()));
  return ColorBrush();
}

// --- edit ------------------------------------------------------------------------------------

void TEdit::CreateParams(TCreateParams& p) {
  TControl::CreateParams(p);
  p.ClassName = "EDIT";
  p.Style |= ES_AUTOHSCROLL;
  if (readOnly_) p.Style |= ES_READONLY;
  p.ExStyle |= WS_EX_CLIENTEDGE;
}

void TEdit::SetReadOnly(bool on) {
  readOnly_ = on;
  if (handle_) SendMessageA(handle_, EM_SETREADONLY, on, 0);
}

HBRUSH TEdit::ColorNotify(HDC dc) {
  if (!HasOwnColor()) return nullptr;
  SetBkColor(dc, ColorToRGB(Color()));
  return ColorBrush();
}

void TEdit::AfterCreate() {
  if (maxLength_ > 0) SendMessageA(handle_, EM_LIMITTEXT, maxLength_, 0);
}

void TEdit::SetMaxLength(int n) {
  maxLength_ = n;
  if (handle_) SendMessageA(handle_, EM_LIMITTEXT, n, 0);
}

void TEdit::SelectAll() {
  if (handle_) SendMessageA(handle_, EM_SETSEL, 0, -1);
}

// Setting the window's text makes the edit send EN_CHANGE while SetCaption is still running.
// settingText_ mutes that one, and Change is then called at most once, as the event rule says;
// without the flag a change by code could fire OnChange twice. Equal text returns early and fires
// nothing.
void TEdit::SetText(const std::string& text) {
  if (text == Caption()) return;
  settingText_ = true;
  TControl::SetCaption(text);
  settingText_ = false;
  if (ChangeFiresEvent(TCodeChange::EditText)) Change();
}

void TEdit::Change() {
  if (OnChange) OnChange(this);
}

void TEdit::CommandNotify(WORD code) {
  if (code == EN_CHANGE && !settingText_) Change();
}

bool TEdit::SetProperty(const std::string& name, const FormValue& v) {
  if (name == "MaxLength") maxLength_ = v.AsInt();
  else if (name == "ReadOnly") readOnly_ = v.AsBool();
  else if (name == "OnChange") OnChange = v.AsEvent<TNotifyEvent>();
  else return TControl::SetProperty(name, v);
  return true;
}

// --- list box --------------------------------------------------------------------------------

TListBox::TListBox(TComponent* owner) : TControl(owner), Items(this, kListBoxMessages) {
  TabStop = true;
}

void TListBox::CreateParams(TCreateParams& p) {
  TControl::CreateParams(p);
  p.ClassName = "LISTBOX";
  p.Style |= LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_HSCROLL;
  if (MultiSelect) p.Style |= ExtendedSelect ? LBS_EXTENDEDSEL : LBS_MULTIPLESEL;
  if (Sorted) p.Style |= LBS_SORT;
  p.ExStyle |= WS_EX_CLIENTEDGE;
}

void TListBox::AfterCreate() {
  // Rows live in the window, so those given earlier wait in initialItems_ until it exists.
  for (const auto& s : initialItems_) Items.Add(s);
  if (scrollWidth_) SendMessageA(handle_, LB_SETHORIZONTALEXTENT, scrollWidth_, 0);
}

void TListBox::CommandNotify(WORD code) {
  if (code == LBN_SELCHANGE) Click();
  else if (code == LBN_DBLCLK) DblClick();
}

// With multiple selection this is the row with the focus, whether or not it is selected. The count
// is tested first so that an empty box answers -1, as a single-select box without a selection
// does.
int TListBox::ItemIndex() const {
  if (MultiSelect) {
    if (Items.Count() == 0) return -1;
    return static_cast<int>(SendMessageA(handle_, LB_GETCARETINDEX, 0, 0));
  }
  return static_cast<int>(SendMessageA(handle_, LB_GETCURSEL, 0, 0));
}

void TListBox::SetItemIndex(int index) {
  // Nothing here calls Click, so the build stops if the rule for this change is ever switched to
  // fire.
  static_assert(!ChangeFiresEvent(TCodeChange::ListBoxItemIndex));
  if (MultiSelect) SendMessageA(handle_, LB_SETCARETINDEX, index, FALSE);
  else SendMessageA(handle_, LB_SETCURSEL, index, 0);
}

bool TListBox::Selected(int index) const {
  LRESULT r = SendMessageA(handle_, LB_GETSEL, index, 0);
  if (r < 0) throw Exception(Format(RtlText::ListIndexError, index));
  return r > 0;
}

void TListBox::SetSelected(int index, bool on) {
  static_assert(!ChangeFiresEvent(TCodeChange::ListBoxSelected));
  if (MultiSelect) {
    // LB_SETSEL takes the row in lParam, and -1 there means every row.
    if (SendMessageA(handle_, LB_SETSEL, on, index) < 0)
      throw Exception(Format(RtlText::ListIndexError, index));
  } else {
    SendMessageA(handle_, LB_SETCURSEL, on ? index : -1, 0);
  }
}

int TListBox::SelCount() const {
  if (!MultiSelect) return ItemIndex() >= 0 ? 1 : 0;
  return static_cast<int>(SendMessageA(handle_, LB_GETSELCOUNT, 0, 0));
}

int TListBox::TopIndex() const { return static_cast<int>(SendMessageA(handle_, LB_GETTOPINDEX, 0, 0)); }

void TListBox::SetTopIndex(int index) { SendMessageA(handle_, LB_SETTOPINDEX, index, 0); }

// Before the window exists the strings are stored, already passed through shown, and AfterCreate
// adds them. Afterwards the rows in the window are replaced and initialItems_ stays as it was.
void TListBox::SetItems(const TStringList& items, std::string (*shown)(const std::string&)) {
  if (!handle_) {
    initialItems_.clear();
    for (const std::string& s : items.Items()) initialItems_.push_back(shown ? shown(s) : s);
    return;
  }
  // Row by row, the box would update its scroll bar at every string, even while its form is
  // still hidden; and every message through this control's own window procedure costs a
  // look-up of the control, which under Wine is a round trip to its server. So the strings go
  // straight to the system's procedure, with drawing held. Where the default handling of
  // WM_SETREDRAW keeps redraw in the visible style, switching it back on would show a hidden
  // box: its style is put back.
  const LONG style = GetWindowLongA(handle_, GWL_STYLE);
  DefaultHandler(WM_SETREDRAW, FALSE, 0);
  Items.Clear();
  // One byte more per string for its null: "ab" and "cde" make 3 + 4 = 7.
  size_t bytes = 0;
  for (const std::string& s : items.Items()) bytes += s.size() + 1;  // an upper bound when shown shortens
  DefaultHandler(LB_INITSTORAGE, items.Count(), static_cast<LPARAM>(bytes));
  for (const std::string& s : items.Items()) {
    // The temporary string that shown returns lives to the end of this statement, so its c_str()
    // holds through the call.
    LRESULT r = DefaultHandler(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown ? shown(s).c_str() : s.c_str()));
    // When the box runs out of memory the rows added so far stay; leaving by break rather than
    // return makes sure that drawing comes back on below.
    if (r == LB_ERR || r == LB_ERRSPACE) break;
  }
  DefaultHandler(WM_SETREDRAW, TRUE, 0);
  if (!(style & WS_VISIBLE) && (GetWindowLongA(handle_, GWL_STYLE) & WS_VISIBLE))
    SetWindowLongA(handle_, GWL_STYLE, GetWindowLongA(handle_, GWL_STYLE) & ~WS_VISIBLE);
  InvalidateRect(handle_, nullptr, TRUE);
}

void TListBox::SetScrollWidth(int pixels) {
  scrollWidth_ = pixels;
  if (handle_) SendMessageA(handle_, LB_SETHORIZONTALEXTENT, pixels, 0);
}

bool TListBox::SetProperty(const std::string& name, const FormValue& v) {
  if (name == "MultiSelect") MultiSelect = v.AsBool();
  else if (name == "ExtendedSelect") ExtendedSelect = v.AsBool();
  else if (name == "Sorted") Sorted = v.AsBool();
  else if (name == "Items") initialItems_ = v.AsList();
  else if (name == "ScrollWidth") scrollWidth_ = v.AsInt();
  else if (name == "IntegralHeight" || name == "ItemHeight") {}
  else return TControl::SetProperty(name, v);
  return true;
}

// --- combo box -------------------------------------------------------------------------------

TComboBox::TComboBox(TComponent* owner) : TControl(owner), Items(this, kComboBoxMessages) {
  TabStop = true;
}

void TComboBox::CreateParams(TCreateParams& p) {
  TControl::CreateParams(p);
  p.ClassName = "COMBOBOX";
  p.Style |= CBS_DROPDOWNLIST | WS_VSCROLL;
}

void TComboBox::SetBounds(int left, int top, int width, int height) {
  // The window of a combo box includes its drop-down list.
  TControl::SetBounds(left, top, width, height);
  // 16 pixels are allowed per row: with height 21 and DropDownCount 8 the window becomes 21 + 128
  // = 149 high. This move comes last, so its height is the one that stays.
  if (handle_) MoveWindow(handle_, left, top, width, height + DropDownCount * 16, TRUE);
}

void TComboBox::AfterCreate() {
  MoveWindow(handle_, Left(), Top(), Width(), Height() + DropDownCount * 16, FALSE);
  for (const auto& s : initialItems_) Items.Add(s);
  // A row can be selected once the items are in. Both values wait in fields until here, so the
  // order in which the properties were set does not matter.
  if (initialIndex_ >= 0) SendMessageA(handle_, CB_SETCURSEL, initialIndex_, 0);
}

int TComboBox::ItemIndex() const { return static_cast<int>(SendMessageA(handle_, CB_GETCURSEL, 0, 0)); }

void TComboBox::SetItemIndex(int index) {
  static_assert(!ChangeFiresEvent(TCodeChange::ComboBoxItemIndex));
  SendMessageA(handle_, CB_SETCURSEL, index, 0);
}

// A drop-down list has no editable text, so the text is the chosen row's; without a choice it is
// empty.
std::string TComboBox::Text() const {
  int i = ItemIndex();
  return i < 0 ? std::string() : Items.Get(i);
}

// CB_SETCURSEL does not send CBN_SELCHANGE, so SetItemIndex does not come through here.
void TComboBox::CommandNotify(WORD code) {
  if (code == CBN_SELCHANGE) Select();
}

void TComboBox::Select() {
  Click();
  if (OnChange) OnChange(this);
}

bool TComboBox::SetProperty(const std::string& name, const FormValue& v) {
  if (name == "Items") initialItems_ = v.AsList();
  else if (name == "ItemIndex") initialIndex_ = v.AsInt();
  else if (name == "DropDownCount") DropDownCount = v.AsInt();
  else if (name == "OnChange") OnChange = v.AsEvent<TNotifyEvent>();
  else if (name == "Style" || name == "ItemHeight") {}
  else return TControl::SetProperty(name, v);
  return true;
}

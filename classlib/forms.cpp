#include "forms.h"
#include <commctrl.h>
#include <algorithm>
#include <cctype>
#include "dialogs.h"
#include "extctrls.h"
#include "memmgr.h"
#include "menus.h"
#include "msgbox.h"
#include "stdctrls.h"
#include "uiconsts.h"

namespace {
TApplication g_application;
TScreen g_screen;

ModalFormScript& CurrentModalScript() {
  static ModalFormScript script;
  return script;
}

HelpViewer& CurrentHelpViewer() {
  static HelpViewer viewer;
  return viewer;
}

// Every control of the tree under parent, each before its children, siblings in their order:
// the order the controls' windows were made in, which is the order the dialog manager walks.
void AddInTabOrder(const TControl* parent, std::vector<TControl*>& order) {
  for (TControl* c : parent->Controls()) {
    order.push_back(c);
    AddInTabOrder(c, order);
  }
}

bool CanTakeFocus(const TControl* c) { return c->HandleAllocated() && c->CanFocus(); }

UINT DialogCode(HWND wnd, const MSG* msg = nullptr) {
  return static_cast<UINT>(
      SendMessageA(wnd, WM_GETDLGCODE, msg ? msg->wParam : 0, reinterpret_cast<LPARAM>(msg)));
}

// The character after the caption's single "&" ("&&" is a literal one); 0 when there is none.
char MnemonicOf(const std::string& caption) {
  for (size_t i = 0; i + 1 < caption.size(); ++i)
    if (caption[i] == '&') {
      if (caption[i + 1] != '&') return caption[i + 1];
      ++i;
    }
  return 0;
}

bool SameLetter(char a, char b) {
  char x[2] = {a, 0}, y[2] = {b, 0};
  CharUpperA(x);
  CharUpperA(y);
  return x[0] == y[0];
}

// The form whose window is wnd or holds it.
TForm* FormOf(HWND wnd) {
  TControl* c = TControl::ControlAt(wnd);
  if (!c) return nullptr;
  if (auto* form = dynamic_cast<TForm*>(c)) return form;
  return c->ParentForm();
}

// After a message box, shown or answered by the scripted user, the focus returns to the
// owner's control; a control disabled meanwhile hands it on in Tab order.
void RestoreFocusAfterBox(HWND owner) {
  TForm* form = FormOf(owner);
  if (form && form->Handle() && GetActiveWindow() == form->Handle()) form->RestoreFocus();
}
const bool boxFocusRestorerSet = (SetMessageBoxFocusRestorer(RestoreFocusAfterBox), true);

BOOL CALLBACK DisableWindow(HWND wnd, LPARAM lp) {
  auto* list = reinterpret_cast<std::pair<HWND, std::vector<HWND>*>*>(lp);
  if (wnd != list->first && IsWindowVisible(wnd) && IsWindowEnabled(wnd)) {
    EnableWindow(wnd, FALSE);
    list->second->push_back(wnd);
  }
  return TRUE;
}
}  // namespace

TApplication* Application = &g_application;
TScreen* Screen = &g_screen;

ModalFormScript SetModalFormScript(ModalFormScript script) {
  ModalFormScript old = std::move(CurrentModalScript());
  CurrentModalScript() = std::move(script);
  return old;
}

HelpViewer SetHelpViewer(HelpViewer viewer) {
  HelpViewer old = std::move(CurrentHelpViewer());
  CurrentHelpViewer() = std::move(viewer);
  return old;
}

void HandleCurrentException() {
  try {
    try {
      throw;
    } catch (const std::exception& e) {
      Application->HandleException(e);
    } catch (...) {
      Application->HandleException(Exception(UiText::UnknownException));
    }
  } catch (...) {
    // The error display itself failed: nothing more can be shown.
  }
}

// --- form ------------------------------------------------------------------------------------

TForm::TForm(TComponent* owner, const std::string& descriptionResource, TFormHandlers handlers)
    : TForm(owner, TFormDescription{descriptionResource, LoadFormResource(descriptionResource)}, handlers) {}

TForm::TForm(TComponent* owner, const TFormDescription& description, TFormHandlers handlers) : TControl(owner) {
  if (Application->creatingMainForm_ && owner == Application) {
    Application->MainForm = this;
    Application->creatingMainForm_ = false;
  }
  visible_ = false;
  TabStop = false;
  LoadDescription(description.Name, description.Text, handlers);
}

TForm::~TForm() {
  DestroyForm();
  if (font_) DeleteObject(font_);
  if (Application->MainForm == this) Application->MainForm = nullptr;
}

void TForm::DestroyForm() {
  if (destroyed_) return;
  destroyed_ = true;
  try {
    if (OnDestroy) OnDestroy(this);
  } catch (...) {
    HandleCurrentException();
  }
  // The application would otherwise call into this form once it is freed.
  if (Application->OnHint.Target() == this) Application->OnHint = nullptr;
  handlersLive_ = false;
  if (handle_) DestroyWindow(handle_);
}

// --- loading the description -----------------------------------------------------------------

bool TForm::TNameLess::operator()(const std::string& a, const std::string& b) const {
  return _stricmp(a.c_str(), b.c_str()) < 0;
}

// What loading needs beyond the form's own state: the handlers by name, and every component
// made with its node, for the references resolved once all exist.
struct TForm::TLoading {
  THandlerIndex handlers;
  std::vector<std::pair<TComponent*, const FormNode*>> made;
};

void TForm::LoadDescription(const std::string& name, const std::string& text, TFormHandlers handlers) {
  auto root = ParseFormDescription(text, name);
  Name = root->name;
  className_ = root->className;
  TLoading loading;
  for (const TFormHandler& h : handlers) loading.handlers.emplace(h.Name, &h);
  SetProperties(this, *root, loading.handlers);
  loading.made.push_back({this, root.get()});
  for (const auto& child : root->children) LoadNode(*child, this, this, loading);
  for (auto [component, node] : loading.made) {
    try {
      component->ResolveReferences(this);
    } catch (const EFormValueError& e) {
      RaiseFault(node->LineOf(e.Property), node->name + (e.Property.empty() ? "" : "." + e.Property), e.Message);
    }
  }
  font_ = CreateFontOf(Font);
  CreateHandle();
  if (ShowHint) AddHintTools();
}

void TForm::LoadNode(const FormNode& node, TControl* parentControl, TComponent* parentComponent, TLoading& loading) {
  TComponent* c = CreateComponentOfClass(node.className, this);
  if (!c) RaiseFault(node.line, node.name, Format(UiText::FaultUnknownClass, node.className.c_str()));
  c->Name = node.name;
  if (!names_.emplace(node.name, TNamed{c, node.className, node.line}).second)
    RaiseFault(node.line, node.name, UiText::FaultDuplicateName);
  loading.made.push_back({c, &node});
  auto* control = dynamic_cast<TControl*>(c);
  if (control) control->SetParent(parentControl);
  if (auto* item = dynamic_cast<TMenuItem*>(c))
    if (auto* menu = dynamic_cast<TPopupMenu*>(parentComponent)) menu->Items.push_back(item);
  SetProperties(c, node, loading.handlers);
  for (const auto& child : node.children) LoadNode(*child, control ? control : parentControl, c, loading);
}

namespace {
// Events are the properties named On...; their value names a handler of the form's table.
bool IsEventName(const std::string& name) {
  return name.size() > 2 && name[0] == 'O' && name[1] == 'n' && std::isupper(static_cast<unsigned char>(name[2]));
}
}  // namespace

void TForm::SetProperties(TComponent* component, const FormNode& node, const THandlerIndex& handlers) {
  for (const FormProperty& p : node.properties) {
    try {
      bool known;
      if (IsEventName(p.name) && p.value.kind == FormValue::Word) {
        auto h = handlers.find(p.value.text);
        if (h == handlers.end()) throw EFormValueError(Format(UiText::FaultHandlerMissing, p.value.text.c_str()));
        FormValue handler = p.value;
        handler.kind = FormValue::Handler;
        handler.event = EventOf(*h->second);
        known = component->SetProperty(p.name, handler);
      } else {
        known = component->SetProperty(p.name, p.value);
      }
      if (!known) throw EFormValueError(UiText::FaultUnknownProperty);
    } catch (const EFormValueError& e) {
      RaiseFault(p.line, node.name + "." + p.name, e.Message);
    }
  }
}

// The table's handlers run only between Loaded and DestroyForm: before, the derived form is
// not made yet; after, it is gone or going.
TFormEvent TForm::EventOf(const TFormHandler& h) {
  if (h.Notify)
    return TNotifyEvent([this, m = h.Notify](TObject* sender) {
      if (handlersLive_) (this->*m)(sender);
    });
  if (h.Close)
    return TCloseEvent([this, m = h.Close](TObject* sender, TCloseAction& action) {
      if (handlersLive_) (this->*m)(sender, action);
    });
  return TAllowEvent([this, m = h.Allow](TObject* sender, bool& allow) {
    if (handlersLive_) (this->*m)(sender, allow);
  });
}

void TForm::RaiseFault(int line, const std::string& where, const std::string& fault) const {
  throw EFormDescError(FormDescFault(Name, line, where, fault));
}

TForm::TFieldBinding TForm::Field(const char* name) const {
  auto it = names_.find(name);
  if (it == names_.end()) throw EFormDescError(Format(UiText::FormFieldMissing, Name.c_str(), name));
  return TFieldBinding(this, name, it->second.component);
}

void TForm::RaiseFieldClass(const char* name) const {
  const TNamed& named = names_.find(name)->second;
  RaiseFault(named.line, name, Format(UiText::FaultFieldClass, named.className.c_str()));
}

TComponent* TForm::FindComponent(const std::string& name) const {
  auto it = names_.find(name);
  return it != names_.end() ? it->second.component : TControl::FindComponent(name);
}

void TForm::AddHintTools() {
  hintWindow_ = CreateWindowExA(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, handle_, nullptr,
                                GetModuleHandleA(nullptr), nullptr);
  if (!hintWindow_) return;
  for (TComponent* c : Components()) {
    auto* control = dynamic_cast<TControl*>(c);
    if (!control || !control->Handle()) continue;
    std::string tip = GetShortHint(control->Hint);
    if (tip.empty()) continue;
    TOOLINFOA ti{};
    ti.cbSize = TTTOOLINFOA_V2_SIZE;
    ti.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    ti.hwnd = handle_;
    ti.uId = reinterpret_cast<UINT_PTR>(control->Handle());
    ti.lpszText = tip.data();
    SendMessageA(hintWindow_, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti));
  }
}

bool TForm::SetProperty(const std::string& name, const FormValue& v) {
  if (name == "ClientWidth") clientWidth_ = v.AsInt();
  else if (name == "ClientHeight") clientHeight_ = v.AsInt();
  else if (name == "BorderStyle")
    BorderStyle = static_cast<TFormBorderStyle>(
        v.AsEnum({"bsNone", "bsSingle", "bsSizeable", "bsDialog", "bsToolWindow", "bsSizeToolWin"}));
  else if (name == "BorderIcons") {
    const std::string& t = v.AsText();
    BorderIconSystemMenu = t.find("biSystemMenu") != std::string::npos;
    BorderIconMinimize = t.find("biMinimize") != std::string::npos;
    BorderIconMaximize = t.find("biMaximize") != std::string::npos;
  } else if (name == "Position") Position = static_cast<TPosition>(v.AsEnum({"poDesigned", "poScreenCenter"}));
  else if (name == "FontName") Font.Name = v.AsText();
  else if (name == "FontHeight") Font.Height = v.AsInt();
  else if (name == "FontBold") Font.Bold = v.AsBool();
  else if (name == "FontItalic") Font.Italic = v.AsBool();
  else if (name == "ActiveControl") firstFocusName_ = v.AsName();
  else if (name == "ShowHint") ShowHint = v.AsBool();
  else if (name == "HelpFile") HelpFile = v.AsText();
  else if (name == "Scaled") {}
  else if (name == "OnCreate") OnCreate = v.AsEvent<TNotifyEvent>();
  else if (name == "OnShow") OnShow = v.AsEvent<TNotifyEvent>();
  else if (name == "OnHide") OnHide = v.AsEvent<TNotifyEvent>();
  else if (name == "OnDestroy") OnDestroy = v.AsEvent<TNotifyEvent>();
  else if (name == "OnActivate") OnActivate = v.AsEvent<TNotifyEvent>();
  else if (name == "OnClose") OnClose = v.AsEvent<TCloseEvent>();
  else if (name == "OnCloseQuery") OnCloseQuery = v.AsEvent<TCloseQueryEvent>();
  else return TControl::SetProperty(name, v);
  return true;
}

void TForm::ResolveReferences(TComponent* root) {
  TControl::ResolveReferences(root);
  if (!firstFocusName_.empty()) firstFocus_ = ResolveReference<TControl>(root, "ActiveControl", firstFocusName_);
}

void TForm::CreateParams(TCreateParams& p) {
  RegisterControlClass(className_, CS_DBLCLKS, reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  p.ClassName = className_;
  p.ExStyle = WS_EX_CONTROLPARENT;
  switch (BorderStyle) {
    case bsNone: p.Style = WS_POPUP; break;
    case bsSingle: p.Style = WS_CAPTION | WS_BORDER; break;
    case bsDialog: p.Style = WS_CAPTION | WS_BORDER; p.ExStyle |= WS_EX_DLGMODALFRAME; break;
    case bsToolWindow: p.Style = WS_CAPTION | WS_BORDER; p.ExStyle |= WS_EX_TOOLWINDOW; break;
    case bsSizeToolWin: p.Style = WS_CAPTION | WS_THICKFRAME; p.ExStyle |= WS_EX_TOOLWINDOW; break;
    default: p.Style = WS_CAPTION | WS_THICKFRAME; break;
  }
  if (BorderStyle != bsNone && BorderIconSystemMenu) p.Style |= WS_SYSMENU;
  bool boxes = BorderStyle == bsSingle || BorderStyle == bsSizeable;
  if (boxes && BorderIconMinimize) p.Style |= WS_MINIMIZEBOX;
  if (boxes && BorderIconMaximize) p.Style |= WS_MAXIMIZEBOX;
  p.Style |= WS_CLIPCHILDREN;
}

void TForm::CreateWnd() {
  TCreateParams p;
  CreateParams(p);
  int w = Width(), h = Height();
  if (clientWidth_ >= 0 && clientHeight_ >= 0) {
    RECT r{0, 0, clientWidth_, clientHeight_};
    AdjustWindowRectEx(&r, p.Style, FALSE, p.ExStyle);
    w = r.right - r.left;
    h = r.bottom - r.top;
  }
  int x = Left(), y = Top();
  if (Position == poScreenCenter) {
    x = (GetSystemMetrics(SM_CXSCREEN) - w) / 2;
    y = (GetSystemMetrics(SM_CYSCREEN) - h) / 2;
  }
  HWND owner = nullptr;
  if (Application->MainForm && Application->MainForm != this) owner = Application->MainForm->Handle();
  HWND wnd = CreateWindowExA(p.ExStyle, p.ClassName.c_str(), caption_.c_str(), p.Style, x, y, w, h,
                             owner, nullptr, GetModuleHandleA(nullptr), this);
  if (!wnd) throw Exception(Format(UiText::WindowCreateFailed, Name.c_str()));
  TControl::SetBounds(x, y, w, h);
}

void TForm::SetBounds(int left, int top, int width, int height) {
  TControl::SetBounds(left, top, width, height);
}

void TForm::SetClientSize(int width, int height) {
  RECT r{0, 0, width, height};
  AdjustWindowRectEx(&r, GetWindowLongA(handle_, GWL_STYLE), FALSE, GetWindowLongA(handle_, GWL_EXSTYLE));
  SetBounds(Left(), Top(), r.right - r.left, r.bottom - r.top);
}

void TForm::Loaded() {
  handlersLive_ = true;
  try {
    if (OnCreate) OnCreate(this);
  } catch (...) {
    HandleCurrentException();
  }
  if (visible_) {
    visible_ = false;
    SetVisible(true);
  }
}

void TForm::DoShow() {
  try {
    if (OnShow) OnShow(this);
  } catch (...) {
    HandleCurrentException();
  }
}

void TForm::SetVisible(bool on) {
  if (!handle_) {
    visible_ = on;
    return;
  }
  if (on == visible_ && on == (IsWindowVisible(handle_) != FALSE)) return;
  visible_ = on;
  if (on) {
    DoShow();
    ShowWindow(handle_, SW_SHOWNORMAL);
    SetForegroundWindow(handle_);
    UpdateWindow(handle_);
  } else {
    if (OnHide) OnHide(this);
    ShowWindow(handle_, SW_HIDE);
  }
}

void TForm::BringToFront() {
  if (handle_) SetWindowPos(handle_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

bool TForm::Active() const { return handle_ && GetActiveWindow() == handle_; }

bool TForm::CloseQuery() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  return canClose;
}

void TForm::Close() {
  if (modal_) {
    ModalResult = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  if (OnClose) OnClose(this, action);
  if (action == caNone) return;
  if (Application->MainForm == this) Application->Terminate();
  else if (action == caMinimize) ShowWindow(handle_, SW_MINIMIZE);
  else Hide();
}

void TForm::CloseModal() {
  TCloseAction action = caNone;
  if (CloseQuery()) {
    action = caHide;
    if (OnClose) OnClose(this, action);
  }
  if (action == caNone) ModalResult = mrNone;
}

TModalResult TForm::ShowModal() {
  if (visible_ && handle_ && IsWindowVisible(handle_)) throw Exception(UiText::CannotShowModal);
  std::vector<HWND> disabled;
  std::pair<HWND, std::vector<HWND>*> list{handle_, &disabled};
  EnumThreadWindows(GetCurrentThreadId(), DisableWindow, reinterpret_cast<LPARAM>(&list));
  modal_ = true;
  ModalResult = mrNone;
  bool leftOpen = false;
  auto finish = [&] {
    modal_ = false;
    for (HWND w : disabled) EnableWindow(w, TRUE);
    Hide();
  };
  try {
    Show();
    ModalFormScript script = CurrentModalScript();
    for (;;) {
      if (script) {
        // One action of the scripted user, then what it queued; a form the action leaves
        // open without a result is an error, one that refuses to close gets the next action.
        script(*this);
        MSG m;
        while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
          if (m.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(m.wParam));
            ModalResult = mrCancel;
            break;
          }
          Application->ProcessMessage(m);
        }
        if (ModalResult == mrNone) {
          leftOpen = true;
          break;
        }
      } else {
        Application->HandleMessage();
        if (Application->Terminated) ModalResult = mrCancel;
      }
      if (ModalResult != mrNone) {
        CloseModal();
        if (ModalResult != mrNone) break;
      }
    }
  } catch (...) {
    finish();
    throw;
  }
  finish();
  if (leftOpen) throw Exception(Format(UiText::ScriptLeftFormOpen, Name.c_str()));
  return ModalResult;
}

void TForm::FocusChanged(TControl* control) {
  TControl* old = activeControl_;
  if (old == control) return;
  activeControl_ = control;
  ShowDefaultButton(control);
  auto chain = [this](TControl* c) {
    std::vector<TControl*> v;
    for (; c && c != this; c = c->Parent()) v.push_back(c);
    return v;
  };
  auto contains = [](const std::vector<TControl*>& v, TControl* c) {
    return std::find(v.begin(), v.end(), c) != v.end();
  };
  std::vector<TControl*> oldChain = chain(old), newChain = chain(control);
  for (TControl* c : oldChain)
    if (!contains(newChain, c) && c->OnExit) c->OnExit(c);
  for (auto it = newChain.rbegin(); it != newChain.rend(); ++it)
    if (!contains(oldChain, *it) && (*it)->OnEnter) (*it)->OnEnter(*it);
}

void TForm::ControlDestroying(TControl* control) {
  if (activeControl_ == control) activeControl_ = nullptr;
}

TControl* TForm::FindNextControl(TControl* current, bool goForward, bool checkTabStop) const {
  std::vector<TControl*> order;
  AddInTabOrder(this, order);
  const int n = static_cast<int>(order.size());
  int start = -1;
  for (int i = 0; i < n && current; ++i)
    if (order[i] == current) start = i;
  for (int step = 1; step <= n; ++step) {
    int i = start < 0 ? (goForward ? step - 1 : n - step) : ((start + (goForward ? step : -step)) % n + n) % n;
    TControl* c = order[i];
    if (CanTakeFocus(c) && (!checkTabStop || c->TabStop)) return c;
  }
  return nullptr;
}

// The focus moves as the dialog manager moves it: an edit's text is selected on arrival.
void TForm::FocusControl(TControl* control) {
  if (DialogCode(control->Handle()) & DLGC_HASSETSEL) SendMessageA(control->Handle(), EM_SETSEL, 0, -1);
  control->SetFocus();
}

void TForm::SelectNext(TControl* current, bool goForward) {
  if (TControl* next = FindNextControl(current, goForward, true)) FocusControl(next);
}

void TForm::RestoreFocus() {
  // Before any control had the focus, the description's first one takes it.
  TControl* target = activeControl_ ? activeControl_ : firstFocus_;
  if (!target || !CanTakeFocus(target)) target = FindNextControl(target, true, true);
  if (!target) ::SetFocus(handle_);
  else if (GetFocus() != target->Handle()) target->SetFocus();
}

// As in a dialog, a focused push button is the one Enter presses and shows so; elsewhere the
// form's default button does.
void TForm::ShowDefaultButton(TControl* focused) {
  TButton* shown = dynamic_cast<TButton*>(focused);
  if (!shown) shown = DefaultButton();
  for (TComponent* c : Components()) {
    auto* b = dynamic_cast<TButton*>(c);
    if (!b || !b->HandleAllocated()) continue;
    bool isDefault = (DialogCode(b->Handle()) & DLGC_DEFPUSHBUTTON) != 0;
    if (isDefault != (b == shown)) SendMessageA(b->Handle(), BM_SETSTYLE, b == shown ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
  }
}

// Tab and Shift+Tab walk the controls in Tab order, tab rows included; Ctrl+Tab and
// Ctrl+Shift+Tab turn the pages of the tab row that has or holds the focus, as in a property
// sheet. The system's walk is not used: it skips a tab control that holds controls, or the
// controls it holds.
bool TForm::TabKey(const MSG& msg, TControl* current) {
  TShortCut sc = ShortCutOfKey(msg.wParam);
  if (sc & scAlt) return false;
  bool back = (sc & scShift) != 0;
  if (sc & scCtrl)
    for (TControl* x = current; x && x != this; x = x->Parent())
      if (auto* tabs = dynamic_cast<TTabControl*>(x)) {
        if (CanTakeFocus(tabs)) tabs->SelectNextPage(!back);
        return true;
      }
  if (DialogCode(msg.hwnd, &msg) & (DLGC_WANTTAB | DLGC_WANTMESSAGE)) return false;
  SelectNext(current, !back);
  return true;
}

// A mnemonic, as the dialog manager answers it: a label hands the focus to the control after
// it; a button whose mnemonic no other enabled control shares is clicked; when several share
// it, the focus moves to the next of them and nothing is clicked.
bool TForm::DialogChar(const MSG& msg, TControl* current) {
  char ch = static_cast<char>(msg.wParam);
  if (static_cast<unsigned char>(ch) < ' ') return false;
  if (msg.message == WM_CHAR && (DialogCode(msg.hwnd, &msg) & (DLGC_WANTCHARS | DLGC_WANTMESSAGE))) return false;
  std::vector<TControl*> order;
  AddInTabOrder(this, order);
  std::vector<int> holders;
  int from = -1;
  for (int i = 0; i < static_cast<int>(order.size()); ++i) {
    TControl* c = order[i];
    if (c == current) from = i;
    if (!CanTakeFocus(c) || !(DialogCode(c->Handle()) & (DLGC_BUTTON | DLGC_STATIC))) continue;
    char m = MnemonicOf(WindowText(c->Handle()));
    if (m && SameLetter(m, ch)) holders.push_back(i);
  }
  if (holders.empty()) return false;
  int pick = holders[0];
  for (int i : holders)
    if (i > from) {
      pick = i;
      break;
    }
  TControl* target = order[pick];
  UINT code = DialogCode(target->Handle());
  if (code & DLGC_STATIC) SelectNext(target, true);
  else if (holders.size() == 1) SendMessageA(target->Handle(), BM_CLICK, 0, 0);
  else FocusControl(target);
  return true;
}

TButton* TForm::DefaultButton() const {
  for (TComponent* c : Components())
    if (auto* b = dynamic_cast<TButton*>(c))
      if (b->Default && b->CanFocus()) return b;
  return nullptr;
}

TButton* TForm::CancelButton() const {
  for (TComponent* c : Components())
    if (auto* b = dynamic_cast<TButton*>(c))
      if (b->Cancel && b->CanFocus()) return b;
  return nullptr;
}

void TForm::ShowHelpFor(TControl* control) {
  RECT r{};
  GetWindowRect(control->Handle(), &r);
  POINT at{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  Application->HelpContextPopup(HelpFile.empty() ? Application->HelpFile : HelpFile, control->HelpContext, at);
}

LRESULT TForm::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CLOSE:
      Close();
      return 0;
    case WM_ACTIVATE:
      if (LOWORD(wp) != WA_INACTIVE) {
        if (!HIWORD(wp)) RestoreFocus();
        if (OnActivate) OnActivate(this);
        return 0;
      }
      break;
    case WM_SETCURSOR:
      if (Screen->Cursor() != crDefault) {
        ::SetCursor(Screen->CursorHandle());
        return TRUE;
      }
      break;
    case WM_LBUTTONUP:
      Click();
      return 0;
    case WM_MENUSELECT:
      if (TPopupMenu* menu = TPopupMenu::Tracking()) {
        UINT id = LOWORD(wp), flags = HIWORD(wp);
        if (!(flags & MF_POPUP) && id >= 1 && id <= menu->shown_.size())
          Application->SetHint(GetLongHint(menu->shown_[id - 1]->Hint));
      }
      break;
    case WM_HELP:
      return TRUE;  // F1 is answered by the message loop, by the focused control's context
    case WM_WINDOWPOSCHANGED: {
      // Left, Top, Width and Height are where the window is, also after the user moved it or
      // the system held its size; a minimised window keeps the bounds it had.
      const auto* pos = reinterpret_cast<const WINDOWPOS*>(lp);
      if (!IsIconic(handle_))
        BoundsChanged(pos->flags & SWP_NOMOVE ? Left() : pos->x, pos->flags & SWP_NOMOVE ? Top() : pos->y,
                      pos->flags & SWP_NOSIZE ? Width() : pos->cx, pos->flags & SWP_NOSIZE ? Height() : pos->cy);
      break;
    }
  }
  return TControl::WndProc(msg, wp, lp);
}

// --- application -----------------------------------------------------------------------------

void TApplication::Initialize() {
  INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_WIN95_CLASSES};
  InitCommonControlsEx(&icc);
}

void TApplication::SetHint(const std::string& hint) {
  if (hint == hint_) return;
  hint_ = hint;
  if (OnHint) OnHint(this);
}

void TApplication::Run() {
  if (MainForm && !MainForm->Visible()) MainForm->Show();
  while (!Terminated) HandleMessage();
}

void TApplication::HandleMessage() {
  MSG m;
  BOOL r = GetMessageA(&m, nullptr, 0, 0);
  if (r == 0) {
    Terminated = true;
    return;
  }
  if (r > 0) ProcessMessage(m);
  RaisePendingMemoryError();
}

// A damaged block found while memory was freed inside a message cannot be raised there; it is
// raised here, after the message, and shown like any other error.
void TApplication::RaisePendingMemoryError() {
  try {
    CheckMemoryError();
  } catch (...) {
    HandleCurrentException();
  }
}

void TApplication::ProcessMessages() {
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE)) {
    if (m.message == WM_QUIT) {
      Terminated = true;
      break;
    }
    ProcessMessage(m);
    RaisePendingMemoryError();
  }
}

bool TApplication::ProcessMessage(MSG& m) {
  bool handled = false;
  if (OnMessage) {
    try {
      OnMessage(m, handled);
    } catch (...) {
      HandleCurrentException();
      handled = true;
    }
  }
  if (handled) return true;
  try {
    if (PreTranslate(m)) return true;
  } catch (...) {
    HandleCurrentException();
    return true;
  }
  TranslateMessage(&m);
  DispatchMessageA(&m);
  return true;
}

bool TApplication::PreTranslate(MSG& m) {
  if (m.message == WM_MOUSEMOVE) {
    TControl* c = TControl::ControlAt(m.hwnd);
    if (c != hintControl_) {
      hintControl_ = c;
      std::string hint;
      for (TControl* x = c; x; x = x->Parent())
        if (!x->Hint.empty()) {
          hint = x->Hint;
          break;
        }
      SetHint(GetLongHint(hint));
    }
    return false;
  }
  if (m.message < WM_KEYFIRST || m.message > WM_KEYLAST) return false;
  TControl* c = TControl::ControlAt(m.hwnd);
  if (!c) return false;
  TForm* form = dynamic_cast<TForm*>(c) ? static_cast<TForm*>(c) : c->ParentForm();
  if (!form) return false;
  // Keys reach the form itself while no control has the focus (the focused one was disabled):
  // they act from the control that had it.
  TControl* current = c == form ? form->activeControl_ : c;
  if (m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN) {
    TShortCut sc = ShortCutOfKey(m.wParam);
    for (TControl* x = c; x; x = x->Parent())
      if (x->PopupMenu && x->PopupMenu->IsShortCut(sc)) return true;
    if (sc == VK_F1) {
      if (c->HelpContext != 0) form->ShowHelpFor(c);
      return true;
    }
    if (m.message == WM_KEYDOWN && (sc == VK_RETURN || sc == VK_ESCAPE)) {
      if (auto* combo = dynamic_cast<TComboBox*>(c))
        if (SendMessageA(combo->Handle(), CB_GETDROPPEDSTATE, 0, 0)) return false;
      TButton* b = nullptr;
      if (sc == VK_RETURN) {
        b = dynamic_cast<TButton*>(c);
        if (!b) b = form->DefaultButton();
      } else {
        b = form->CancelButton();
      }
      if (b && b->CanFocus()) {
        b->Click();
        return true;
      }
    }
    if (m.message == WM_KEYDOWN && m.wParam == VK_TAB && form->TabKey(m, current)) return true;
  }
  if ((m.message == WM_CHAR || m.message == WM_SYSCHAR) && form->DialogChar(m, current)) return true;
  return IsDialogMessageA(form->Handle(), &m) != FALSE;
}

void TApplication::Terminate() { PostQuitMessage(0); }

void TApplication::Finalize() {
  while (!Components().empty()) delete Components().back();
  MainForm = nullptr;
}

void TApplication::ShowException(const std::exception& e) { ::ShowException(e); }

std::string TApplication::Title() const { return GetApplicationTitle(); }

void TApplication::SetTitle(const std::string& title) { SetApplicationTitle(title); }

bool TApplication::HelpCommand(UINT command, ULONG_PTR data) {
  HWND owner = MainForm ? MainForm->Handle() : nullptr;
  if (CurrentHelpViewer()) return CurrentHelpViewer()(owner, HelpFile, command, data);
  return WinHelpA(owner, HelpFile.c_str(), command, data) != FALSE;
}

bool TApplication::HelpContextPopup(const std::string& file, int context, POINT at) {
  HWND owner = GetActiveWindow();
  ULONG_PTR pos = MAKELONG(static_cast<WORD>(at.x), static_cast<WORD>(at.y));
  if (CurrentHelpViewer()) {
    CurrentHelpViewer()(owner, file, HELP_SETPOPUP_POS, pos);
    return CurrentHelpViewer()(owner, file, HELP_CONTEXTPOPUP, context);
  }
  WinHelpA(owner, file.c_str(), HELP_SETPOPUP_POS, pos);
  return WinHelpA(owner, file.c_str(), HELP_CONTEXTPOPUP, context) != FALSE;
}

// --- screen ----------------------------------------------------------------------------------

HCURSOR TScreen::CursorHandle() const {
  switch (cursor_) {
    case crHourGlass: return LoadCursorA(nullptr, IDC_WAIT);
    default: return LoadCursorA(nullptr, IDC_ARROW);
  }
}

void TScreen::SetCursor(TCursor cursor) {
  if (cursor == cursor_) return;
  cursor_ = cursor;
  if (cursor_ != crDefault) {
    ::SetCursor(CursorHandle());
  } else {
    POINT p;
    GetCursorPos(&p);
    HWND w = WindowFromPoint(p);
    if (w) SendMessageA(w, WM_SETCURSOR, reinterpret_cast<WPARAM>(w), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
  }
}

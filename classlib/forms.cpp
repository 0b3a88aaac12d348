#include "forms.h"
#include <commctrl.h>
#include <algorithm>
#include <cctype>
#include "dialogs.h"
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
        if (!HIWORD(wp)) {
          HWND target = nullptr;
          if (activeControl_ && activeControl_->Handle() && activeControl_->CanFocus())
            target = activeControl_->Handle();
          else if (!activeControl_ && firstFocus_ && firstFocus_->Handle() && firstFocus_->CanFocus())
            target = firstFocus_->Handle();
          else
            target = GetNextDlgTabItem(handle_, nullptr, FALSE);
          if (target) ::SetFocus(target);
          else ::SetFocus(handle_);
        }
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
  }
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

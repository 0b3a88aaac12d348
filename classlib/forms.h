// Forms, the application object and the screen.
//
// A form class derives from TForm. Its stored description (an RCDATA resource, see formdesc.h)
// gives the form's controls and components, their properties, and the handler of each event by
// name ("OnClick = btnOKClick"). The class binds the description in two places of its own:
//
// - Fields: each field the code uses is declared with the description's component of its name,
//   typed by the field:
//       TButton* btnOK = Field("btnOK");
//   A name the description lacks, or a component of a class the field cannot hold, is an error
//   when the form is made ("Form fmFind has no control btnOK for its field").
// - Handlers: one table maps the handler names of the description to member functions, as a
//   message map binds messages in one visible place:
//       const TFormHandler TfmFind::Handlers[] = {
//           {"FormShow", &TfmFind::FormShow},                // OnShow = FormShow
//           {"btnOKClick", &TfmFind::btnOKClick},            // OnClick = btnOKClick
//           {"FormClose", &TfmFind::FormClose},              // OnClose = FormClose
//           {"tcPagesChanging", &TfmFind::tcPagesChanging},  // OnChanging = tcPagesChanging
//       };
//   A handler takes (TObject* sender) for the notify events, (TObject*, TCloseAction&) for
//   OnClose and (TObject*, bool& allow) for OnCloseQuery and OnChanging. A handler name the table
//   lacks, or a handler of another kind than its event, is an error when the form is made that
//   names the form, the line, the control and the event.
//
//   class TfmFind : public TForm {
//   public:
//     explicit TfmFind(TComponent* owner);
//     ~TfmFind() override { DestroyForm(); }
//     TButton* btnOK = Field("btnOK");
//     void FormShow(TObject* sender);
//     void btnOKClick(TObject* sender);
//     void FormClose(TObject* sender, TCloseAction& action);
//     void tcPagesChanging(TObject* sender, bool& allow);
//   private:
//     static const TFormHandler Handlers[];
//   };
//   // after the table, which gives its size:
//   TfmFind::TfmFind(TComponent* owner) : TForm(owner, "TFMFIND", Handlers) { Loaded(); }
//
// TForm's constructor makes every component of the description and sets its properties and
// events; the fields are bound next, and the derived constructor ends with Loaded(), which fires
// OnCreate and, when the description makes the form visible, shows it (OnShow). The table's
// handlers run from Loaded() until DestroyForm(), which fires OnDestroy: a form class with
// handlers calls DestroyForm() first thing in its destructor.
//
// Components register their class with one line after the class in its header and set their
// published properties, events included, in one virtual operation, TComponent::SetProperty (see
// component.h); a value a property cannot take raises EFormValueError, which the form reports
// with its place in the description. Errors of a description name the form, the line, the
// control and the property.
#pragma once
#include <windows.h>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>
#include "controls.h"
#include "modalresult.h"

class TButton;
class TForm;

// One entry of a form class's handler table: the name descriptions give the handler, and the
// member function of the form class. The member's signature decides which events it can serve.
struct TFormHandler {
  using NotifyMethod = void (TForm::*)(TObject* sender);
  using CloseMethod = void (TForm::*)(TObject* sender, TCloseAction& action);
  using AllowMethod = void (TForm::*)(TObject* sender, bool& allow);

  template <class F>
  constexpr TFormHandler(const char* name, void (F::*method)(TObject*))
      : Name(name), Notify(static_cast<NotifyMethod>(method)) {}
  template <class F>
  constexpr TFormHandler(const char* name, void (F::*method)(TObject*, TCloseAction&))
      : Name(name), Close(static_cast<CloseMethod>(method)) {}
  template <class F>
  constexpr TFormHandler(const char* name, void (F::*method)(TObject*, bool&))
      : Name(name), Allow(static_cast<AllowMethod>(method)) {}

  const char* Name;
  NotifyMethod Notify = nullptr;
  CloseMethod Close = nullptr;
  AllowMethod Allow = nullptr;
};
using TFormHandlers = std::span<const TFormHandler>;

// A description given as its text rather than a resource; Name names it in errors.
struct TFormDescription {
  std::string Name;
  std::string Text;
};

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TPosition { poDesigned, poScreenCenter };

class TForm : public TControl {
public:
  TForm(TComponent* owner, const std::string& descriptionResource, TFormHandlers handlers = {});
  TForm(TComponent* owner, const TFormDescription& description, TFormHandlers handlers = {});
  ~TForm() override;

  // Fires OnCreate, then shows the form when its description makes it visible.
  void Loaded();
  // Fires OnDestroy (once), takes out the application's hint handler when it is still this
  // form's, ends the table's handlers and destroys the window.
  void DestroyForm();
  TComponent* FindComponent(const std::string& name) const override;

  void SetVisible(bool on) override;
  void Close();
  TModalResult ShowModal();
  bool Modal() const { return modal_; }
  bool Active() const;  // the system's active window
  HWND HintWindow() const { return hintWindow_; }
  void SetClientSize(int width, int height);
  void SetBounds(int left, int top, int width, int height) override;
  void BringToFront();
  void FocusChanged(TControl* control) override;  // the focus moved to control
  TControl* ActiveControl() const { return activeControl_; }
  // The control after (or before) current in Tab order, wrapping: every control before its
  // children, siblings in their order, tab rows included. With checkTabStop only the controls
  // that Tab stops at; nullptr when there is none. A current of nullptr starts at the ends.
  TControl* FindNextControl(TControl* current, bool goForward, bool checkTabStop) const;
  // Moves the focus as Tab (or Shift+Tab) does from current.
  void SelectNext(TControl* current, bool goForward);
  // Puts the focus back on the control that had it last, or, when that one can no longer take
  // it, on the next one in Tab order (after a message box, on activation).
  void RestoreFocus();
  TButton* DefaultButton() const;
  TButton* CancelButton() const;
  void SetModalResult(TModalResult result) override { ModalResult = result; }

  TModalResult ModalResult = mrNone;
  std::string HelpFile;
  bool ShowHint = false;
  TFormBorderStyle BorderStyle = bsSizeable;
  bool BorderIconSystemMenu = true, BorderIconMinimize = true, BorderIconMaximize = true;
  TPosition Position = poDesigned;
  TFontSpec Font;

  TNotifyEvent OnCreate;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnActivate;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

  bool SetProperty(const std::string& name, const FormValue& value) override;
  void ResolveReferences(TComponent* root) override;
  TFontSpec FontSpec() const override { return Font; }

protected:
  // A field's component: the description's component of that name, as the field's class.
  class TFieldBinding {
  public:
    template <class T>
    operator T*() const {
      if (T* typed = dynamic_cast<T*>(component_)) return typed;
      form_->RaiseFieldClass(name_);
    }

  private:
    friend class TForm;
    TFieldBinding(const TForm* form, const char* name, TComponent* component)
        : form_(form), name_(name), component_(component) {}
    const TForm* form_;
    const char* name_;
    TComponent* component_;
  };
  TFieldBinding Field(const char* name) const;

  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
  HFONT OwnFont() const override { return font_; }
  TForm* AsForm() override { return this; }

private:
  struct TNamed {
    TComponent* component;
    std::string className;
    int line;
  };
  struct TNameLess {
    bool operator()(const std::string& a, const std::string& b) const;
  };
  using THandlerIndex = std::map<std::string, const TFormHandler*>;
  struct TLoading;

  void LoadDescription(const std::string& name, const std::string& text, TFormHandlers handlers);
  void LoadNode(const struct FormNode& node, TControl* parentControl, TComponent* parentComponent, TLoading& loading);
  void SetProperties(TComponent* component, const FormNode& node, const THandlerIndex& handlers);
  TFormEvent EventOf(const TFormHandler& handler);
  [[noreturn]] void RaiseFault(int line, const std::string& where, const std::string& fault) const;
  [[noreturn]] void RaiseFieldClass(const char* name) const;
  void DoShow();
  void CloseModal();
  bool CloseQuery();
  void ShowHelpFor(TControl* control);
  void AddHintTools();
  void FocusControl(TControl* control);
  bool TabKey(const MSG& msg, TControl* current);
  bool DialogChar(const MSG& msg, TControl* current);
  void ShowDefaultButton(TControl* focused);
  void ControlDestroying(TControl* control);
  friend class TApplication;
  friend class TControl;

  HFONT font_ = nullptr;
  HWND hintWindow_ = nullptr;  // the short hints' tooltip, when ShowHint is on
  int clientWidth_ = -1, clientHeight_ = -1;
  bool modal_ = false;
  bool destroyed_ = false;
  bool shownOnce_ = false;
  bool handlersLive_ = false;  // the table's handlers run (from Loaded to DestroyForm)
  TControl* activeControl_ = nullptr;
  TControl* firstFocus_ = nullptr;  // the description's ActiveControl: focused when first activated
  std::string firstFocusName_;
  std::string className_;
  std::map<std::string, TNamed, TNameLess> names_;  // the description's components
};

// The scripted user of modal forms: while installed, ShowModal shows the form and hands it to
// the script for one action (set controls, click buttons through their messages), then lets
// the queued messages run. When the form refuses to close (its close handler), the script is
// called again for the next action. A call that leaves the form without a modal result ends
// the showing with an error naming the form.
using ModalFormScript = std::function<void(TForm& form)>;
ModalFormScript SetModalFormScript(ModalFormScript script);  // returns the previous one

// The help viewer's seam; without one the system's WinHelp is called.
using HelpViewer = std::function<bool(HWND owner, const std::string& file, UINT command, ULONG_PTR data)>;
HelpViewer SetHelpViewer(HelpViewer viewer);

using TMessageEvent = std::function<void(MSG& msg, bool& handled)>;

class TApplication : public TComponent {
public:
  TApplication() : TComponent(nullptr) {}

  std::string Title() const;          // the error display's caption too
  void SetTitle(const std::string& title);
  std::string HelpFile;
  TForm* MainForm = nullptr;
  bool Terminated = false;
  // The one hint handler. A form that installs its own binds it to itself,
  //     Application->OnHint = TBoundNotifyEvent(this, [this](TObject* s) { ShowHint(s); });
  // and the form takes it out when it is destroyed, if it is still the installed one.
  TBoundNotifyEvent OnHint;
  TMessageEvent OnMessage;    // the message hook: sees every queued message first

  const std::string& Hint() const { return hint_; }
  void SetHint(const std::string& hint);  // fires OnHint when the text changes

  void Initialize();
  // Makes the main form (the first one created this way); T's constructor takes the owner.
  template <class T, class... Args>
  T* CreateForm(Args&&... args) {
    creatingMainForm_ = MainForm == nullptr;
    T* form = nullptr;
    try {
      form = new T(this, std::forward<Args>(args)...);
    } catch (...) {
      creatingMainForm_ = false;
      throw;
    }
    creatingMainForm_ = false;
    return form;
  }
  void Run();               // the message loop, until the main form closes
  void ProcessMessages();   // runs the queued messages and returns; never ends a modal loop
  void HandleMessage();     // waits for one message and runs it
  bool ProcessMessage(MSG& msg);
  void Terminate();
  // Destroys the forms the application owns (the main form with them).
  void Finalize();

  // The default error display: caption = Title, error icon, OK, the message with "." added
  // unless it ends in "." or a character sorting before it.
  void ShowException(const std::exception& e);
  void HandleException(const std::exception& e) { ShowException(e); }
  bool HelpCommand(UINT command, ULONG_PTR data);
  // The pop-up topic `context` of `file`, placed at `at` (screen coordinates).
  bool HelpContextPopup(const std::string& file, int context, POINT at);

private:
  friend class TForm;
  bool PreTranslate(MSG& msg);
  void RaisePendingMemoryError();
  std::string hint_;
  bool creatingMainForm_ = false;
  TControl* hintControl_ = nullptr;
};

extern TApplication* Application;

enum TCursor { crDefault = 0, crArrow = -2, crHourGlass = -11 };

class TScreen {
public:
  TCursor Cursor() const { return cursor_; }
  void SetCursor(TCursor cursor);
  int Width() const { return GetSystemMetrics(SM_CXSCREEN); }
  int Height() const { return GetSystemMetrics(SM_CYSCREEN); }
  HCURSOR CursorHandle() const;

private:
  TCursor cursor_ = crDefault;
};

extern TScreen* Screen;

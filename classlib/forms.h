// Forms, the application object and the screen.
//
// A form class derives from TForm and names its stored description (an RCDATA resource);
// the base constructor makes every control of the description. The derived constructor binds
// its control fields (Bind), connects its handlers, and ends with Loaded(), which fires
// OnCreate and, when the description makes the form visible, shows it (OnShow).
// A form whose OnDestroy handler touches its own fields calls DestroyForm() first thing in its
// destructor.
#pragma once
#include <windows.h>
#include <functional>
#include <string>
#include <vector>
#include "controls.h"
#include "modalresult.h"
#include "uiconsts.h"

class TButton;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;
using TCloseQueryEvent = std::function<void(TObject* sender, bool& canClose)>;

enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
enum TPosition { poDesigned, poScreenCenter };

struct TFontSpec {
  std::string Name = "MS Sans Serif";
  int Height = 13;  // pixels
  bool Bold = false;
};

class TForm : public TControl {
public:
  TForm(TComponent* owner, const std::string& descriptionResource);
  ~TForm() override;

  // Fires OnCreate, then shows the form when its description makes it visible.
  void Loaded();
  // Fires OnDestroy (once) and destroys the window.
  void DestroyForm();

  template <class T>
  void Bind(T*& field, const std::string& name) {
    field = dynamic_cast<T*>(FindComponent(this, name));
    if (!field) throw Exception(Format(SUnknownComponentClass, name.c_str()));
  }

  void SetVisible(bool on) override;
  void Close();
  TModalResult ShowModal();
  bool Modal() const { return modal_; }
  bool Active() const;  // the system's active window
  HWND HintWindow() const { return hintWindow_; }
  void SetClientSize(int width, int height);
  void SetBounds(int left, int top, int width, int height) override;
  void BringToFront();
  void FocusChanged(TControl* control);  // the focus moved to control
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

protected:
  void CreateParams(TCreateParams& params) override;
  void CreateWnd() override;
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
  HFONT OwnFont() const override { return font_; }

private:
  void LoadDescription(const std::string& resource);
  void LoadNode(const struct FormNode& node, TControl* parentControl, TComponent* parentComponent);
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
  TControl* activeControl_ = nullptr;
  std::string className_;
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
  TNotifyEvent OnHint;        // the one hint handler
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

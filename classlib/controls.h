// Controls: components with a window. One window procedure serves every control; it hands
// each message to the control's virtual WndProc, reflects the notifications that Win32 sends
// to a parent back to the child that caused them, and catches every C++ exception at the
// boundary for the application's error display.
#pragma once
#include <windows.h>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "component.h"
#include "formdesc.h"
#include "modalresult.h"

class TForm;
class TPopupMenu;

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// A font as descriptions give it.
struct TFontSpec {
  std::string Name = "MS Sans Serif";
  int Height = 13;  // pixels
  bool Bold = false;
  bool Italic = false;
};
HFONT CreateFontOf(const TFontSpec& spec);

// A colour: an RGB value (red in the low byte), or one of the system's colours (SystemColor(index)),
// which follows the user's scheme when drawn.
using TColor = uint32_t;
constexpr TColor SystemColor(int index) { return 0x80000000u | static_cast<uint32_t>(index); }
COLORREF ColorToRGB(TColor color);
// A colour value of a description: a colour name ("clSilver", "clBtnFace", ...) or a number;
// EFormValueError for any other value.
TColor ColorValue(const FormValue& value);

struct TCreateParams {
  std::string ClassName;  // a system class, or one of ours registered by RegisterControlClass
  DWORD Style = WS_CHILD | WS_CLIPSIBLINGS;
  DWORD ExStyle = 0;
};

// Hands the exception being handled to the application's default error display. Call only
// inside a catch block; never throws.
void HandleCurrentException();

class TControl : public TComponent {
public:
  explicit TControl(TComponent* owner);
  ~TControl() override;

  HWND Handle() const { return handle_; }
  bool HandleAllocated() const { return handle_ != nullptr; }
  static TControl* FromHandle(HWND wnd);       // the control of exactly this window
  static TControl* ControlAt(HWND wnd);        // this window's control or its nearest ancestor's

  TControl* Parent() const { return parent_; }
  void SetParent(TControl* parent);            // a made window moves to the parent's
  const std::vector<TControl*>& Controls() const { return controls_; }
  TForm* ParentForm() const;  // the form at the top of the parents, nullptr when there is none

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetLeft(int v) { SetBounds(v, top_, width_, height_); }
  void SetTop(int v) { SetBounds(left_, v, width_, height_); }
  void SetWidth(int v) { SetBounds(left_, top_, v, height_); }
  void SetHeight(int v) { SetBounds(left_, top_, width_, v); }
  virtual void SetBounds(int left, int top, int width, int height);
  int ClientWidth() const;
  int ClientHeight() const;

  std::string Caption() const;
  virtual void SetCaption(const std::string& text);
  bool Visible() const { return visible_; }
  virtual void SetVisible(bool on);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool on);
  TAlign Align() const { return align_; }
  void SetAlign(TAlign a);
  bool Focused() const;
  virtual void SetFocus();
  bool CanFocus() const;  // visible and enabled up to the form
  void Repaint();

  // The control's font: its parent's, with what the description sets for this control.
  virtual TFontSpec FontSpec() const;
  // The control's colour: its own, or its parent's when the description gives it none; the
  // button face at the top.
  TColor Color() const;
  bool HasOwnColor() const { return hasColor_; }
  // A brush of Color(), kept as long as the control (or the parent whose colour it is) lives.
  HBRUSH ColorBrush() const;

  std::string Hint;        // "short|long"; the long part goes to the application's hint
  int HelpContext = 0;
  TPopupMenu* PopupMenu = nullptr;
  bool TabStop = false;

  TNotifyEvent OnClick;
  TNotifyEvent OnDblClick;
  TNotifyEvent OnEnter;
  TNotifyEvent OnExit;

  // Makes this control's window and then its children's, in their order.
  void CreateHandle();
  bool SetProperty(const std::string& name, const FormValue& value) override;
  void ResolveReferences(TComponent* root) override;

  // The focus moved to control, one of this control's children; a form keeps it as its active
  // control.
  virtual void FocusChanged(TControl* control) {}
  // A button's modal result, handed up the parents to the form, which takes it as its own.
  virtual void SetModalResult(TModalResult result);

  virtual void Click();     // the control's click, as a user's click gives it
  void DblClick();

  // Arranges the aligned children in the client area.
  void Realign();

protected:
  virtual void CreateParams(TCreateParams& params);
  virtual void CreateWnd();
  virtual void AfterCreate() {}            // the window exists: push stored state into it
  // The part of the client area that aligned children share (a panel keeps its bevels).
  virtual void AdjustClientRect(RECT& rect) const {}
  virtual LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp);
  LRESULT DefaultHandler(UINT msg, WPARAM wp, LPARAM lp);
  // Notifications this control's window sent to its parent, handed back to the control.
  virtual void CommandNotify(WORD code) {}
  virtual bool NotifyNotify(NMHDR* header, LRESULT& result) { return false; }
  virtual bool ScrollNotify(UINT msg, WPARAM wp) { return false; }
  virtual HBRUSH ColorNotify(HDC dc) { return nullptr; }
  HWND ParentHandle() const;
  HFONT FontHandle() const;
  // The font this control sets for itself and its children; nullptr takes the parent's.
  virtual HFONT OwnFont() const { return ownFont_; }
  virtual TForm* AsForm() { return nullptr; }  // a form answers itself
  void Attach(HWND wnd, WNDPROC oldProc);  // links a made window to this control
  // The window was moved or sized by someone else (the user, the system): the bounds follow it.
  void BoundsChanged(int left, int top, int width, int height);

  std::string caption_;
  std::string popupMenuName_;
  HWND handle_ = nullptr;
  bool visible_ = true;
  bool enabled_ = true;

private:
  friend LRESULT CALLBACK ControlWindowProc(HWND, UINT, WPARAM, LPARAM);
  TControl* TopParent() const;  // the last of the parents, or this control
  void ForgetInForm(TForm* form);
  TControl* parent_ = nullptr;
  std::vector<TControl*> controls_;
  WNDPROC oldProc_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  TAlign align_ = alNone;
  // What the description sets of the font; the font is made with the window.
  struct TFontOverride {
    std::optional<std::string> name;
    std::optional<int> height;
    std::optional<bool> bold, italic;
  };
  std::unique_ptr<TFontOverride> fontOverride_;
  HFONT ownFont_ = nullptr;
  TColor color_ = SystemColor(COLOR_BTNFACE);
  bool hasColor_ = false;
  mutable HBRUSH brush_ = nullptr;
};

LRESULT CALLBACK ControlWindowProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp);
// Registers one of our own window classes (once) served by the controls' window procedure.
void RegisterControlClass(const std::string& className, UINT style, HBRUSH background);

// Turns a hint "short|long" into its long part (the whole hint when it has no "|").
std::string GetLongHint(const std::string& hint);
std::string GetShortHint(const std::string& hint);

std::string WindowText(HWND wnd);

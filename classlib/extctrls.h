// Panels, images, speed buttons, spin edits, status bars and tab controls.
#pragma once
#include <string>
#include <vector>
#include "controls.h"

enum TBevelCut { bvNone, bvLowered, bvRaised };

class TPanel : public TControl {
public:
  explicit TPanel(TComponent* owner) : TControl(owner) {}
  TBevelCut BevelOuter = bvRaised;
  TBevelCut BevelInner = bvNone;
  bool SetProperty(const std::string& name, const FormValue& value) override;

protected:
  void CreateParams(TCreateParams& params) override;
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
  void AdjustClientRect(RECT& rect) const override;  // within the bevels, a pixel each

private:
  bool pressed_ = false;  // the left button went down here (a click is a press and a release)
};
inline const TRegisteredClass<TPanel> PanelClass("TPanel");

class TImage : public TControl {
public:
  explicit TImage(TComponent* owner) : TControl(owner) {}
  ~TImage() override;
  bool Stretch = false;
  bool Center = false;
  bool AutoSize = false;
  void SetStretch(bool on);
  // Takes ownership of the bitmap (nullptr clears the picture).
  void SetBitmap(HBITMAP bitmap);
  HBITMAP Bitmap() const { return bitmap_; }
  void LoadBitmapResource(const std::string& name);  // a BITMAP resource of the program
  int PictureWidth() const;
  int PictureHeight() const;
  bool SetProperty(const std::string& name, const FormValue& value) override;

protected:
  void CreateParams(TCreateParams& params) override;
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;

private:
  HBITMAP bitmap_ = nullptr;
  bool pressed_ = false;  // the left button went down here
};
inline const TRegisteredClass<TImage> ImageClass("TImage");

// A speed button shows its caption, or its picture: a BITMAP resource holding NumGlyphs pictures
// side by side (the first for the button up, the second for it disabled), whose bottom-left
// pixel's colour is transparent.
class TSpeedButton : public TControl {
public:
  explicit TSpeedButton(TComponent* owner) : TControl(owner) {}
  ~TSpeedButton() override;
  int GroupIndex = 0;
  bool AllowAllUp = false;
  bool Flat = false;
  bool Down() const { return down_; }
  void SetDown(bool on);  // fires nothing (see eventrules.h)
  void SetGlyph(const std::string& resourceName, int numGlyphs);
  HBITMAP Glyph() const { return glyph_; }
  int NumGlyphs() const { return numGlyphs_; }
  void SetEnabled(bool on) override;
  void Click() override;  // a user's press: toggles by the group rules, then OnClick
  bool SetProperty(const std::string& name, const FormValue& value) override;

protected:
  void CreateParams(TCreateParams& params) override;
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;

private:
  void Paint(HDC dc);
  void PaintGlyph(HDC dc, const RECT& r);
  HBITMAP glyph_ = nullptr;
  int numGlyphs_ = 1;
  bool down_ = false;
  bool pressing_ = false;
  bool mouseInside_ = false;
};
inline const TRegisteredClass<TSpeedButton> SpeedButtonClass("TSpeedButton");

class TSpinEdit : public TControl {
public:
  explicit TSpinEdit(TComponent* owner) : TControl(owner) { TabStop = true; }
  int MinValue = 0;
  int MaxValue = 100;
  int MaxLength = 0;
  int Value() const;             // the text's number; MinValue when it is not one
  void SetValue(int value);      // held within MinValue..MaxValue; fires OnChange on a change
  std::string Text() const { return Caption(); }
  TNotifyEvent OnChange;
  bool SetProperty(const std::string& name, const FormValue& value) override;

protected:
  void CreateParams(TCreateParams& params) override;
  void AfterCreate() override;
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
  void CommandNotify(WORD code) override;
  bool NotifyNotify(NMHDR* header, LRESULT& result) override;

private:
  void Change();
  int Clamp(int v) const { return v < MinValue ? MinValue : v > MaxValue ? MaxValue : v; }
  HWND upDown_ = nullptr;
  bool settingText_ = false;
  int initialValue_ = 0;
};
inline const TRegisteredClass<TSpinEdit> SpinEditClass("TSpinEdit");

class TStatusBar : public TControl {
public:
  explicit TStatusBar(TComponent* owner) : TControl(owner) {}
  bool SimplePanel = true;
  const std::string& SimpleText() const { return simpleText_; }
  void SetSimpleText(const std::string& text);
  bool SetProperty(const std::string& name, const FormValue& value) override;

protected:
  void CreateParams(TCreateParams& params) override;
  void AfterCreate() override;

private:
  std::string simpleText_;
};
inline const TRegisteredClass<TStatusBar> StatusBarClass("TStatusBar");

class TTabControl : public TControl {
public:
  explicit TTabControl(TComponent* owner) : TControl(owner) { TabStop = true; }
  std::vector<std::string> Tabs() const;
  void SetTabs(const std::vector<std::string>& names);  // fires nothing
  int TabIndex() const;
  void SetTabIndex(int index);                          // fires nothing
  RECT DisplayRect() const;
  RECT TabRect(int index) const;
  // The next (or previous) page, wrapping, as a click on its tab gives it: OnChanging may
  // refuse it, OnChange follows it.
  void SelectNextPage(bool goForward);
  TTabChangingEvent OnChanging;
  TNotifyEvent OnChange;
  bool SetProperty(const std::string& name, const FormValue& value) override;

protected:
  void CreateParams(TCreateParams& params) override;
  void AfterCreate() override;
  bool NotifyNotify(NMHDR* header, LRESULT& result) override;

private:
  LRESULT NotifyParent(UINT code);
  std::vector<std::string> initialTabs_;
  int initialIndex_ = 0;
};
inline const TRegisteredClass<TTabControl> TabControlClass("TTabControl");

class TProgressBar : public TControl {
public:
  explicit TProgressBar(TComponent* owner) : TControl(owner) {}
  int Min = 0;
  int Max = 100;
  int Step = 10;
  int Position() const;
  void SetPosition(int position);
  void SetRange(int min, int max);
  void StepIt();  // Position + Step, wrapping to Min past Max as the system's bar does
  bool SetProperty(const std::string& name, const FormValue& value) override;

protected:
  void CreateParams(TCreateParams& params) override;
  void AfterCreate() override;

private:
  int initialPosition_ = 0;
};
inline const TRegisteredClass<TProgressBar> ProgressBarClass("TProgressBar");

// A group box of radio buttons, one per item, in one column. A user's choice sets ItemIndex
// and fires OnClick; setting ItemIndex from code fires nothing. As in a dialog, only the
// checked button is a Tab stop and the arrow keys move the choice within the group.
class TRadioGroup : public TControl {
public:
  explicit TRadioGroup(TComponent* owner) : TControl(owner) {}
  const std::vector<std::string>& Items() const { return items_; }
  int ItemCount() const { return static_cast<int>(items_.size()); }
  void AddItem(const std::string& text);  // a new button below the others
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);  // -1 checks none
  // The button of an item (for tests and focus).
  TControl* Button(int index) const { return buttons_.at(index); }
  bool SetProperty(const std::string& name, const FormValue& value) override;

protected:
  void CreateParams(TCreateParams& params) override;
  void AfterCreate() override;
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;

private:
  friend class TRadioGroupButton;
  void ButtonClicked(int index);
  void MoveChoice(int from, int step);  // an arrow key on the button of item from
  void ArrangeButtons();
  void UpdateButtons();
  std::vector<std::string> items_;
  std::vector<TControl*> buttons_;  // owned by this group as components
  int itemIndex_ = -1;
};
inline const TRegisteredClass<TRadioGroup> RadioGroupClass("TRadioGroup");

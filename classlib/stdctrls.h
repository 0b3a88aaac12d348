// Standard controls over the system's window classes: buttons, check boxes, labels, group
// boxes, edits, list boxes and combo boxes.
#pragma once
#include <string>
#include <vector>
#include "controls.h"
#include "modalresult.h"
#include "stringlist.h"

// The items of a list or combo box, kept in the window itself.
struct TItemMessages {
  UINT add, insert, remove, reset, count, getText, getTextLen;
};

class TControlItems {
public:
  TControlItems(TControl* control, const TItemMessages& messages)
      : control_(control), m_(messages) {}
  int Count() const;
  std::string operator[](int index) const { return Get(index); }
  std::string Get(int index) const;
  int Add(const std::string& s);
  void Insert(int index, const std::string& s);
  void Delete(int index);
  void Clear();
  int IndexOf(const std::string& s) const;  // ignoring case, -1 when absent
  void Move(int from, int to);
  void Assign(const std::vector<std::string>& items);
  std::vector<std::string> ToVector() const;

private:
  HWND Wnd() const { return control_->Handle(); }
  TControl* control_;
  TItemMessages m_;
};

class TButton : public TControl {
public:
  explicit TButton(TComponent* owner) : TControl(owner) { TabStop = true; }
  bool Default = false;
  bool Cancel = false;
  TModalResult ModalResult = mrNone;
  void Click() override;  // sets the form's modal result, then OnClick
  bool SetProperty(const std::string& name, const FormValue& value) override;

protected:
  void CreateParams(TCreateParams& params) override;
  void CommandNotify(WORD code) override;
};
inline const TRegisteredClass<TButton> ButtonClass("TButton");

class TCheckBox : public TControl {
public:
  explicit TCheckBox(TComponent* owner) : TControl(owner) { TabStop = true; }
  bool Checked() const { return checked_; }
  void SetChecked(bool on);  // fires OnClick when the state changes (see eventrules.h)
  bool SetProperty(const std::string& name, const FormValue& value) override;

protected:
  void CreateParams(TCreateParams& params) override;
  void AfterCreate() override;
  void CommandNotify(WORD code) override;

private:
  bool checked_ = false;
};
inline const TRegisteredClass<TCheckBox> CheckBoxClass("TCheckBox");

// A label shows its caption on its parent's colour. Left-aligned text stays on one line unless
// WordWrap is on; centred and right-aligned text breaks at words where it is too long.
class TLabel : public TControl {
public:
  explicit TLabel(TComponent* owner) : TControl(owner) {}
  bool WordWrap = false;
  bool ShowAccelChar = true;  // "&" underlines the next character; off shows "&" as itself
  ~TLabel() override;
  bool SetProperty(const std::string& name, const FormValue& value) override;

protected:
  void CreateParams(TCreateParams& params) override;
  void CommandNotify(WORD code) override;
  HBRUSH ColorNotify(HDC dc) override;
  // A label given FontName, FontHeight or FontBold has a font of its own, else its form's.
  HFONT OwnFont() const override;

private:
  int alignment_ = 0;  // 0 left, 1 right, 2 centre
  bool ownFont_ = false;
  std::string fontName_ = "MS Sans Serif";
  int fontHeight_ = 13;  // pixels
  bool fontBold_ = false;
  mutable HFONT font_ = nullptr;
};
inline const TRegisteredClass<TLabel> LabelClass("TLabel");

class TGroupBox : public TControl {
public:
  explicit TGroupBox(TComponent* owner) : TControl(owner) {}

protected:
  void CreateParams(TCreateParams& params) override;
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
  HBRUSH ColorNotify(HDC dc) override;
};
inline const TRegisteredClass<TGroupBox> GroupBoxClass("TGroupBox");

class TEdit : public TControl {
public:
  explicit TEdit(TComponent* owner) : TControl(owner) { TabStop = true; }
  std::string Text() const { return Caption(); }
  void SetText(const std::string& text);  // fires OnChange when the text changes
  void SetCaption(const std::string& text) override { SetText(text); }
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int n);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool on);
  void SelectAll();
  TNotifyEvent OnChange;
  bool SetProperty(const std::string& name, const FormValue& value) override;

protected:
  void CreateParams(TCreateParams& params) override;
  void AfterCreate() override;
  void CommandNotify(WORD code) override;
  HBRUSH ColorNotify(HDC dc) override;  // the description's colour, when it gives one
  void Change();
  bool settingText_ = false;
  int maxLength_ = 0;
  bool readOnly_ = false;
};
inline const TRegisteredClass<TEdit> EditClass("TEdit");

class TListBox : public TControl {
public:
  explicit TListBox(TComponent* owner);
  TControlItems Items;
  bool MultiSelect = false;
  bool ExtendedSelect = true;
  bool Sorted = false;

  int ItemIndex() const;         // for a multi-select box: the focused row
  void SetItemIndex(int index);  // fires nothing
  bool Selected(int index) const;
  void SetSelected(int index, bool on);  // fires nothing
  int SelCount() const;
  int TopIndex() const;
  void SetTopIndex(int index);
  int ScrollWidth() const { return scrollWidth_; }
  void SetScrollWidth(int pixels);  // horizontal extent
  void Clear() { Items.Clear(); }
  // Replaces the rows by the strings of items (each passed through shown when given), in one
  // go: storage reserved first, drawing held until the box is full.
  void SetItems(const TStringList& items, std::string (*shown)(const std::string&) = nullptr);
  bool SetProperty(const std::string& name, const FormValue& value) override;

protected:
  void CreateParams(TCreateParams& params) override;
  void AfterCreate() override;
  void CommandNotify(WORD code) override;
  std::vector<std::string> initialItems_;
  int scrollWidth_ = 0;
};
inline const TRegisteredClass<TListBox> ListBoxClass("TListBox");

class TComboBox : public TControl {
public:
  explicit TComboBox(TComponent* owner);
  TControlItems Items;
  int ItemIndex() const;
  void SetItemIndex(int index);  // fires nothing
  std::string Text() const;
  int DropDownCount = 8;
  TNotifyEvent OnChange;
  bool SetProperty(const std::string& name, const FormValue& value) override;
  void SetBounds(int left, int top, int width, int height) override;

protected:
  void CreateParams(TCreateParams& params) override;
  void AfterCreate() override;
  void CommandNotify(WORD code) override;
  virtual void Select();  // a user's choice: OnClick, then OnChange
  std::vector<std::string> initialItems_;
  int initialIndex_ = -1;
};
inline const TRegisteredClass<TComboBox> ComboBoxClass("TComboBox");

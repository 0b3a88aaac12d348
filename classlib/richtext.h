// A rich-text box over the system's rich-edit control.
#pragma once
#include <string>
#include "controls.h"

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TRichEdit : public TControl {
public:
  explicit TRichEdit(TComponent* owner);
  bool ReadOnly = false;
  bool WordWrap = true;
  TScrollStyle ScrollBars = ssNone;
  bool HideScrollBars = true;  // off: the scroll bars stay, disabled, while there is nothing to scroll
  // On: files are loaded as text even when they hold rich text.
  bool PlainText = false;

  // Replaces the content with the file's: as rich text when it is rich text and PlainText is
  // off, else as its text. A file that cannot be opened raises EFOpenError "Cannot open file %s",
  // one that cannot be read EReadError; the content stays as it was then.
  void LoadFromFile(const std::string& fileName);
  // The text shown, without its formatting.
  std::string Text() const;
  void Clear();
  bool SetProperty(const std::string& name, const FormValue& value) override;

protected:
  void CreateParams(TCreateParams& params) override;
  void AfterCreate() override;
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;

private:
  void StreamIn(const std::string& data, bool rich);
};
inline const TRegisteredClass<TRichEdit> RichEditClass("TRichEdit");

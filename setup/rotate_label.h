// TRotateLabel: a label whose caption is drawn at any angle, plain, raised or recessed. The
// wizard's banner shows the product's name with it, running upwards.
#pragma once
#include <windows.h>
#include <cstdint>
#include <string>
#include "graphic_control.h"

enum TTextStyle : uint8_t { tsNone, tsRaised, tsRecessed };

class TRotateLabel : public TGraphicControl {
public:
  enum TAlignment : uint8_t { taLeftJustify, taRightJustify, taCenter };

  explicit TRotateLabel(TComponent* owner);

  // Degrees counter-clockwise from the horizontal, folded into 0 to 360 (0 and 360 stay two
  // angles); setting the angle the label has changes nothing.
  int Escapement() const { return escapement_; }
  void SetEscapement(int value);
  TTextStyle TextStyle() const { return textStyle_; }
  void SetTextStyle(TTextStyle value);

  TGraphicFont Font;          // Arial unless the description says otherwise
  TColor Color = SystemColor(COLOR_BTNFACE);
  bool Transparent = false;   // the controls below show through around the text
  bool AutoSize = true;       // the label takes the size of its turned text at every paint
  TAlignment Alignment = taLeftJustify;
  bool WordWrap = false;      // at angle 0 only
  bool ShowAccelChar = true;  // "&" underlines the next character (at angle 0)

  // Moves rect's top-left corner to where text turned by angle starts, and sizes the label to
  // the turned text when AutoSize is on, or places the text by Alignment when it is off.
  void CalcRotatedOrigin(RECT& rect, int angle, const std::string& text);

  bool SetProperty(const std::string& name, const FormValue& value) override;

protected:
  void Paint(HDC dc) override;
  bool IsTransparent() const override { return Transparent; }

private:
  void DoDrawText(HDC dc, RECT rect, UINT flags);
  void DrawOnce(HDC dc, const RECT& rect, const std::string& text, UINT flags);
  void TextOutRotated(HDC dc, const RECT& rect, const std::string& text, int angle);

  int escapement_ = 45;
  TTextStyle textStyle_ = tsRaised;
};
inline const TRegisteredClass<TRotateLabel> RotateLabelClass("TRotateLabel");

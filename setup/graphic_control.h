// Graphic controls of the setup program's banner: controls that draw themselves and take no
// input focus, standing in for windowless controls. Each has a window of its own, stacked the
// way windowless controls paint: below every windowed control of its parent, and among the
// graphic controls in the order they were made, the later ones on top. A transparent one draws
// the graphic controls below it as its background, so it shows them through.
#pragma once
#include <windows.h>
#include <cstdint>
#include <string>
#include "controls.h"

struct TGraphicFont {
  std::string Name = "MS Sans Serif";
  int Height = 13;  // pixels
  bool Bold = false;
  bool Italic = false;
  TColor Color = SystemColor(COLOR_WINDOWTEXT);
  // The font, turned by escapement tenths of a degree; the caller deletes it.
  HFONT Create(int escapement = 0) const;
  // FontName, FontHeight, FontBold, FontItalic and FontColor of a description.
  bool SetProperty(const std::string& name, const FormValue& value);
};

class TGraphicControl : public TControl {
public:
  explicit TGraphicControl(TComponent* owner) : TControl(owner) {}

  // Draws the control into dc as if dc were its client area.
  void PaintTo(HDC dc) { Paint(dc); }
  // Redraws the control in the next paint cycle.
  void Invalidate();
  void SetCaption(const std::string& text) override;
  void SetEnabled(bool on) override;

protected:
  virtual void Paint(HDC dc) = 0;
  // Draws what shows through a transparent control: its parent's face, then the graphic
  // controls below it that it overlaps.
  void PaintBackground(HDC dc);
  // Marks the transparent graphic controls above this one that overlap it for repainting,
  // after this one was drawn outside the paint cycle.
  void InvalidateOverlapping();

  void CreateParams(TCreateParams& params) override;
  void AfterCreate() override;
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;
  virtual bool IsTransparent() const { return false; }

private:
  void StackGraphicControls();
  bool firstPaint_ = true;
};

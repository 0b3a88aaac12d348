// TGradientBack: fills its area with a vertical gradient of 256 bands in one colour family,
// brightest at the top or at the bottom. The wizard's banner strip is one.
#pragma once
#include <windows.h>
#include <array>
#include <cstdint>
#include "graphic_control.h"

// The colour family of a gradient (this enumeration's own values, not colours).
enum TGradColor : uint8_t { clAqua, clBlue, clGreen, clPurple, clRed, clWhite, clYellow };
// Which end is brightest: gdDown the top, gdUp the bottom.
enum TGradDirection : uint8_t { gdDown, gdUp };

class TGradientBack : public TGraphicControl {
public:
  static constexpr int BandCount = 256;

  explicit TGradientBack(TComponent* owner);

  TGradColor BackColor() const { return backColor_; }
  // Stores the family (also the one it has), rebuilds the bands and paints at once.
  void SetBackColor(TGradColor value);
  TGradDirection Direction() const { return direction_; }
  void SetDirection(TGradDirection value);
  // The band colours, from the top band (0) to the bottom one (255).
  const std::array<COLORREF, BandCount>& Colors() const { return colors_; }

  bool SetProperty(const std::string& name, const FormValue& value) override;

protected:
  void Paint(HDC dc) override;

private:
  void BuildColors();
  void PaintNow();

  TGradColor backColor_ = clBlue;
  TGradDirection direction_ = gdDown;
  std::array<COLORREF, BandCount> colors_{};
};
inline const TRegisteredClass<TGradientBack> GradientBackClass("TGradientBack");

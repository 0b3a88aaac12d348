#include "gradient_back.h"
#include "formdesc.h"

TGradientBack::TGradientBack(TComponent* owner) : TGraphicControl(owner) {
  SetAlign(alClient);
  BuildColors();
}

void TGradientBack::BuildColors() {
  int a = direction_ == gdDown ? 255 : 0;
  int step = direction_ == gdDown ? -1 : 1;
  for (int i = 0; i < BandCount; ++i, a += step) {
    switch (backColor_) {
      case clAqua: colors_[i] = RGB(0, a, a); break;
      case clBlue: colors_[i] = RGB(0, 0, a); break;
      case clGreen: colors_[i] = RGB(0, a, 0); break;
      case clPurple: colors_[i] = RGB(a, 0, a); break;
      case clRed: colors_[i] = RGB(a, 0, 0); break;
      case clWhite: colors_[i] = RGB(a, a, a); break;
      case clYellow: colors_[i] = RGB(a, a, 0); break;
    }
  }
}

void TGradientBack::SetBackColor(TGradColor value) {
  backColor_ = value;
  BuildColors();
  PaintNow();
}

void TGradientBack::SetDirection(TGradDirection value) {
  direction_ = value;
  BuildColors();
  PaintNow();
}

void TGradientBack::PaintNow() {
  if (!handle_ || !IsWindowVisible(handle_)) return;
  HDC dc = GetDC(handle_);
  Paint(dc);
  ReleaseDC(handle_, dc);
  InvalidateOverlapping();
}

void TGradientBack::Paint(HDC dc) {
  RECT client;
  GetClientRect(handle_, &client);
  // The band arithmetic in single precision, truncated toward zero, so that bands overlap
  // where the height is not a multiple of 255 and the last band ends at the bottom edge.
  const float step = static_cast<float>(client.bottom) / 255;
  const int bandHeight = static_cast<int>(step + 1);
  int y = 0;
  for (int i = 0; i < BandCount; ++i) {
    RECT band{0, y, client.right, y + bandHeight};
    HBRUSH brush = CreateSolidBrush(colors_[i]);
    FillRect(dc, &band, brush);
    DeleteObject(brush);
    y = static_cast<int>(static_cast<double>(i) * step);
  }
}

bool TGradientBack::SetProperty(const std::string& name, const FormValue& v) {
  if (name == "BackColor")
    backColor_ = static_cast<TGradColor>(v.AsEnum({"clAqua", "clBlue", "clGreen", "clPurple", "clRed", "clWhite", "clYellow"}));
  else if (name == "Direction") direction_ = static_cast<TGradDirection>(v.AsEnum({"gdDown", "gdUp"}));
  else return TGraphicControl::SetProperty(name, v);
  BuildColors();
  return true;
}

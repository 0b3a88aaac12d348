#include "rotate_label.h"
#include <cmath>
#include "formdesc.h"

namespace {
constexpr double kPi = 3.14159265358979323846;
double Rad(double degrees) { return degrees * kPi / 180; }
int T(double x) { return static_cast<int>(x); }  // truncation toward zero
}  // namespace

TRotateLabel::TRotateLabel(TComponent* owner) : TGraphicControl(owner) { Font.Name = "Arial"; }

void TRotateLabel::SetEscapement(int value) {
  if (value == escapement_) return;
  if (value < 0) {
    while (value < -360) value += 360;
    value += 360;
  }
  while (value > 360) value -= 360;
  escapement_ = value;
  Invalidate();
}

void TRotateLabel::SetTextStyle(TTextStyle value) {
  if (value == textStyle_) return;
  textStyle_ = value;
  Invalidate();
}

void TRotateLabel::Paint(HDC dc) {
  RECT client;
  GetClientRect(handle_, &client);
  if (!Transparent) {
    HBRUSH brush = CreateSolidBrush(ColorToRGB(Color));
    FillRect(dc, &client, brush);
    DeleteObject(brush);
  } else {
    PaintBackground(dc);
  }
  SetBkMode(dc, TRANSPARENT);
  UINT flags = DT_EXPANDTABS | (WordWrap ? DT_WORDBREAK : 0) |
               (Alignment == taRightJustify ? DT_RIGHT : Alignment == taCenter ? DT_CENTER : DT_LEFT) |
               (ShowAccelChar ? 0 : DT_NOPREFIX);
  DoDrawText(dc, client, flags);
}

void TRotateLabel::DoDrawText(HDC dc, RECT rect, UINT flags) {
  std::string text = Caption();
  HFONT font = Font.Create();
  HGDIOBJ old = SelectObject(dc, font);
  if (textStyle_ != tsNone) {
    COLORREF shadow = GetSysColor(COLOR_BTNSHADOW), highlight = GetSysColor(COLOR_BTNHIGHLIGHT);
    COLORREF first = textStyle_ == tsRaised ? shadow : highlight;
    COLORREF second = textStyle_ == tsRaised ? highlight : shadow;
    RECT moved = rect;
    OffsetRect(&moved, 1, 1);
    SetTextColor(dc, first);
    DrawOnce(dc, moved, text, flags);
    moved = rect;
    OffsetRect(&moved, -1, -1);
    SetTextColor(dc, second);
    DrawOnce(dc, moved, text, flags);
  }
  SetTextColor(dc, Enabled() ? ColorToRGB(Font.Color) : GetSysColor(COLOR_GRAYTEXT));
  DrawOnce(dc, rect, text, flags);
  SelectObject(dc, old);
  DeleteObject(font);
}

void TRotateLabel::DrawOnce(HDC dc, const RECT& rect, const std::string& text, UINT flags) {
  if (escapement_ != 0) {
    TextOutRotated(dc, rect, text, escapement_);
  } else {
    RECT r = rect;
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &r, flags);
  }
}

void TRotateLabel::TextOutRotated(HDC dc, const RECT& rect, const std::string& text, int angle) {
  RECT r = rect;
  CalcRotatedOrigin(r, angle, text);
  HFONT turned = Font.Create(angle * 10);
  HGDIOBJ old = SelectObject(dc, turned);
  TextOutA(dc, r.left, r.top, text.c_str(), static_cast<int>(text.size()));
  SelectObject(dc, old);
  DeleteObject(turned);
}

void TRotateLabel::CalcRotatedOrigin(RECT& rect, int angle, const std::string& text) {
  SIZE size{};
  HDC screen = GetDC(nullptr);
  HFONT font = Font.Create();
  HGDIOBJ old = SelectObject(screen, font);
  GetTextExtentPoint32A(screen, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(screen, old);
  DeleteObject(font);
  ReleaseDC(nullptr, screen);

  const double w = size.cx, h = size.cy, a = angle;
  int ox, oy;
  if (angle <= 90) {
    ox = 0;
    oy = T(std::sin(Rad(a)) * w);
  } else if (angle <= 180) {
    ox = T(-std::cos(Rad(a)) * w);
    oy = T(std::sin(Rad(a)) * w + std::cos(Rad(180 - a)) * h);
  } else if (angle <= 270) {
    ox = T(-std::cos(Rad(a)) * w + std::sin(Rad(a - 180)) * h);
    oy = T(std::sin(Rad(270 - a)) * h);
  } else {
    ox = T(std::sin(Rad(360 - a)) * h);
    oy = 0;
  }
  rect.left += ox;
  rect.top += oy;

  const int bw = std::abs(T(std::cos(Rad(a)) * w)) + std::abs(T(std::sin(Rad(a)) * h));
  const int bh = std::abs(T(std::sin(Rad(a)) * w)) + std::abs(T(std::cos(Rad(a)) * h));
  if (AutoSize) {
    if (Width() != bw || Height() != bh) SetBounds(Left(), Top(), bw, bh);
  } else if (Alignment == taCenter) {
    rect.left += (Width() - bw) / 2;
  } else if (Alignment == taRightJustify) {
    rect.left += Width() - bw;
  }
}

bool TRotateLabel::SetProperty(const std::string& name, const FormValue& v) {
  if (name == "Escapement") SetEscapement(v.AsInt());
  else if (name == "TextStyle") SetTextStyle(static_cast<TTextStyle>(v.AsEnum({"tsNone", "tsRaised", "tsRecessed"})));
  else if (name == "Color") Color = ColorValue(v);
  else if (name == "Transparent") Transparent = v.AsBool();
  else if (name == "AutoSize") AutoSize = v.AsBool();
  else if (name == "Alignment")
    Alignment = static_cast<TAlignment>(v.AsEnum({"taLeftJustify", "taRightJustify", "taCenter"}));
  else if (name == "WordWrap") WordWrap = v.AsBool();
  else if (name == "ShowAccelChar") ShowAccelChar = v.AsBool();
  else if (Font.SetProperty(name, v)) {}
  else return TGraphicControl::SetProperty(name, v);
  return true;
}

// The banner controls: the gradient's bands and the turned label, drawn into memory bitmaps and
// read back, and both set from a form description.
#include <gtest/gtest.h>
#include <windows.h>
#include <cmath>
#include <memory>
#include <string>
#include <vector>
#include "extctrls.h"
#include "forms.h"
#include "formdesc.h"
#include "gradient_back.h"
#include "rotate_label.h"
#include "stdctrls.h"
#include "uitest.h"

namespace {

// A picture of a control: its client area painted into a memory bitmap through WM_PRINTCLIENT.
struct Picture {
  int width = 0, height = 0;
  std::vector<COLORREF> pixels;
  COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Painted over the whole bitmap before a control draws, so a pixel that still has it afterwards
// was left out by the control. The form's strip uses green or red bands, which never match it; a
// purple band at full intensity, RGB(255, 0, 255), would.
const COLORREF kSentinel = RGB(255, 0, 255);

// The message is sent straight to the control's own window, so the picture needs no message loop
// and leaves out whatever other windows lie over the control. The size is read anew on each call,
// so a second call sees a label that has resized itself.
Picture Print(TControl* control) {
  Picture p;
  RECT r;
  GetClientRect(control->Handle(), &r);
  p.width = r.right;
  p.height = r.bottom;
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
  bi.bmiHeader.biWidth = p.width;
  // A negative height makes the rows run from the top down, so row y starts at px[y * width] as
  // Picture::At expects. At 32 bits a pixel the rows have no padding between them.
  bi.bmiHeader.biHeight = -p.height;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(mem, dib);
  HBRUSH sentinel = CreateSolidBrush(kSentinel);
  FillRect(mem, &r, sentinel);
  DeleteObject(sentinel);
  SendMessageA(control->Handle(), WM_PRINTCLIENT, reinterpret_cast<WPARAM>(mem), PRF_CLIENT);
  // GDI may hold drawing calls back in a batch; they must reach the bitmap before its memory is
  // read directly.
  GdiFlush();
  auto* px = static_cast<const uint32_t*>(bits);
  // A bitmap pixel has red in its high byte and blue in its low one, a COLORREF the reverse, so
  // the parts are taken out and joined again: red is 0x00FF0000 in the bitmap and 0x000000FF as a
  // COLORREF.
  for (int i = 0; i < p.width * p.height; ++i)
    p.pixels.push_back(RGB((px[i] >> 16) & 0xFF, (px[i] >> 8) & 0xFF, px[i] & 0xFF));
  // A bitmap still selected into a device context can't be deleted, so the old one goes back
  // first. Deleting it also ends the memory behind bits, which is why the pixels were copied out.
  SelectObject(mem, old);
  DeleteObject(dib);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  return p;
}

// The sum of the three channel differences, from 0 to 765. RGB(255, 0, 0) and RGB(215, 0, 0) are
// 40 apart, which just falls within InkOf's default tolerance.
int Distance(COLORREF a, COLORREF b) {
  return std::abs(GetRValue(a) - GetRValue(b)) + std::abs(GetGValue(a) - GetGValue(b)) +
         std::abs(GetBValue(a) - GetBValue(b));
}

// The pixels near one colour: their count and mean position.
struct Ink {
  int count = 0;
  double x = 0, y = 0;
  // The starting values lie beyond any pixel, so the first match sets all four bounds. The bounds
  // are inclusive and mean something only when count is above 0.
  int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
};
Ink InkOf(const Picture& p, COLORREF color, int tolerance = 40) {
  Ink ink;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (Distance(p.At(x, y), color) <= tolerance) {
        ++ink.count;
        ink.x += x;
        ink.y += y;
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
  // Without a match the sums stay 0 and nothing is divided by zero.
  if (ink.count) {
    ink.x /= ink.count;
    ink.y /= ink.count;
  }
  return ink;
}
// Every pixel that is not the background.
Ink InkBesides(const Picture& p, COLORREF background) {
  // The comparison is exact, so blended pixels at the edges of letters count too. The mean isn't
  // worked out here: x and y stay 0.
  Ink ink;
  for (int y = 0; y < p.height; ++y)
    for (int x = 0; x < p.width; ++x)
      if (p.At(x, y) != background) {
        ++ink.count;
        ink.left = std::min(ink.left, x);
        ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y);
        ink.bottom = std::max(ink.bottom, y);
      }
  return ink;
}

// Measures the text as one level line, trailing blanks included: cx runs along the text and cy
// across it, whatever angle a label draws it at. The tests turn these two numbers into the sizes
// they expect.
SIZE TextSize(const TGraphicFont& font, const std::string& text) {
  HDC screen = GetDC(nullptr);
  HFONT f = font.Create();
  HGDIOBJ old = SelectObject(screen, f);
  SIZE s{};
  GetTextExtentPoint32A(screen, text.c_str(), static_cast<int>(text.size()), &s);
  SelectObject(screen, old);
  DeleteObject(f);
  ReleaseDC(nullptr, screen);
  return s;
}

// The base constructor receives the description first, then the Field initialisers fetch the
// controls by name, and Loaded() runs in the constructor's body, when all the pointers are set.
class TfmBanner : public TForm {
public:
  TfmBanner(TComponent* owner, const std::string& text);
  // Called here and not left to the base class, because this class's members and handlers still
  // exist at this point and are gone once TForm's destructor runs.
  ~TfmBanner() override { DestroyForm(); }
  TPanel* pnStrip = Field("pnStrip");
  TGradientBack* gbLogo = Field("gbLogo");
  TRotateLabel* rlblLogo = Field("rlblLogo");
  TButton* btnAbout = Field("btnAbout");
  TRotateLabel* rlblPlain = Field("rlblPlain");
  int LabelClicks = 0;
  void rlblLogoClick(TObject*) { ++LabelClicks; }

private:
  static const TFormHandler Handlers[];
};
// Ties the handler name written in the description, as in OnClick = rlblLogoClick, to the method.
const TFormHandler TfmBanner::Handlers[] = {{"rlblLogoClick", &TfmBanner::rlblLogoClick}};
TfmBanner::TfmBanner(TComponent* owner, const std::string& text)
    : TForm(owner, TFormDescription{"banner", text}, Handlers) {
  Loaded();
}

// The wizard's strip: the gradient fills it, the turned name lies over it, a windowed button
// at its foot; beside it a plain label on the form.
const char kBannerForm[] = R"(
object fmBanner: TfmBanner
  Caption = "Banner"
  ClientWidth = 300
  ClientHeight = 364
  BorderStyle = bsDialog
  object pnStrip: TPanel
    Left = 0
    Top = 0
    Width = 59
    Height = 364
    BevelOuter = bvNone
    object gbLogo: TGradientBack
      BackColor = clGreen
      Direction = gdDown
    end
    object rlblLogo: TRotateLabel
      Align = alClient
      Caption = "Marlith    "
      Escapement = 90
      TextStyle = tsNone
      Alignment = taCenter
      AutoSize = false
      Transparent = true
      FontName = "Times New Roman"
      FontHeight = 35
      FontBold = true
      FontItalic = true
      FontColor = clNavy
      OnClick = rlblLogoClick
    end
    object btnAbout: TButton
      Left = 0
      Top = 339
      Width = 59
      Height = 25
      Caption = "About"
    end
  end
  object rlblPlain: TRotateLabel
    Left = 80
    Top = 10
    Width = 150
    Height = 150
    Caption = "Plain"
  end
end
)";

struct Banner : ::testing::Test {
  // Pumping after Show lets the first paint finish, so a test starts with no update region
  // pending; the tests that call GetUpdateRect depend on that.
  void SetUp() override {
    form = std::make_unique<TfmBanner>(nullptr, kBannerForm);
    form->Show();
    uitest::Pump();
  }
  void TearDown() override {
    form.reset();
    uitest::Pump();
  }
  std::unique_ptr<TfmBanner> form;
};

// A label alone on a form of its own, for the drawing tests.
struct Label : ::testing::Test {
  // Restyles rlblPlain before the form is shown. Red letters on blue are 510 apart by Distance, so
  // a tolerance of 40 can't confuse them. Angle and style keep their defaults of 45 degrees and
  // tsRaised.
  void SetUp() override {
    form = std::make_unique<TfmBanner>(nullptr, kBannerForm);
    label = form->rlblPlain;
    label->Color = RGB(0, 0, 255);
    label->Font.Color = RGB(255, 0, 0);
    label->Font.Height = 24;
    label->Font.Bold = true;
    label->SetCaption("Quenvo");
    form->Show();
    uitest::Pump();
  }
  void TearDown() override {
    form.reset();
    uitest::Pump();
  }
  // Paints once so that an auto-sized label takes its size, then pictures it.
  Picture Draw() {
    Print(label);
    return Print(label);
  }
  std::unique_ptr<TfmBanner> form;
  // Owned by the form, so it dangles once TearDown has reset the form.
  TRotateLabel* label = nullptr;
};

}  // namespace

// --- the gradient ----------------------------------------------------------------------------

TEST(GradientColors, EachFamilyAtEveryIntensityInBothDirections) {
  struct Family {
    TGradColor color;
    int r, g, b;  // which components carry the intensity
  };
  const Family families[] = {{clAqua, 0, 1, 1},   {clBlue, 0, 0, 1}, {clGreen, 0, 1, 0}, {clPurple, 1, 0, 1},
                             {clRed, 1, 0, 0},    {clWhite, 1, 1, 1}, {clYellow, 1, 1, 0}};
  // Neither an owner nor a window is needed here: the colour table is checked without painting.
  TGradientBack gradient(nullptr);
  EXPECT_EQ(gradient.BackColor(), clBlue);
  EXPECT_EQ(gradient.Direction(), gdDown);
  EXPECT_EQ(gradient.Align(), alClient);
  for (const Family& f : families)
    for (TGradDirection d : {gdDown, gdUp}) {
      gradient.SetBackColor(f.color);
      gradient.SetDirection(d);
      // 255 is 17 * 15, so the steps meet both ends of the table.
      for (int i = 0; i < 256; i += 15) {
        // Downwards the table runs from full intensity to black, upwards from black to full. At i
        // = 15 the intensity is 240 down and 15 up.
        int a = d == gdDown ? 255 - i : i;
        EXPECT_EQ(gradient.Colors()[i], RGB(f.r * a, f.g * a, f.b * a)) << int(f.color) << " " << int(d) << " " << i;
      }
      int last = d == gdDown ? 0 : 255;
      EXPECT_EQ(gradient.Colors()[255], RGB(f.r * last, f.g * last, f.b * last));
    }
}

TEST_F(Banner, TheStripsBandsFromTopToBottom) {
  // 364 pixels: bands 2 pixels high, band 1 covering band 0 at the top, the last band from 362.
  Picture p = Print(form->gbLogo);
  ASSERT_EQ(p.width, 59);
  ASSERT_EQ(p.height, 364);
  EXPECT_EQ(p.At(0, 0), RGB(0, 254, 0));
  EXPECT_EQ(p.At(58, 0), RGB(0, 254, 0));
  EXPECT_EQ(p.At(0, 362), RGB(0, 0, 0));
  EXPECT_EQ(p.At(0, 363), RGB(0, 0, 0));
  // Row 361 still belongs to an earlier band, so black starts at row 362 exactly.
  EXPECT_NE(p.At(0, 361), RGB(0, 0, 0));
  // 255 is the highest green there is, so row 0 passes; after that no row may be brighter than the
  // one above it.
  int previous = 255;
  for (int y = 0; y < p.height; ++y) {
    // The column moves along with the row and starts again at 0 on row 59, so one read a row still
    // samples the full width of the strip.
    COLORREF c = p.At(y % 59, y);
    ASSERT_NE(c, kSentinel) << "row " << y << " unpainted";
    EXPECT_EQ(GetRValue(c), 0);
    EXPECT_EQ(GetBValue(c), 0);
    EXPECT_LE(GetGValue(c), previous) << "row " << y;
    previous = GetGValue(c);
  }
}

TEST_F(Banner, A255PixelGradientShowsOneBandPerRow) {
  // The gradient is aligned to the strip and takes its height from it.
  form->pnStrip->SetHeight(255);
  uitest::Pump();
  Picture p = Print(form->gbLogo);
  ASSERT_EQ(p.height, 255);
  // Band i + 1 covers row i (band 10 covers rows 9 and 10, band 11 the next two).
  for (int y = 0; y < 255; ++y) ASSERT_EQ(p.At(30, y), RGB(0, 254 - y, 0)) << "row " << y;

  // Upwards, band i has intensity i. Since band y + 1 shows on row y, row 0 has green 1 and row
  // 254 has 255.
  form->gbLogo->SetDirection(gdUp);
  p = Print(form->gbLogo);
  EXPECT_EQ(p.At(0, 0), RGB(0, 1, 0));
  EXPECT_EQ(p.At(0, 254), RGB(0, 255, 0));
  for (int y = 0; y < 255; ++y) ASSERT_EQ(p.At(5, y), RGB(0, y + 1, 0)) << "row " << y;
}

TEST_F(Banner, ASmallGradientStillEndsWithTheLastBand) {
  form->pnStrip->SetHeight(100);  // step below 1: bands of one pixel, several to a row
  uitest::Pump();
  Picture p = Print(form->gbLogo);
  EXPECT_EQ(p.At(0, 0), RGB(0, 252, 0));  // bands 0 to 3 begin at the top, 3 is drawn last
  // With 256 bands on 100 rows, at least 156 bands are painted over; band 255, black, must still
  // come out on the last row.
  EXPECT_EQ(p.At(0, 99), RGB(0, 0, 0));
  for (int y = 0; y < 100; ++y) ASSERT_NE(p.At(0, y), kSentinel) << y;
}

TEST_F(Banner, ErasingTheBackgroundDrawsNothing) {
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  HBITMAP bitmap = CreateCompatibleBitmap(screen, 59, 364);
  HGDIOBJ old = SelectObject(mem, bitmap);
  RECT r{0, 0, 59, 364};
  HBRUSH sentinel = CreateSolidBrush(kSentinel);
  FillRect(mem, &r, sentinel);
  // A result of 1 tells Windows that the background is dealt with, so it doesn't fill it before
  // the bands are painted.
  EXPECT_EQ(SendMessageA(form->gbLogo->Handle(), WM_ERASEBKGND, reinterpret_cast<WPARAM>(mem), 0), 1);
  EXPECT_EQ(GetPixel(mem, 10, 10), kSentinel);
  DeleteObject(sentinel);
  SelectObject(mem, old);
  DeleteObject(bitmap);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
}

TEST_F(Banner, ANewColourIsPaintedAtOnceEvenTheSameOne) {
  // The label lies over the whole strip, and the pixel read below must come from the gradient
  // itself.
  form->rlblLogo->Hide();
  uitest::Pump();
  HWND wnd = form->gbLogo->Handle();
  // Reads what is on the window already. Print would make the control paint and so couldn't show
  // whether the setter had done it.
  HDC dc = GetDC(wnd);
  auto pixel = [&] { return GetPixel(dc, 30, 0); };
  ASSERT_EQ(pixel(), RGB(0, 254, 0));
  form->gbLogo->SetBackColor(clRed);  // no message runs before the check
  EXPECT_EQ(pixel(), RGB(254, 0, 0));
  RECT r{0, 0, 59, 30};
  // Blacked out by hand, because otherwise the pixel would be red with or without a second paint.
  FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
  ASSERT_EQ(pixel(), RGB(0, 0, 0));
  form->gbLogo->SetBackColor(clRed);
  EXPECT_EQ(pixel(), RGB(254, 0, 0));
  ReleaseDC(wnd, dc);
}

TEST_F(Banner, TheTransparentNameOverANewColourFollowsInTheNextPaint) {
  RECT update;
  // The last argument, FALSE, keeps the query from sending an erase message. Nothing may be
  // pending yet, or the check after SetDirection would prove nothing.
  ASSERT_FALSE(GetUpdateRect(form->rlblLogo->Handle(), &update, FALSE));
  form->gbLogo->SetDirection(gdUp);
  EXPECT_TRUE(GetUpdateRect(form->rlblLogo->Handle(), &update, FALSE));
  EXPECT_FALSE(GetUpdateRect(form->btnAbout->Handle(), &update, FALSE)) << "opaque controls are left alone";
  uitest::Pump();
  Picture p = Print(form->rlblLogo);
  // Upwards the bottom band is full green. The button covers this spot on the screen, but Print
  // draws the label alone.
  EXPECT_EQ(p.At(0, 363), RGB(0, 255, 0));
}

TEST_F(Banner, FromTheDescription) {
  EXPECT_EQ(form->gbLogo->BackColor(), clGreen);
  EXPECT_EQ(form->gbLogo->Direction(), gdDown);
  EXPECT_EQ(form->gbLogo->Width(), 59) << "aligned to the strip's client area";
  EXPECT_EQ(form->gbLogo->Height(), 364);
  TRotateLabel* l = form->rlblLogo;
  EXPECT_EQ(l->Escapement(), 90);
  EXPECT_EQ(l->TextStyle(), tsNone);
  EXPECT_EQ(l->Alignment, TRotateLabel::taCenter);
  EXPECT_FALSE(l->AutoSize);
  EXPECT_TRUE(l->Transparent);
  EXPECT_EQ(l->Font.Name, "Times New Roman");
  EXPECT_EQ(l->Font.Height, 35);
  EXPECT_TRUE(l->Font.Bold);
  EXPECT_TRUE(l->Font.Italic);
  EXPECT_EQ(ColorToRGB(l->Font.Color), RGB(0, 0, 128));
  // The four trailing blanks must survive the parsing: they shift the letters along the strip.
  EXPECT_EQ(l->Caption(), "Marlith    ");
  // A label's own defaults: 45 degrees, raised, Arial.
  EXPECT_EQ(form->rlblPlain->Escapement(), 45);
  EXPECT_EQ(form->rlblPlain->TextStyle(), tsRaised);
  EXPECT_EQ(form->rlblPlain->Font.Name, "Arial");
}

TEST(BannerDescription, BadValuesNameTheirPlace) {
  const std::pair<std::string, std::string> cases[] = {
      {"BackColor = clGreen", "BackColor = clOrange"},
      {"Direction = gdDown", "Direction = gdSideways"},
      {"FontColor = clNavy", "FontColor = clNavvy"},
      {"TextStyle = tsNone", "TextStyle = tsEmbossed"},
  };
  for (const auto& [good, bad] : cases) {
    std::string text = kBannerForm;
    // Each good text has to occur in kBannerForm, since replace throws std::out_of_range when find
    // returns npos. Only its first occurrence is changed.
    text.replace(text.find(good), good.size(), bad);
    // Everything before the first blank: "BackColor = clOrange" gives "BackColor", which the
    // message must contain after a dot.
    std::string property = bad.substr(0, bad.find(' '));
    try {
      TfmBanner form(nullptr, text);
      ADD_FAILURE() << bad << " accepted";
    } catch (const EFormDescError& e) {
      EXPECT_NE(e.Message.find("." + property), std::string::npos) << e.Message;
      EXPECT_NE(e.Message.find("invalid value"), std::string::npos) << e.Message;
    }
  }
}

TEST_F(Banner, GraphicControlsLieBelowWindowedOnesInTheOrderMade) {
  // From the top: the button, the label, the gradient; as windowless controls would paint.
  HWND top = GetWindow(form->pnStrip->Handle(), GW_CHILD);
  // GW_CHILD gives the topmost child and GW_HWNDNEXT the one below it. The description names
  // gradient, label and button in that order, so of the two graphic controls the later one lies
  // higher.
  EXPECT_EQ(top, form->btnAbout->Handle());
  EXPECT_EQ(GetWindow(top, GW_HWNDNEXT), form->rlblLogo->Handle());
  EXPECT_EQ(GetWindow(form->rlblLogo->Handle(), GW_HWNDNEXT), form->gbLogo->Handle());
  // The button still takes clicks where it lies over the label.
  RECT r;
  GetWindowRect(form->btnAbout->Handle(), &r);
  POINT centre{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
  EXPECT_EQ(WindowFromPoint(centre), form->btnAbout->Handle());
  // The label takes its own clicks.
  uitest::ClickAt(form->rlblLogo->Handle(), 20, 100);
  EXPECT_EQ(form->LabelClicks, 1);
}

TEST_F(Banner, TheTransparentNameShowsTheGradientAroundItsLetters) {
  Picture p = Print(form->rlblLogo);
  // The gradient alone serves as the reference; it has the label's size, so equal coordinates can
  // be compared directly.
  Picture bands = Print(form->gbLogo);
  ASSERT_EQ(p.height, bands.height);
  // Corners: no letters there, only the bands below.
  EXPECT_EQ(p.At(0, 0), bands.At(0, 0));
  EXPECT_EQ(p.At(58, 200), bands.At(58, 200));
  EXPECT_EQ(p.At(0, 363), bands.At(0, 363));
  // The name is drawn in navy, upwards, around the strip's centre.
  Ink navy = InkOf(p, RGB(0, 0, 128), 30);
  // Stops here when no letters are found, as the bounds checked below would then be meaningless.
  ASSERT_GT(navy.count, 50);
  SIZE text = TextSize(form->rlblLogo->Font, "Marlith    ");
  EXPECT_GT(navy.bottom - navy.top, navy.right - navy.left) << "upwards";
  // Alignment centre at 90 degrees: the text starts at the centre less half its height.
  int start = (59 - text.cy) / 2;
  // For a text 39 pixels high, start is (59 - 39) / 2 = 10, and the letters must stay between
  // columns 9 and 50.
  EXPECT_GE(navy.left, start - 1);
  EXPECT_LE(navy.right, start + text.cy + 1);
  // The text starts its whole length (trailing blanks included) below the top and runs up:
  // the letters come first, at the bottom, and the blanks above them.
  EXPECT_LE(navy.bottom, text.cx + 1);
  // If the whole text is 150 long and the name without blanks 120, the letters reach no higher
  // than row 150 - 120 - 2 = 28.
  EXPECT_GE(navy.top, text.cx - TextSize(form->rlblLogo->Font, "Marlith").cx - 2);
}

// --- the turned label ------------------------------------------------------------------------

TEST(RotateLabelAngle, FoldedIntoZeroTo360) {
  TRotateLabel label(nullptr);
  const std::pair<int, int> cases[] = {{-90, 270}, {450, 90},  {720, 360}, {-360, 0},  {-361, 359},
                                       {-720, 0},  {-405, 315}, {361, 1},  {0, 0},     {360, 360},
                                       {180, 180}, {1080, 360}, {-1, 359}};
  // The cases fit one rule: above 360, take 360 off until the angle is at most 360; below 0, add
  // 360 until it is at least 0. So 720 ends at 360, but -720 at 0, and -405 becomes 315.
  for (auto [value, folded] : cases) {
    label.SetEscapement(value);
    EXPECT_EQ(label.Escapement(), folded) << value;
  }
}

TEST_F(Label, SettingTheAngleOrStyleItHasDoesNotRepaint) {
  HWND wnd = label->Handle();
  RECT update;
  ASSERT_FALSE(GetUpdateRect(wnd, &update, FALSE));
  // Both values are the label's defaults, which SetUp leaves alone; a change of default would have
  // to be followed here.
  label->SetEscapement(45);
  label->SetTextStyle(tsRaised);
  EXPECT_FALSE(GetUpdateRect(wnd, &update, FALSE));
  label->SetEscapement(405);  // folds to 45, but is not the angle held
  EXPECT_TRUE(GetUpdateRect(wnd, &update, FALSE));
  // Paints the pending region away, so that the next one can only come from the change of style.
  uitest::Pump();
  label->SetTextStyle(tsRecessed);
  EXPECT_TRUE(GetUpdateRect(wnd, &update, FALSE));
}

TEST_F(Label, AtNinetyDegreesAnAutoSizedLabelStandsUpright) {
  label->SetTextStyle(tsNone);
  label->SetEscapement(90);
  SIZE text = TextSize(label->Font, "Quenvo");
  Picture p = Draw();
  // A quarter turn swaps the sides: the line height becomes the width and the text length the
  // height.
  EXPECT_EQ(label->Width(), text.cy);
  EXPECT_EQ(label->Height(), text.cx);
  Ink red = InkOf(p, RGB(255, 0, 0));
  ASSERT_GT(red.count, 20);
  EXPECT_GT(red.bottom - red.top, 2 * (red.right - red.left)) << "the text runs up";
  // For a text 80 long, the ink has to reach below row 60.
  EXPECT_GT(red.bottom, text.cx * 3 / 4) << "it starts near the bottom";
}

TEST_F(Label, EveryAngleKeepsTheTextInsideTheAutoSizedLabel) {
  label->SetTextStyle(tsNone);
  SIZE text = TextSize(label->Font, "Quenvo");
  for (int angle : {0, 30, 60, 90, 120, 150, 180, 210, 240, 270, 300, 330, 360}) {
    label->SetEscapement(angle);
    Picture p = Draw();
    Ink ink = InkBesides(p, RGB(0, 0, 255));
    ASSERT_GT(ink.count, 20) << angle;
    if (angle == 0) continue;  // at 0 the label keeps the size it has
    double r = angle * 3.14159265358979 / 180;
    // The box around a turned rectangle. A text of 80 by 24 at 30 degrees gives 69.3 + 12, cut to
    // 81, for the width and 40 + 20.8, cut to 60, for the height. The tolerance of 2 below takes
    // up differences in rounding.
    int w = int(std::abs(std::cos(r)) * text.cx + std::abs(std::sin(r)) * text.cy);
    int h = int(std::abs(std::sin(r)) * text.cx + std::abs(std::cos(r)) * text.cy);
    EXPECT_NEAR(label->Width(), w, 2) << angle;
    EXPECT_NEAR(label->Height(), h, 2) << angle;
    // The letters fill the label's box: a text started in the wrong place is cut off.
    EXPECT_GT(ink.right - ink.left + 1, label->Width() / 2) << angle;
    EXPECT_GT(ink.bottom - ink.top + 1, label->Height() / 2) << angle;
  }
}

TEST_F(Label, RaisedAndRecessedTextHaveTheirLightAndShadowSides) {
  COLORREF highlight = GetSysColor(COLOR_BTNHIGHLIGHT), shadow = GetSysColor(COLOR_BTNSHADOW);
  // With equal system colours the two sides couldn't be told apart.
  ASSERT_NE(highlight, shadow);
  // How often a pixel of one colour lies just above, or just below, a pixel of the letters.
  auto edges = [](const Picture& p, COLORREF color, int& above, int& below) {
    // Cleared on each call, so the same four counters can serve both styles.
    above = below = 0;
    auto is = [&](int x, int y, COLORREF c) { return Distance(p.At(x, y), c) <= 40; };
    // The first and last rows are left out, since each pixel is compared with its neighbours above
    // and below.
    for (int y = 1; y + 1 < p.height; ++y)
      for (int x = 0; x < p.width; ++x)
        if (is(x, y, color)) {
          above += is(x, y + 1, RGB(255, 0, 0));
          below += is(x, y - 1, RGB(255, 0, 0));
        }
  };
  for (int angle : {0, 90}) {
    // The light comes from the top of the label at both angles; it doesn't turn with the text.
    label->SetEscapement(angle);
    label->SetTextStyle(tsRaised);
    Picture p = Draw();
    int lightAbove, lightBelow, darkAbove, darkBelow;
    edges(p, highlight, lightAbove, lightBelow);
    edges(p, shadow, darkAbove, darkBelow);
    // Some light pixels may touch a letter from the wrong side, so a clear majority is asked for:
    // with 3 below, more than 11 must lie above.
    EXPECT_GT(lightAbove, 2 * lightBelow + 5) << "raised: light on top, angle " << angle;
    EXPECT_GT(darkBelow, 2 * darkAbove + 5) << "raised: shadow below, angle " << angle;

    label->SetTextStyle(tsRecessed);
    p = Draw();
    edges(p, highlight, lightAbove, lightBelow);
    edges(p, shadow, darkAbove, darkBelow);
    EXPECT_GT(lightBelow, 2 * lightAbove + 5) << "recessed: light below, angle " << angle;
    EXPECT_GT(darkAbove, 2 * darkBelow + 5) << "recessed: shadow on top, angle " << angle;

    label->SetTextStyle(tsNone);
    p = Draw();
    EXPECT_EQ(InkOf(p, highlight, 10).count, 0) << angle;
    EXPECT_GT(InkOf(p, RGB(255, 0, 0)).count, 20) << angle;
  }
}

TEST_F(Label, ADisabledRaisedLabelDrawsBothPassesAndTheCaptionInGrey) {
  label->SetEscapement(0);
  label->SetEnabled(false);
  Picture p = Draw();
  // The style is still the default tsRaised, so highlight and shadow stay, while the font's red
  // must give way to the grey entirely.
  EXPECT_EQ(InkOf(p, RGB(255, 0, 0)).count, 0);
  EXPECT_GT(InkOf(p, GetSysColor(COLOR_BTNHIGHLIGHT)).count, 5);
  EXPECT_GT(InkOf(p, GetSysColor(COLOR_BTNSHADOW)).count, 5);
  EXPECT_GT(InkOf(p, GetSysColor(COLOR_GRAYTEXT)).count, 20);
}

TEST_F(Label, WordWrapActsOnlyAtAngleZero) {
  label->SetTextStyle(tsNone);
  label->AutoSize = false;
  label->WordWrap = true;
  label->SetCaption("Quenvo Quenvo Quenvo");
  SIZE word = TextSize(label->Font, "Quenvo ");
  // Wide enough for one word but not for two, so three words need three lines.
  label->SetBounds(80, 10, word.cx + 4, 200);
  label->SetEscapement(0);
  Ink wrapped = InkOf(Draw(), RGB(255, 0, 0));
  EXPECT_GT(wrapped.bottom - wrapped.top, 2 * word.cy) << "three lines";
  label->SetEscapement(90);
  // Now there is room in both directions, so a second column of text could only come from
  // wrapping.
  label->SetBounds(80, 10, 200, 400);
  Ink turned = InkOf(Draw(), RGB(255, 0, 0));
  EXPECT_LT(turned.right - turned.left, 2 * word.cy) << "one line";
}

TEST_F(Label, ANonTransparentLabelFillsItsColour) {
  label->SetEscapement(90);
  Picture p = Draw();
  EXPECT_EQ(p.At(0, 0), RGB(0, 0, 255));
  // With tolerance 0 this counts exactly the pixels the label left unpainted.
  EXPECT_EQ(InkOf(p, kSentinel, 0).count, 0);
}

// The picture module's icons and metafiles, and the picture holder's choice by extension.
#include <gtest/gtest.h>
#include <windows.h>
#include "graphics.h"
#include "preview_support.h"

using namespace previews;

namespace {
// Expected metafile sizes are worked out from the screen's own pixels per inch, so the tests hold
// on a display scaled to 120 or 144 as well as at 96.
int ScreenDpiX() {
  HDC dc = GetDC(nullptr);
  int dpi = GetDeviceCaps(dc, LOGPIXELSX);
  ReleaseDC(nullptr, dc);
  return dpi;
}
// Asked for apart from the horizontal value, since a device reports its two resolutions
// separately.
int ScreenDpiY() {
  HDC dc = GetDC(nullptr);
  int dpi = GetDeviceCaps(dc, LOGPIXELSY);
  ReleaseDC(nullptr, dc);
  return dpi;
}
const COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kGreen = RGB(0, 255, 0);
}  // namespace

// The largest image stands between two smaller ones, so neither the first nor the last entry can
// pass by position. Its frame is 4 pixels wide: (5, 5) is just inside and red, while (1, 1) and
// the far corner (47, 31) are transparent and take the button face colour.
TEST(Icon, TheLargestImageAtItsOwnSizeWithItsTransparentPartsOnTheButtonFace) {
  ScratchDir dir("iconlargest");
  WriteFileBytes(dir / "a.ico", IconBytes({{16, 16, 32, kGreen}, {48, 32, 32, kRed, 4}, {24, 24, 32, kBlue}}));
  TIcon icon;
  icon.LoadFromFile(dir / "a.ico");
  ASSERT_EQ(icon.Width(), 48);
  ASSERT_EQ(icon.Height(), 32);
  EXPECT_NE(icon.Handle(), nullptr);
  const TBitmap& b = icon.AsBitmap();
  EXPECT_TRUE(Near(b.Pixel(24, 16), kRed, 2));
  EXPECT_TRUE(Near(b.Pixel(5, 5), kRed, 2));
  EXPECT_TRUE(Near(b.Pixel(1, 1), GetSysColor(COLOR_BTNFACE), 2));
  EXPECT_TRUE(Near(b.Pixel(47, 31), GetSysColor(COLOR_BTNFACE), 2));
}

// Both orders of the same pair are loaded: 32 bits must win over 24 whether it comes second or
// first in the directory.
TEST(Icon, AmongImagesOfOneSizeTheOneWithMoreColours) {
  ScratchDir dir("icondepth");
  WriteFileBytes(dir / "d.ico", IconBytes({{32, 32, 24, kBlue}, {32, 32, 32, kRed}}));
  TIcon icon;
  icon.LoadFromFile(dir / "d.ico");
  EXPECT_TRUE(Near(icon.AsBitmap().Pixel(16, 16), kRed, 2));
  WriteFileBytes(dir / "e.ico", IconBytes({{32, 32, 32, kRed}, {32, 32, 24, kBlue}}));
  icon.LoadFromFile(dir / "e.ico");
  EXPECT_TRUE(Near(icon.AsBitmap().Pixel(16, 16), kRed, 2));
}

// Each bad file is one good icon with a single thing spoiled, so a refusal points at that check.
// The good icon is 16 x 16 and green, and must still be there after every failed load.
TEST(Icon, FilesThatAreNoIconAreRefusedAndThePictureStays) {
  ScratchDir dir("iconbad");
  std::vector<uint8_t> good = IconBytes({{16, 16, 32, kGreen}});
  std::vector<uint8_t> cursor = good;
  cursor[2] = 2;  // a cursor file's type
  std::vector<uint8_t> noImages = good;
  // Byte 4 is the low byte of the image count, which follows two 16-bit words.
  noImages[4] = 0;
  std::vector<uint8_t> beyond = good;
  // The one directory entry starts at byte 6 and its offset field 12 bytes later, at 18. Setting
  // the two low bytes turns the offset 22 into 65535, in a file of 1150 bytes.
  beyond[18] = 0xFF;  // the image's offset points past the end
  beyond[19] = 0xFF;
  // 30 bytes keep the 22 of header and directory and only 8 of the image's 40-byte header.
  std::vector<uint8_t> cut(good.begin(), good.begin() + 30);
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {{"cursor", cursor}, {"no images", noImages}, {"offset beyond the end", beyond},
               {"cut short", cut}, {"a bitmap", BitmapBytes(8, 8, 24, [](int, int) { return kRed; })}};
  // One icon object serves all the cases: it holds the good picture before the first bad file, so
  // the checks after each catch show that a failed load replaced nothing.
  TIcon icon;
  WriteFileBytes(dir / "good.ico", good);
  icon.LoadFromFile(dir / "good.ico");
  for (const Case& c : cases) {
    WriteFileBytes(dir / "bad.ico", c.bytes);
    try {
      icon.LoadFromFile(dir / "bad.ico");
      ADD_FAILURE() << c.name << " was loaded";
    } catch (const EInvalidGraphic& e) {
      EXPECT_STREQ(e.what(), "Icon image is not valid") << c.name;
    }
    EXPECT_EQ(icon.Width(), 16) << c.name;
    EXPECT_TRUE(Near(icon.AsBitmap().Pixel(8, 8), kGreen, 2)) << c.name;
  }
}

// 2540 hundredths of a millimetre are one inch and 1270 half an inch, so at 96 pixels per inch the
// picture is 96 x 48.
TEST(Metafile, AnEnhancedMetafileIsItsFrameAtTheScreensResolution) {
  ScratchDir dir("emf");
  // 1 inch by half an inch, in hundredths of a millimetre.
  WriteEnhancedMetafile(dir / "half.emf", 2540, 1270);
  TMetafile mf;
  mf.LoadFromFile(dir / "half.emf");
  ASSERT_EQ(mf.Width(), ScreenDpiX());
  ASSERT_EQ(mf.Height(), ScreenDpiY() / 2);
  EXPECT_NE(mf.Handle(), nullptr);
  const TBitmap& b = mf.AsBitmap();
  EXPECT_TRUE(Near(b.Pixel(mf.Width() / 4, mf.Height() / 2), kRed, 2));
  // What the drawing leaves unpainted shows the button face.
  EXPECT_TRUE(Near(b.Pixel(mf.Width() * 3 / 4, mf.Height() / 2), GetSysColor(COLOR_BTNFACE), 2));
}

// 400 by 100 units at 200 to the inch are 2 by 0.5 inches, or 192 x 48 pixels at 96 per inch. The
// samples a quarter and three quarters across fall well inside the red and blue halves, away from
// the seam.
TEST(Metafile, APlaceableWindowsMetafileIsItsBoundsAtTheScreensResolution) {
  ScratchDir dir("wmf");
  WriteFileBytes(dir / "p.wmf", WindowsMetafileBytes(400, 100, 200, true));  // 2 by 0.5 inches
  TMetafile mf;
  mf.LoadFromFile(dir / "p.wmf");
  ASSERT_EQ(mf.Width(), 2 * ScreenDpiX());
  ASSERT_EQ(mf.Height(), ScreenDpiY() / 2);
  const TBitmap& b = mf.AsBitmap();
  EXPECT_TRUE(Near(b.Pixel(mf.Width() / 4, mf.Height() / 2), kRed, 2));
  EXPECT_TRUE(Near(b.Pixel(mf.Width() * 3 / 4, mf.Height() / 2), kBlue, 2));
}

TEST(Metafile, TheContentDecidesNotTheExtensionAndOtherFilesAreRefused) {
  ScratchDir dir("metakinds");
  WriteEnhancedMetafile(dir / "real.emf", 2540, 2540);
  // The bytes are those of an enhanced metafile and only the name says otherwise, so a loader
  // going by extension would fail here.
  ASSERT_TRUE(CopyOver(dir / "real.emf", dir / "named.wmf"));
  TMetafile mf;
  mf.LoadFromFile(dir / "named.wmf");
  EXPECT_EQ(mf.Width(), ScreenDpiX());

  std::vector<uint8_t> noInch = WindowsMetafileBytes(100, 100, 100, true);
  // Bytes 14 and 15 are the units per inch, after a 4-byte key, a 2-byte handle and four 2-byte
  // bounds. Zero there gives no size to work out.
  noInch[14] = noInch[15] = 0;
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
  } cases[] = {{"without the placeable header", WindowsMetafileBytes(100, 100, 100, false)},
               {"no units to the inch", noInch},
               {"a bitmap", BitmapBytes(8, 8, 24, [](int, int) { return kRed; })},
               {"empty", {}}};
  for (const Case& c : cases) {
    WriteFileBytes(dir / "bad.wmf", c.bytes);
    try {
      mf.LoadFromFile(dir / "bad.wmf");
      ADD_FAILURE() << c.name << " was loaded";
    } catch (const EInvalidGraphic& e) {
      EXPECT_STREQ(e.what(), "Metafile is not valid") << c.name;
    }
    // The width is still the one inch of named.wmf, the last good load.
    EXPECT_EQ(mf.Width(), ScreenDpiX()) << c.name;
  }
}

// The names mix upper and lower case, so the choice must ignore case. Each case gets its own
// TPicture, so the graphic found can only come from that load.
TEST(Picture, TheExtensionPicksTheKindOfPicture) {
  ScratchDir dir("picturekinds");
  WriteFileBytes(dir / "a.ICO", IconBytes({{16, 16, 32, kGreen}}));
  WriteEnhancedMetafile(dir / "b.Emf", 2540, 2540);
  WriteFileBytes(dir / "c.WMF", WindowsMetafileBytes(100, 100, 100, true));
  WriteSolidBitmap(dir / "d.bmp", 5, 5, kRed);
  WriteFileBytes(dir / "e.gif", std::string("GIF89a"));
  struct Case {
    const char* file;
    const char* kind;
  } cases[] = {{"a.ICO", "icon"}, {"b.Emf", "metafile"}, {"c.WMF", "metafile"}, {"d.bmp", "bitmap"}};
  for (const Case& c : cases) {
    TPicture p;
    p.LoadFromFile(dir / c.file);
    // The kind is read from the dynamic type of the graphic the picture holds, not from anything
    // the picture says about itself.
    const char* kind = dynamic_cast<TIcon*>(p.Graphic())       ? "icon"
                       : dynamic_cast<TMetafile*>(p.Graphic()) ? "metafile"
                       : dynamic_cast<TBitmap*>(p.Graphic())   ? "bitmap"
                                                               : "other";
    EXPECT_STREQ(kind, c.kind) << c.file;
  }
  // The refused file has a GIF signature and nothing more; the expected message names the
  // extension, not the contents.
  TPicture p;
  try {
    p.LoadFromFile(dir / "e.gif");
    ADD_FAILURE() << "a GIF was loaded";
  } catch (const EInvalidGraphic& e) {
    EXPECT_STREQ(e.what(), "Unknown picture file extension (.gif)");
  }
}

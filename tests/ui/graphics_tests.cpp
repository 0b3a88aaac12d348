/*
 * Writes picture files into scratch directories, loads them through TJPEGImage, TBitmap and
 * TPicture, and compares sizes, pixels and error texts with what was written. Pixels decoded from
 * a JPEG are compared with Near, as the compression is lossy, while bitmaps must match exactly.
 * Damaged files are made by patching or cutting the bytes of a good one, so each differs from a
 * readable file in a known way. The tests of refused files load a good picture first and look at
 * it again after the failure, because a failed load must leave the held picture alone.
 */
#include <gtest/gtest.h>
#include <windows.h>
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>
#include <jerror.h>
#include "testfiles.h"
#include "testpictures.h"
#include "graphics.h"

namespace {
// Four quadrants: red, green / blue, white.
COLORREF Quadrants(int x, int y, int w, int h) {
  // Integer halves put the middle column or row of an odd size on the right or bottom: with w = 37
  // the left part is columns 0 to 17 and the right part 18 to 36.
  bool right = x >= w / 2, bottom = y >= h / 2;
  if (!bottom) return right ? RGB(0, 255, 0) : RGB(255, 0, 0);
  return right ? RGB(255, 255, 255) : RGB(0, 0, 255);
}

// Offset of the start-of-frame marker's height field in a baseline JPEG.
size_t FrameSizeOffset(const std::vector<uint8_t>& j) {
  // Starts after the two-byte start marker. From the 0xFF the frame header holds two marker bytes,
  // two of length and one of precision, so the height is at i + 5 and the width at i + 7. The
  // bound keeps the last width byte, i + 8, inside the data.
  for (size_t i = 2; i + 8 < j.size(); ++i)
    if (j[i] == 0xFF && j[i + 1] == 0xC0) return i + 5;
  // Zero means no baseline frame was found; a real result is at least 7.
  return 0;
}
}  // namespace

TEST(Jpeg, DecodesFullSizeInto24BitPixels) {
  ScratchDir dir("jpegdecode");
  const int w = 64, h = 48;
  WriteJpeg(dir / "q.jpg", w, h, [&](int x, int y) { return Quadrants(x, y, w, h); });
  TJPEGImage jpeg;
  jpeg.LoadFromFile(dir / "q.jpg");
  ASSERT_EQ(jpeg.Width(), w);
  ASSERT_EQ(jpeg.Height(), h);
  const TBitmap& b = jpeg.AsBitmap();
  // The samples lie 8 pixels in from the corners, well away from the colour borders at x = 32 and
  // y = 24, where lossy coding may blur.
  EXPECT_TRUE(Near(b.Pixel(8, 8), RGB(255, 0, 0)));
  EXPECT_TRUE(Near(b.Pixel(w - 8, 8), RGB(0, 255, 0)));
  EXPECT_TRUE(Near(b.Pixel(8, h - 8), RGB(0, 0, 255)));
  EXPECT_TRUE(Near(b.Pixel(w - 8, h - 8), RGB(255, 255, 255)));
}

TEST(Jpeg, GrayscaleComesOutAsThreeEqualChannels) {
  ScratchDir dir("jpeggray");
  // The step from 40 to 200 falls at x = 8, the edge of an 8-pixel JPEG block, so each block is a
  // single flat grey.
  WriteJpeg(dir / "g.jpg", 16, 16, [](int x, int) { return x < 8 ? RGB(40, 40, 40) : RGB(200, 200, 200); }, 100, true);
  TJPEGImage jpeg;
  jpeg.LoadFromFile(dir / "g.jpg");
  EXPECT_TRUE(Near(jpeg.AsBitmap().Pixel(2, 2), RGB(40, 40, 40), 6));
  EXPECT_TRUE(Near(jpeg.AsBitmap().Pixel(13, 13), RGB(200, 200, 200), 6));
}

TEST(Jpeg, BitmapSavedFromJpegIsA24BitWindowsBitmap) {
  ScratchDir dir("jpegsave");
  const int w = 37, h = 21;  // odd width: rows are padded
  WriteJpeg(dir / "q.jpg", w, h, [&](int x, int y) { return Quadrants(x, y, w, h); });
  TJPEGImage jpeg;
  jpeg.LoadFromFile(dir / "q.jpg");
  TBitmap bmp;
  bmp.Assign(jpeg);
  bmp.SaveToFile(dir / "out.bmp");

  std::string raw = ReadFileBytes(dir / "out.bmp");
  // Rows are rounded up to a multiple of four bytes: 37 * 3 = 111 becomes 112. With 21 rows and 54
  // bytes of headers the file must be 2406 bytes long.
  const int stride = (w * 3 + 3) & ~3;
  ASSERT_EQ(raw.size(), size_t(54 + stride * h));
  BITMAPFILEHEADER fh;
  BITMAPINFOHEADER ih;
  // Copied out rather than cast, since the second header starts at byte 14 and would not be
  // aligned for its structure.
  std::memcpy(&fh, raw.data(), sizeof(fh));
  std::memcpy(&ih, raw.data() + 14, sizeof(ih));
  EXPECT_EQ(fh.bfType, 0x4D42);
  EXPECT_EQ(fh.bfSize, raw.size());
  EXPECT_EQ(fh.bfOffBits, 54u);
  EXPECT_EQ(ih.biWidth, w);
  // A positive height says that the rows are stored bottom up.
  EXPECT_EQ(ih.biHeight, h);
  EXPECT_EQ(ih.biBitCount, 24);
  EXPECT_EQ(ih.biCompression, DWORD(BI_RGB));

  // The system's own loader reads it, with the same pixels.
  HBITMAP sys = static_cast<HBITMAP>(LoadImageA(nullptr, (dir / "out.bmp").c_str(), IMAGE_BITMAP, 0, 0,
                                                LR_LOADFROMFILE | LR_CREATEDIBSECTION));
  ASSERT_NE(sys, nullptr);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, sys);
  for (auto [x, y] : {std::pair{1, 1}, {w - 2, 1}, {1, h - 2}, {w - 2, h - 2}})
    EXPECT_EQ(GetPixel(dc, x, y), bmp.Pixel(x, y)) << x << "," << y;
  // The bitmap must be out of the device context before it is deleted, so the old object goes back
  // first.
  SelectObject(dc, old);
  DeleteDC(dc);
  DeleteObject(sys);

  // A handle for image controls carries the same pixels.
  HBITMAP handle = bmp.CreateHandle();
  ASSERT_NE(handle, nullptr);
  dc = CreateCompatibleDC(nullptr);
  old = SelectObject(dc, handle);
  EXPECT_EQ(GetPixel(dc, w - 2, h - 2), bmp.Pixel(w - 2, h - 2));
  SelectObject(dc, old);
  DeleteDC(dc);
  // The test deletes the handle CreateHandle gave it.
  DeleteObject(handle);

  TBitmap back;
  back.LoadFromFile(dir / "out.bmp");
  ASSERT_EQ(back.Width(), w);
  // Only the 111 pixel bytes of a row are compared; the padding byte carries no picture.
  for (int y = 0; y < h; ++y) EXPECT_EQ(std::memcmp(back.ScanLine(y), bmp.ScanLine(y), w * 3), 0) << y;
}

TEST(Jpeg, BadFilesRaiseJpegErrorsAndKeepThePicture) {
  ScratchDir dir("jpegbad");
  const int w = 32, h = 16;
  std::vector<uint8_t> good = JpegBytes(w, h, [&](int x, int y) { return Quadrants(x, y, w, h); });
  WriteFileBytes(dir / "good.jpg", good);

  WriteFileBytes(dir / "text.jpg", std::string("this is not a picture at all"));
  WriteFileBytes(dir / "empty.jpg", std::string());
  std::vector<uint8_t> cut(good.begin(), good.begin() + 12);  // SOI and part of a header
  WriteFileBytes(dir / "cut.jpg", cut);
  std::vector<uint8_t> garbage = {0xFF, 0xD8, 0xFF, 0xC0, 0x00, 0x03, 0x01, 0xFF, 0x13, 0x37};
  WriteFileBytes(dir / "garbage.jpg", garbage);
  size_t sof = FrameSizeOffset(good);
  // With no frame found, the patches below would overwrite the start of the file instead of its
  // size fields.
  ASSERT_NE(sof, 0u);
  std::vector<uint8_t> huge = good;  // the frame claims 60000 x 60000 pixels
  // The fields are big-endian, high byte first: 0xEA60 is 234 * 256 + 96 = 60000, set for height
  // and width alike.
  huge[sof] = huge[sof + 2] = 0xEA;
  huge[sof + 1] = huge[sof + 3] = 0x60;
  WriteFileBytes(dir / "huge.jpg", huge);
  std::vector<uint8_t> zero = good;
  zero[sof + 2] = zero[sof + 3] = 0;  // zero width
  WriteFileBytes(dir / "zero.jpg", zero);

  // A code of -1 stands for any positive error code; the other rows demand one exact libjpeg code.
  struct Case { const char* file; int code; } cases[] = {
      {"text.jpg", JERR_NO_SOI},
      {"empty.jpg", JERR_INPUT_EMPTY},
      {"cut.jpg", -1},
      {"garbage.jpg", -1},
      {"huge.jpg", JERR_IMAGE_TOO_BIG},
      {"zero.jpg", JERR_EMPTY_IMAGE},
  };
  // One object goes through all the cases, so the good picture has to survive each failure in
  // turn.
  TJPEGImage jpeg;
  jpeg.LoadFromFile(dir / "good.jpg");
  for (const Case& c : cases) {
    // Stays 0 if the load raises nothing, which fails either of the checks below.
    int code = 0;
    try {
      jpeg.LoadFromFile(dir / c.file);
    } catch (const EJPEG& e) {
      code = e.ErrorCode;
      EXPECT_EQ(std::string(e.what()), "JPEG error #" + std::to_string(code));
    }
    if (c.code == -1)
      EXPECT_GT(code, 0) << c.file;
    else
      EXPECT_EQ(code, c.code) << c.file;
    EXPECT_EQ(jpeg.Width(), w) << c.file;
  }
}

namespace {
// The same picture rewritten as a progressive JPEG (libjpeg's own script: 10 scans for colour).
std::vector<uint8_t> Progressive(const std::vector<uint8_t>& baseline) {
  // Moves the coefficients across without decoding them to pixels, so the result shows exactly the
  // picture of the baseline file and only the order of its data differs.
  jpeg_decompress_struct in;
  jpeg_compress_struct out;
  jpeg_error_mgr inErr, outErr;
  // The error managers go in before the create calls, which may already report through them.
  in.err = jpeg_std_error(&inErr);
  out.err = jpeg_std_error(&outErr);
  jpeg_create_decompress(&in);
  jpeg_create_compress(&out);
  jpeg_mem_src(&in, baseline.data(), static_cast<unsigned long>(baseline.size()));
  jpeg_read_header(&in, TRUE);
  // These arrays belong to the decompressor, so it must stay alive until the compressor has
  // written them; hence jpeg_finish_compress comes before jpeg_finish_decompress.
  jvirt_barray_ptr* coefficients = jpeg_read_coefficients(&in);
  unsigned char* bytes = nullptr;
  unsigned long size = 0;
  // Given a null buffer, libjpeg allocates one itself; pointer and size are final only after
  // jpeg_finish_compress.
  jpeg_mem_dest(&out, &bytes, &size);
  jpeg_copy_critical_parameters(&in, &out);
  // Builds its script from the components and colour space that the line above copied, so the
  // order matters.
  jpeg_simple_progression(&out);
  jpeg_write_coefficients(&out, coefficients);
  jpeg_finish_compress(&out);
  jpeg_finish_decompress(&in);
  std::vector<uint8_t> result(bytes, bytes + size);
  jpeg_destroy_compress(&out);
  jpeg_destroy_decompress(&in);
  // jpeg_destroy_compress does not release the output buffer; it is freed here, after its bytes
  // were copied.
  std::free(bytes);
  return result;
}

// Counts start-of-scan markers by plain search. Compressed data cannot imitate one, as a 0xFF byte
// there is followed by a stuffed zero.
int ScanCount(const std::vector<uint8_t>& j) {
  int n = 0;
  for (size_t i = 0; i + 1 < j.size(); ++i)
    if (j[i] == 0xFF && j[i + 1] == 0xDA) ++n;
  return n;
}

// The file with `extra` more scans before its end: refinements of the lowest bit of every
// block's DC value, without data, so they change no pixel, yet each goes over the whole picture.
std::vector<uint8_t> WithEmptyScans(const std::vector<uint8_t>& progressive, int extra) {
  const uint8_t scan[] = {0xFF, 0xDA, 0x00, 0x0C, 0x03, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x00, 0x00, 0x10};
  // Relies on the input ending in exactly the two-byte end marker, which is put back after the
  // extra scans.
  std::vector<uint8_t> v(progressive.begin(), progressive.end() - 2);  // up to its end marker
  for (int i = 0; i < extra; ++i) v.insert(v.end(), scan, scan + sizeof scan);
  v.push_back(0xFF);
  v.push_back(0xD9);
  return v;
}
}  // namespace

TEST(Jpeg, FileOfTooManyScansIsRefused) {
  ScratchDir dir("jpegscans");
  const int w = 32, h = 16;
  const std::vector<uint8_t> progressive =
      Progressive(JpegBytes(w, h, [&](int x, int y) { return Quadrants(x, y, w, h); }));
  const int own = ScanCount(progressive);
  // The cases subtract this count, so it must be known and below the limit; the extra for the
  // first case is 0.
  ASSERT_EQ(own, 10);
  ASSERT_EQ(MaxJpegScans, 100);

  struct Case {
    int scans;
    bool decoded;
  } cases[] = {{own, true}, {100, true}, {101, false}, {20000, false}};
  // Differs from the scanned picture in size and colour, so the checks can tell which of the two
  // is held.
  WriteFileBytes(dir / "before.jpg", JpegBytes(8, 8, [](int, int) { return RGB(0, 255, 0); }));
  for (const Case& c : cases) {
    const std::vector<uint8_t> bytes = WithEmptyScans(progressive, c.scans - own);
    ASSERT_EQ(ScanCount(bytes), c.scans);
    WriteFileBytes(dir / "scans.jpg", bytes);
    TJPEGImage jpeg;
    jpeg.LoadFromFile(dir / "before.jpg");
    int code = 0;
    try {
      jpeg.LoadFromFile(dir / "scans.jpg");
    } catch (const EJPEG& e) {
      code = e.ErrorCode;
      EXPECT_EQ(std::string(e.what()), "JPEG error #" + std::to_string(JERR_BAD_SCAN_SCRIPT)) << c.scans;
    }
    if (c.decoded) {
      EXPECT_EQ(code, 0) << c.scans;
      ASSERT_EQ(jpeg.Width(), w) << c.scans;
      EXPECT_TRUE(Near(jpeg.AsBitmap().Pixel(3, 3), RGB(255, 0, 0))) << c.scans;
      EXPECT_TRUE(Near(jpeg.AsBitmap().Pixel(w - 3, h - 3), RGB(255, 255, 255))) << c.scans;
    } else {
      EXPECT_EQ(code, JERR_BAD_SCAN_SCRIPT) << c.scans;
      EXPECT_EQ(jpeg.Width(), 8) << c.scans;  // the picture held before stays
    }
  }
}

TEST(Jpeg, MissingFileCannotBeOpened) {
  TJPEGImage jpeg;
  try {
    jpeg.LoadFromFile("C:\\no such dir\\x.jpg");
    // FAIL returns from the test without throwing, so the handler below does not swallow it.
    FAIL();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Cannot open file C:\\no such dir\\x.jpg");
  }
}

TEST(Bitmap, ReadsEveryUsualDepth) {
  ScratchDir dir("bmpdepth");
  // At 13 pixels, rows of 1, 4, 8 and 24 bits take 2, 7, 13 and 39 bytes, so each of these needs
  // padding; at 4 bits the last byte is also half used.
  const int w = 13, h = 5;
  auto four = [](int x, int y) {
    static const COLORREF c[4] = {RGB(255, 0, 0), RGB(0, 128, 0), RGB(10, 20, 200), RGB(250, 250, 250)};
    return c[(x + y) % 4];
  };
  // Only two colours, as a 1-bit palette holds no more.
  auto two = [](int x, int y) { return (x * y) % 3 ? RGB(0, 0, 0) : RGB(255, 255, 255); };
  struct Case { int bpp; bool topDown; PixelFn fn; } cases[] = {
      {1, false, two}, {4, false, four}, {8, false, four}, {8, true, four}, {24, false, four}, {24, true, four}, {32, false, four},
  };
  for (const Case& c : cases) {
    std::string name = dir / ("d" + std::to_string(c.bpp) + (c.topDown ? "t" : "") + ".bmp");
    WriteFileBytes(name, BitmapBytes(w, h, c.bpp, c.fn, c.topDown));
    TBitmap b;
    b.LoadFromFile(name);
    ASSERT_EQ(b.Width(), w) << name;
    ASSERT_EQ(b.Height(), h) << name;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) ASSERT_EQ(b.Pixel(x, y), c.fn(x, y)) << name << " " << x << "," << y;
  }
}

TEST(Bitmap, ReadsRunLengthEncodedBitmaps) {
  ScratchDir dir("bmprle");
  auto two = [](int x, int y) { return y == 0 && x < 2 ? RGB(0, 0, 0) : RGB(255, 255, 255); };
  std::vector<uint8_t> v = BitmapBytes(4, 2, 8, two);  // palette in order of first use: black, white
  // Bottom row first: four of the colour at (0,1); then the top row: two of each.
  const uint8_t white = 1, black = 0;
  std::vector<uint8_t> rle = {4, white, 0, 0, 2, black, 2, white, 0, 1};
  // The offset of the pixels is little-endian; its two low bytes are enough for headers and a
  // palette this small.
  size_t off = v[10] | (v[11] << 8);
  v.resize(off);
  v.insert(v.end(), rle.begin(), rle.end());
  // The low byte of the compression field; the size field at 34 then gets the length of the
  // encoded data, 10 bytes.
  v[30] = BI_RLE8;
  v[34] = static_cast<uint8_t>(rle.size());
  v[35] = v[36] = v[37] = 0;
  WriteFileBytes(dir / "rle.bmp", v);
  TBitmap b;
  b.LoadFromFile(dir / "rle.bmp");
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(b.Pixel(x, y), two(x, y)) << x << "," << y;

  // Runs that claim more than the file holds stop at its end.
  v.resize(off + 4);
  v[34] = 0xFF;
  v[35] = 0xFF;
  WriteFileBytes(dir / "cut.bmp", v);
  TBitmap cut;
  cut.LoadFromFile(dir / "cut.bmp");
  EXPECT_EQ(cut.Width(), 4);
}

TEST(Bitmap, RefusesDamagedAndAbsurdFiles) {
  ScratchDir dir("bmpbad");
  auto red = [](int, int) { return RGB(255, 0, 0); };
  std::vector<uint8_t> good = BitmapBytes(8, 8, 24, red);
  // Overwrites four bytes of a copy, low byte first, so each case carries a single damaged field.
  auto patched = [&](size_t at, uint32_t value) {
    std::vector<uint8_t> v = good;
    std::memcpy(v.data() + at, &value, 4);
    return v;
  };
  // The 8 rows of 24 bytes need 192 bytes of pixels; 182 remain.
  std::vector<uint8_t> shortData(good.begin(), good.end() - 10);
  std::vector<uint8_t> cases[] = {
      patched(18, 100000),        // width far beyond the pixels in the file
      patched(22, 0x40000000),    // absurd height
      patched(18, 0x80000000u),   // negative width
      patched(22, 0),             // no rows
      patched(14, 0x7FFFFFF0),    // header larger than the file
      patched(30, 7),             // unknown compression
      shortData,
      std::vector<uint8_t>(good.begin(), good.begin() + 20),
      {'P', 'K', 3, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
  };
  TBitmap b;
  WriteFileBytes(dir / "good.bmp", good);
  b.LoadFromFile(dir / "good.bmp");
  int i = 0;
  for (const auto& bytes : cases) {
    std::string name = dir / ("bad" + std::to_string(i++) + ".bmp");
    WriteFileBytes(name, bytes);
    EXPECT_THROW(b.LoadFromFile(name), EInvalidGraphic) << name;
    EXPECT_EQ(b.Width(), 8) << name;
    EXPECT_EQ(b.Pixel(3, 3), RGB(255, 0, 0));
  }
}

TEST(Bitmap, SaveToUnwritablePlaceNamesTheFile) {
  TBitmap b;
  // Gives the bitmap something to save, leaving the path as the reason for the failure.
  b.SetSize(2, 2);
  try {
    b.SaveToFile("C:\\no such dir\\w.bmp");
    FAIL();
  } catch (const Exception& e) {
    EXPECT_STREQ(e.what(), "Cannot create file C:\\no such dir\\w.bmp");
  }
}

TEST(Picture, DecoderFollowsTheExtension) {
  ScratchDir dir("picture");
  auto red = [](int, int) { return RGB(255, 0, 0); };
  // The same valid JPEG goes under several names, so only the extension can make the outcome
  // differ.
  std::vector<uint8_t> jpeg = JpegBytes(10, 6, red);
  WriteFileBytes(dir / "a.JPEG", jpeg);
  WriteFileBytes(dir / "b.Jpg", jpeg);
  WriteFileBytes(dir / "c.jpe", jpeg);
  WriteFileBytes(dir / "d.bmp", jpeg);  // a JPEG under a bitmap's name is read as a bitmap
  WriteFileBytes(dir / "e.BMP", BitmapBytes(4, 3, 8, red));

  TPicture p;
  p.LoadFromFile(dir / "a.JPEG");
  EXPECT_NE(dynamic_cast<TJPEGImage*>(p.Graphic()), nullptr);
  EXPECT_EQ(p.Width(), 10);
  p.LoadFromFile(dir / "e.BMP");
  EXPECT_NE(dynamic_cast<TBitmap*>(p.Graphic()), nullptr);
  EXPECT_EQ(p.Height(), 3);
  p.LoadFromFile(dir / "b.Jpg");
  EXPECT_EQ(p.Height(), 6);
  try {
    // The content would decode, yet the extension is unknown and the file is refused.
    p.LoadFromFile(dir / "c.jpe");
    FAIL();
  } catch (const EInvalidGraphic& e) {
    EXPECT_STREQ(e.what(), "Unknown picture file extension (.jpe)");
  }
  EXPECT_THROW(p.LoadFromFile(dir / "d.bmp"), EInvalidGraphic);
  EXPECT_EQ(p.Height(), 6);  // the last good picture stays
}

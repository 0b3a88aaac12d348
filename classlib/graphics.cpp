/*
 * Turns picture files into 24-bit pixels in a GDI section and paints, copies or saves them. The
 * text after the file name's last dot picks a decoder; BMP, icon and metafile loaders check sizes
 * and offsets against the bytes in memory, while JPEG data streams through libjpeg. Each loader
 * builds its result in temporaries and swaps it in as the last step, so a failed load leaves the
 * old picture standing. Icons and metafiles keep their system handle beside the rendered bitmap
 * and draw from the handle. GDI may queue drawing, so GdiFlush comes before pixels are read
 * directly or handed over.
 */
#include "graphics.h"
#include "rtlconsts.h"
#include "uiconsts.h"
#include <algorithm>
#include <cctype>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>
// libjpeg's header needs size_t and FILE declared first.
#include <jpeglib.h>
#include <jerror.h>

EJPEG::EJPEG(int code) : Exception(Format(UiText::JPEGError, code)), ErrorCode(code) {}

namespace {

// Memory libjpeg may take for its own work buffers (progressive coefficient arrays and the
// like); without backing store a larger demand fails with a JPEG error instead of growing.
constexpr long MaxDecoderMemory = 512L << 20;

// Gives the text after the last dot in lower case, or an empty string when that dot belongs to a
// folder: "C:\a.b\file" yields nothing, "x.tar.JPG" yields "jpg".
std::string LowerExtension(const std::string& fileName) {
  size_t slash = fileName.find_last_of("\\/:");
  size_t dot = fileName.rfind('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
  std::string ext = fileName.substr(dot + 1);
  // tolower is undefined for negative values, which a plain char above 127 can be, hence the
  // detour through unsigned char.
  for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ext;
}

// A positive biHeight means bottom row first, the order ScanLine relies on. Callers pass sizes
// that met SizeAllowed, or zero, so the byte count fits a DWORD.
BITMAPINFOHEADER Header24(int width, int height) {
  BITMAPINFOHEADER h{};
  h.biSize = sizeof(h);
  h.biWidth = width;
  h.biHeight = height;
  h.biPlanes = 1;
  h.biBitCount = 24;
  h.biCompression = BI_RGB;
  h.biSizeImage = static_cast<DWORD>(TBitmap::RowBytesFor(width)) * static_cast<DWORD>(height);
  return h;
}

uint16_t Get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t Get32(const uint8_t* p) {
  // Bytes are widened before shifting: as an int, a top byte of 0x80 or more would be shifted into
  // the sign bit.
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

[[noreturn]] void InvalidBitmap() { throw EInvalidGraphic(UiText::InvalidBitmap); }

// Reads a whole file; files larger than any acceptable bitmap are refused unread.
std::vector<uint8_t> ReadWholeFile(const std::string& fileName) {
  HANDLE h = CreateFileA(fileName.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) throw EFOpenError(Format(RtlText::FOpenError, fileName.c_str()));
  LARGE_INTEGER size{};
  // The limit is twice the pixel limit because a file may need more bytes than its 24-bit result,
  // as 32-bit pixels do. The cast makes a negative size enormous, so it is refused too.
  if (!GetFileSizeEx(h, &size) || static_cast<uint64_t>(size.QuadPart) > 2 * MaxPictureBytes) {
    CloseHandle(h);
    InvalidBitmap();
  }
  std::vector<uint8_t> data;
  try {
    data.resize(static_cast<size_t>(size.QuadPart));
  } catch (const std::bad_alloc&) {
    CloseHandle(h);
    throw EInvalidGraphic(UiText::PictureOutOfMemory);
  }
  size_t done = 0;
  while (done < data.size()) {
    // ReadFile takes a 32-bit count and may deliver less than asked, so the file is read in pieces
    // of at most 16 MB until the buffer is full.
    DWORD chunk = static_cast<DWORD>(std::min<size_t>(data.size() - done, 1u << 24)), got = 0;
    if (!ReadFile(h, data.data() + done, chunk, &got, nullptr) || got == 0) break;
    done += got;
  }
  CloseHandle(h);
  // A read that failed or ended early leaves a shorter buffer, not an error; the parsers compare
  // their offsets with this real length.
  data.resize(done);
  return data;
}

}  // namespace

// ---- TBitmap ----

int TBitmap::RowBytesFor(int width) { return ((width * 3) + 3) & ~3; }

bool TBitmap::SizeAllowed(int64_t width, int64_t height) {
  if (width <= 0 || height <= 0) return false;
  // Capping each side first keeps RowBytesFor within an int and the 64-bit product below from
  // overflowing.
  if (width > 0x7FFFFFF || height > 0x7FFFFFF) return false;
  uint64_t row = (static_cast<uint64_t>(width) * 3 + 3) & ~uint64_t(3);
  return row * static_cast<uint64_t>(height) <= MaxPictureBytes;
}

TBitmap::~TBitmap() { Clear(); }

void TBitmap::Clear() noexcept {
  // The pixels belong to the section, so deleting it also invalidates bits_; the pointer and both
  // sizes are reset with it.
  if (section_) DeleteObject(section_);
  section_ = nullptr;
  bits_ = nullptr;
  width_ = height_ = 0;
}

// The section's memory comes from the system zeroed: an all-black picture.
bool TBitmap::TryAllocate(int width, int height) noexcept {
  if (!SizeAllowed(width, height)) return false;
  BITMAPINFO info{};
  info.bmiHeader = Header24(width, height);
  void* bits = nullptr;
  HBITMAP section = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (!section || !bits) {
    if (section) DeleteObject(section);
    return false;
  }
  // The old picture goes only once the new section exists, so a failure above leaves this bitmap
  // unchanged.
  Clear();
  section_ = section;
  bits_ = static_cast<uint8_t*>(bits);
  width_ = width;
  height_ = height;
  return true;
}

void TBitmap::SetSize(int width, int height) {
  // A zero side empties the picture without an error, whereas a negative one fails SizeAllowed and
  // raises.
  if (width == 0 || height == 0) {
    Clear();
    return;
  }
  if (!SizeAllowed(width, height)) InvalidBitmap();
  if (!TryAllocate(width, height)) throw EInvalidGraphic(UiText::PictureOutOfMemory);
}

void TBitmap::Swap(TBitmap& other) noexcept {
  std::swap(width_, other.width_);
  std::swap(height_, other.height_);
  std::swap(section_, other.section_);
  std::swap(bits_, other.bits_);
}

// Row 0 is the top of the picture but the last row in memory: with height 4, y = 0 starts 3 *
// RowBytes() into the pixels. y is not checked and must lie in 0..height-1.
uint8_t* TBitmap::ScanLine(int y) {
  return bits_ + static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(RowBytes());
}

const uint8_t* TBitmap::ScanLine(int y) const {
  return bits_ + static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(RowBytes());
}

COLORREF TBitmap::Pixel(int x, int y) const {
  // Outside the picture the answer is CLR_INVALID, which is no RGB colour; this also covers an
  // empty bitmap, where bits_ is null.
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return CLR_INVALID;
  const uint8_t* p = ScanLine(y) + x * 3;
  // Memory order is blue, green, red, so the indices run backwards to give RGB its arguments.
  return RGB(p[2], p[1], p[0]);
}

void TBitmap::Assign(const TGraphic& source) {
  if (&source == this) return;
  const TBitmap& from = source.AsBitmap();
  // The source can be a different object whose pixels are this very bitmap, such as a decoded
  // graphic holding it; copying would be pointless.
  if (&from == this) return;
  TBitmap copy;
  // An empty source leaves the copy empty, and the swap below then empties this picture. Otherwise
  // the copy is complete before the swap, so running out of memory changes nothing here.
  if (!from.Empty()) {
    if (!copy.TryAllocate(from.width_, from.height_)) throw EInvalidGraphic(UiText::PictureOutOfMemory);
    GdiFlush();
    std::memcpy(copy.bits_, from.bits_, from.ByteCount());
  }
  Swap(copy);
}

void TBitmap::Draw(HDC dc, const RECT& rect) const {
  if (Empty()) return;
  BITMAPINFO info{};
  info.bmiHeader = Header24(width_, height_);
  StretchDIBits(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, 0, 0,
                width_, height_, bits_, &info, DIB_RGB_COLORS, SRCCOPY);
}

HBITMAP TBitmap::CreateHandle() const {
  if (Empty()) return nullptr;
  // The duplicate gives up its section while this picture keeps its own pixels.
  TBitmap copy(*this);
  return copy.ReleaseHandle();
}

HBITMAP TBitmap::ReleaseHandle() {
  GdiFlush();
  HBITMAP section = section_;
  // Clear would delete the section if the member still held it; with the member null, Clear just
  // resets the pointer and size, and the handle passes to the caller, who must delete it.
  section_ = nullptr;
  Clear();
  return section;
}

void TBitmap::LoadFromFile(const std::string& fileName) { LoadFromBytes(ReadWholeFile(fileName)); }

// Checks the file's headers against its real size, then lets GDI translate the pixels of
// whatever depth and compression into a 24-bit section.
void TBitmap::LoadFromBytes(const std::vector<uint8_t>& file) {
  const uint64_t size = file.size();
  const uint8_t* p = file.data();
  // 26 bytes are the 14-byte file header plus the smallest bitmap header of 12, enough for the
  // fixed reads that follow.
  if (size < 14 + 12 || p[0] != 'B' || p[1] != 'M') InvalidBitmap();
  const uint32_t offBits = Get32(p + 10);
  const uint32_t headerSize = Get32(p + 14);
  if (headerSize < 12 || 14 + uint64_t(headerSize) > size) InvalidBitmap();

  BITMAPINFOHEADER h{};
  h.biSize = sizeof(h);
  // The 12-byte header stores 16-bit sizes and has no compression field; longer ones share the
  // layout of their first 40 bytes. Lengths from 13 to 39 are refused.
  bool core = headerSize < 40;
  if (core) {
    if (headerSize != 12) InvalidBitmap();
    h.biWidth = Get16(p + 18);
    h.biHeight = Get16(p + 20);
    h.biPlanes = Get16(p + 22);
    h.biBitCount = Get16(p + 24);
    h.biCompression = BI_RGB;
  } else {
    h.biWidth = static_cast<LONG>(Get32(p + 18));
    h.biHeight = static_cast<LONG>(Get32(p + 22));
    h.biPlanes = Get16(p + 26);
    h.biBitCount = Get16(p + 28);
    h.biCompression = Get32(p + 30);
    h.biSizeImage = Get32(p + 34);
    h.biClrUsed = Get32(p + 46);
  }
  const int bpp = h.biBitCount;
  const int64_t width = h.biWidth;
  // Negative height means the top row comes first. It is negated in 64 bits because the lowest
  // 32-bit value has no positive counterpart; h keeps the sign so that GDI reads the rows in the
  // right order.
  const int64_t height = h.biHeight < 0 ? -int64_t(h.biHeight) : int64_t(h.biHeight);
  if (h.biPlanes != 1 || !SizeAllowed(width, height)) InvalidBitmap();
  if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) InvalidBitmap();
  // Each compression is tied to its depths, and run-length data must be bottom-up. Anything else,
  // such as embedded JPEG or PNG, is refused.
  switch (h.biCompression) {
    case BI_RGB: break;
    case BI_RLE8: if (bpp != 8 || h.biHeight < 0) InvalidBitmap(); break;
    case BI_RLE4: if (bpp != 4 || h.biHeight < 0) InvalidBitmap(); break;
    case BI_BITFIELDS: if (bpp != 16 && bpp != 32) InvalidBitmap(); break;
    default: InvalidBitmap();
  }

  // Colour table (or the three masks of a bit-field bitmap) after the header.
  uint64_t tablePos = 14 + uint64_t(headerSize);
  uint32_t masks[3] = {0, 0, 0};
  if (h.biCompression == BI_BITFIELDS) {
    // Headers of 52 bytes or more contain the masks at file offset 54. Shorter ones are followed
    // by them, which pushes the colour table back by 12 bytes.
    uint64_t maskPos = headerSize >= 52 ? 14 + 40 : tablePos;
    if (maskPos + 12 > size) InvalidBitmap();
    for (int i = 0; i < 3; ++i) masks[i] = Get32(p + maskPos + 4 * i);
    if (headerSize < 52) tablePos += 12;
  }
  uint32_t colours = 0;
  if (bpp <= 8) {
    // Zero means a full table: 256 colours at 8 bits. A larger count than the depth can index is
    // refused, which also keeps the copy below within its 256 entries.
    colours = h.biClrUsed ? h.biClrUsed : (1u << bpp);
    if (colours > (1u << bpp)) InvalidBitmap();
  }
  // Tables after the 12-byte header have three bytes per colour, the others four; both become
  // RGBQUAD entries further down.
  const uint64_t entry = core ? 3 : 4;
  if (tablePos + uint64_t(colours) * entry > size) InvalidBitmap();

  uint64_t pixelPos = offBits;
  // An offset that points into the headers or table, or past the end, is replaced by the first
  // byte after the table: 14 + 40 + 256 * 4 = 1078 for a full 8-bit palette.
  if (pixelPos < tablePos + uint64_t(colours) * entry || pixelPos >= size)
    pixelPos = tablePos + uint64_t(colours) * entry;
  if (pixelPos >= size) InvalidBitmap();
  const uint64_t available = size - pixelPos;
  if (h.biCompression == BI_RLE8 || h.biCompression == BI_RLE4) {
    // The decoder stops at the size it is given: never more than the file holds.
    if (h.biSizeImage == 0 || h.biSizeImage > available) h.biSizeImage = static_cast<DWORD>(available);
  } else {
    // Source rows are padded to 32 bits: 9 pixels of 4 bits make 36 bits and take 8 bytes. GDI
    // will read height such rows, so all of them must be present.
    uint64_t stride = ((uint64_t(width) * bpp + 31) / 32) * 4;
    if (stride * uint64_t(height) > available) InvalidBitmap();
    h.biSizeImage = 0;
  }
  h.biClrUsed = colours;
  h.biClrImportant = 0;

  // GDI expects the table directly after the header. The masks of a bit-field bitmap take the same
  // place, so one buffer with room for 256 entries serves both cases.
  std::vector<uint8_t> info(sizeof(BITMAPINFOHEADER) + 256 * sizeof(RGBQUAD));
  std::memcpy(info.data(), &h, sizeof(h));
  uint8_t* table = info.data() + sizeof(h);
  if (h.biCompression == BI_BITFIELDS) {
    std::memcpy(table, masks, sizeof(masks));
  } else {
    for (uint32_t i = 0; i < colours; ++i) {
      const uint8_t* c = p + tablePos + i * entry;
      RGBQUAD q{c[0], c[1], c[2], 0};
      std::memcpy(table + i * sizeof(RGBQUAD), &q, sizeof(q));
    }
  }

  const int w = static_cast<int>(width), hgt = static_cast<int>(height);
  TBitmap result;
  if (!result.TryAllocate(w, hgt)) throw EInvalidGraphic(UiText::PictureOutOfMemory);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, result.section_);
  // Drawing into a DC that has the section selected makes GDI convert the source pixels to 24
  // bits. Zero lines means that it rejected the data.
  int lines = SetDIBitsToDevice(dc, 0, 0, w, hgt, 0, 0, 0, hgt, p + pixelPos,
                                reinterpret_cast<BITMAPINFO*>(info.data()), DIB_RGB_COLORS);
  GdiFlush();
  // The section must leave the DC before the DC goes, since a bitmap still selected cannot be
  // deleted if the check below throws.
  SelectObject(dc, old);
  DeleteDC(dc);
  if (lines <= 0) InvalidBitmap();
  Swap(result);
}

// The file's headers and the pixels, written straight from the picture's own rows.
bool TBitmap::WriteFileTo(HANDLE h) const {
  BITMAPINFOHEADER info = Header24(width_, height_);
  if (Empty()) info.biSizeImage = 0;
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;  // "BM"
  file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  // Headers take 14 + 40 = 54 bytes; a 2 x 2 picture adds two rows of 8, giving 70. The pixel
  // limit keeps the sum within a DWORD.
  file.bfSize = file.bfOffBits + static_cast<DWORD>(ByteCount());
  auto put = [&](const void* data, size_t n) {
    const uint8_t* q = static_cast<const uint8_t*>(data);
    while (n > 0) {
      DWORD chunk = static_cast<DWORD>(std::min<size_t>(n, 1u << 24)), wrote = 0;
      // A write may be partial, so the loop moves on by what was written; no progress counts as
      // failure instead of looping for ever. With n = 0, as for an empty picture, the pointer is
      // not touched.
      if (!WriteFile(h, q, chunk, &wrote, nullptr) || wrote == 0) return false;
      q += wrote;
      n -= wrote;
    }
    return true;
  };
  GdiFlush();
  return put(&file, sizeof(file)) && put(&info, sizeof(info)) && put(bits_, ByteCount());
}

void TBitmap::SaveToFile(const std::string& fileName) const {
  HANDLE h = CreateFileA(fileName.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) throw EFCreateError(Format(RtlText::FCreateError, fileName.c_str()));
  bool ok = WriteFileTo(h);
  // CloseHandle stands first so that it runs even after a failed write; its own failure also
  // counts as a write error.
  ok = CloseHandle(h) && ok;
  if (!ok) throw EWriteError(RtlText::WriteError);
}

void TBitmap::SaveToFileWhole(const std::string& fileName) const {
  // Shares WriteFileTo with SaveToFile, so both ways of saving produce the same bytes.
  ReplaceFileWhole(fileName, fileName + NewFileSuffix, [this](HANDLE h) { return WriteFileTo(h); });
}

// ---- TJPEGImage ----

namespace {
// pub must stay the first member: the callbacks get a pointer to it from libjpeg and cast it back
// to the whole ErrorManager.
struct ErrorManager {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
  bool truncated = false;  // the data ended early and libjpeg made up the rest
};

// libjpeg must never return to its caller after an error, nor end the process: jump back to
// the decoder's frame, which holds no C++ object with a destructor.
void ErrorExit(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1); }
// Replaces libjpeg's default, which prints the message to stderr.
void QuietMessage(j_common_ptr) {}

// Called before every step of input: every scan of a progressive file goes over the whole
// picture again, so one of many empty scans would keep the decoder busy for minutes.
void LimitScans(j_common_ptr cinfo) {
  // The error leaves through ErrorExit, so scan 101 ends the decoding with a jump back into
  // Decode.
  if (reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number > MaxJpegScans)
    ERREXIT1(cinfo, JERR_BAD_SCAN_SCRIPT, MaxJpegScans);
}

void NoteWarning(j_common_ptr cinfo, int level) {
  // Warnings arrive with level -1 and trace messages with 0 or more. Running out of data is the
  // one warning recorded; the others do not affect the result.
  if (level < 0 && cinfo->err->msg_code == JWRN_JPEG_EOF) reinterpret_cast<ErrorManager*>(cinfo->err)->truncated = true;
}
}  // namespace

struct JpegDecoder {
  // 0 when target holds the picture, else libjpeg's message number.
  static int Decode(FILE* file, TBitmap& target, bool& truncated) noexcept {
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    // The error handlers must be in place before jpeg_create_decompress, which can itself fail and
    // which keeps err while clearing the rest of the structure.
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = ErrorExit;
    err.pub.output_message = QuietMessage;
    err.pub.emit_message = NoteWarning;
    // Errors raised below resume here with a non-zero value. The message number is taken and the
    // decoder's memory freed; a number of 0 is swapped for another, because 0 tells the caller of
    // success.
    if (setjmp(err.jump)) {
      int code = err.pub.msg_code;
      jpeg_destroy_decompress(&cinfo);
      return code ? code : JERR_BAD_STATE;
    }
    jpeg_create_decompress(&cinfo);
    // The memory manager exists only after creation, and creation clears the progress pointer, so
    // both are set here and not earlier.
    cinfo.mem->max_memory_to_use = MaxDecoderMemory;
    jpeg_progress_mgr progress{};
    progress.progress_monitor = LimitScans;
    cinfo.progress = &progress;
    jpeg_stdio_src(&cinfo, file);
    jpeg_read_header(&cinfo, TRUE);
    // Refuse what the header claims before libjpeg allocates anything for it.
    if (!TBitmap::SizeAllowed(cinfo.image_width, cinfo.image_height))
      ERREXIT1(&cinfo, JERR_IMAGE_TOO_BIG, JPEG_MAX_DIMENSION);
    // Blue-green-red matches the section's byte order, so libjpeg can write straight into its
    // rows. These settings must follow jpeg_read_header, which fills in defaults, and precede
    // jpeg_start_decompress.
    cinfo.out_color_space = JCS_EXT_BGR;
    cinfo.scale_num = cinfo.scale_denom = 1;
    jpeg_start_decompress(&cinfo);
    if (!target.TryAllocate(static_cast<int>(cinfo.output_width), static_cast<int>(cinfo.output_height)))
      ERREXIT1(&cinfo, JERR_OUT_OF_MEMORY, 0);
    while (cinfo.output_scanline < cinfo.output_height) {
      // libjpeg delivers the top row first; ScanLine maps it to the bottom-up store. Leaving the
      // loop early makes jpeg_finish_decompress raise an error, so a partial picture is not
      // reported as success.
      JSAMPROW row = target.ScanLine(static_cast<int>(cinfo.output_scanline));
      if (jpeg_read_scanlines(&cinfo, &row, 1) != 1) break;
    }
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    truncated = err.truncated;
    return 0;
  }
};

void TJPEGImage::LoadFromFile(const std::string& fileName) {
  FILE* file = std::fopen(fileName.c_str(), "rb");
  if (!file) throw EFOpenError(Format(RtlText::FOpenError, fileName.c_str()));
  // The bitmap lives in this frame, not in Decode, so a jump out of libjpeg skips no destructor.
  // After an error it may be partly filled and is discarded here.
  TBitmap decoded;
  bool truncated = false;
  int code = JpegDecoder::Decode(file, decoded, truncated);
  // Decode neither closes the file nor throws, so one close before the check covers success and
  // failure.
  std::fclose(file);
  if (code != 0) throw EJPEG(code);
  bitmap_.Swap(decoded);
  truncated_ = truncated;
}

// ---- rendering into a bitmap ----

void TBitmap::Render(int width, int height, COLORREF background, const std::function<void(HDC)>& paint) {
  // Shared by icons and metafiles: paint draws straight into the new section over the background,
  // and the finished result replaces the old picture.
  TBitmap result;
  if (!result.TryAllocate(width, height)) throw EInvalidGraphic(UiText::PictureOutOfMemory);
  HDC dc = CreateCompatibleDC(nullptr);
  HGDIOBJ old = SelectObject(dc, result.section_);
  RECT all{0, 0, width, height};
  HBRUSH brush = CreateSolidBrush(background);
  FillRect(dc, &all, brush);
  DeleteObject(brush);
  paint(dc);
  // Queued drawing is finished and the section deselected before the swap, so the pixels are
  // complete and the handle is free for other use.
  GdiFlush();
  SelectObject(dc, old);
  DeleteDC(dc);
  Swap(result);
}

// ---- TIcon ----

namespace {
[[noreturn]] void InvalidIcon() { throw EInvalidGraphic(UiText::InvalidIcon); }

// One image of an icon file: where its data lies, its size and depth from the image itself.
struct IconImage {
  // A size of 0 marks "none found"; an accepted image has at least 24 bytes.
  size_t offset = 0, size = 0;
  int width = 0, height = 0, bits = 0;
};

// The image's own header: a bitmap header (its height counts the mask too) or a PNG's IHDR.
bool ReadIconImage(const uint8_t* data, size_t size, IconImage& image) {
  static const uint8_t png[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  auto big32 = [](const uint8_t* q) {
    return (uint32_t(q[0]) << 24) | (uint32_t(q[1]) << 16) | (uint32_t(q[2]) << 8) | uint32_t(q[3]);
  };
  if (size >= 24 && std::memcmp(data, png, 8) == 0) {
    // PNG numbers are big-endian, with the width at byte 16, after the signature and the chunk's
    // length and type. The cap keeps the cast to int positive; a capped side is too large for
    // SizeAllowed.
    image.width = static_cast<int>(std::min<uint32_t>(big32(data + 16), 0x7FFFFFF));
    image.height = static_cast<int>(std::min<uint32_t>(big32(data + 20), 0x7FFFFFF));
    image.bits = 32;
    return true;
  }
  if (size < 40 || Get32(data) < 40) return false;
  int32_t w = static_cast<int32_t>(Get32(data + 4)), h = static_cast<int32_t>(Get32(data + 8));
  if (w <= 0 || h <= 0 || h > 0x7FFFFFF || w > 0x7FFFFFF) return false;
  image.width = w;
  // Colour rows and mask rows are counted together: a 32 x 32 icon says 64. A height of 1 becomes
  // 0 and is refused by the caller.
  image.height = h / 2;
  image.bits = Get16(data + 14);
  return true;
}
}  // namespace

TIcon::~TIcon() {
  if (icon_) DestroyIcon(icon_);
}

void TIcon::LoadFromFile(const std::string& fileName) {
  const std::vector<uint8_t> file = ReadWholeFile(fileName);
  const uint8_t* p = file.data();
  const size_t size = file.size();
  // An icon file starts with the words 0 and 1, then the image count. The directory after these 6
  // bytes takes 16 per image, so three images need 54 bytes.
  if (size < 6 || Get16(p) != 0 || Get16(p + 2) != 1) InvalidIcon();
  const size_t count = Get16(p + 4);
  if (count == 0 || 6 + 16 * count > size) InvalidIcon();

  IconImage best;
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* entry = p + 6 + 16 * i;
    IconImage image;
    image.size = Get32(entry + 8);
    image.offset = Get32(entry + 12);
    // Subtracting instead of adding offset and size avoids overflow. A damaged entry is skipped,
    // so the file still loads if another image is usable.
    if (image.offset >= size || image.size > size - image.offset) continue;
    if (!ReadIconImage(p + image.offset, image.size, image)) continue;
    if (!TBitmap::SizeAllowed(image.width, image.height)) continue;
    const int64_t area = int64_t(image.width) * image.height, bestArea = int64_t(best.width) * best.height;
    // Area decides first, depth breaks ties, and the earlier image wins a full tie: 48 x 48 at 4
    // bits (2304 pixels) beats 32 x 32 at 32 bits (1024).
    if (area > bestArea || (area == bestArea && image.bits > best.bits)) best = image;
  }
  if (best.size == 0) InvalidIcon();

  // Asking for the image's own size avoids scaling.
  HICON icon = CreateIconFromResourceEx(const_cast<uint8_t*>(p + best.offset), static_cast<DWORD>(best.size), TRUE,
                                        0x00030000, best.width, best.height, LR_DEFAULTCOLOR);
  if (!icon) InvalidIcon();
  TBitmap picture;
  try {
    picture.Render(best.width, best.height, GetSysColor(COLOR_BTNFACE), [&](HDC dc) {
      DrawIconEx(dc, 0, 0, icon, best.width, best.height, 0, nullptr, DI_NORMAL);
    });
  } catch (...) {
    // The new icon is a raw handle until it is stored below, so it must be destroyed by hand if
    // rendering throws.
    DestroyIcon(icon);
    throw;
  }
  // Nothing from here on can throw: the old icon goes only when both the new handle and its
  // rendering are ready.
  if (icon_) DestroyIcon(icon_);
  icon_ = icon;
  bitmap_.Swap(picture);
}

// Draws from the icon and not from bitmap_, so transparent parts let the DC's own content show
// through. It also still works after ReleaseHandle has taken the pixels.
void TIcon::Draw(HDC dc, const RECT& rect) const {
  if (icon_)
    DrawIconEx(dc, rect.left, rect.top, icon_, rect.right - rect.left, rect.bottom - rect.top, 0, nullptr, DI_NORMAL);
}

// ---- TMetafile ----

namespace {
[[noreturn]] void InvalidMetafile() { throw EInvalidGraphic(UiText::InvalidMetafile); }

// The placeable header in front of a Windows metafile: its key, then the picture's bounds in
// units of which "inch" make an inch.
constexpr uint32_t PlaceableKey = 0x9AC6CDD7;
constexpr size_t PlaceableHeaderSize = 22;

// Bounds are signed: the left or top edge of a drawing may be negative.
int16_t GetS16(const uint8_t* p) { return static_cast<int16_t>(Get16(p)); }

// Adding half the denominator rounds non-negative values to the nearest: 1000 hundredths of a
// millimetre at 96 dpi give (96000 + 1270) / 2540 = 38 pixels.
int64_t Scale(int64_t value, int64_t numerator, int64_t denominator) {
  return (value * numerator + denominator / 2) / denominator;
}
}  // namespace

TMetafile::~TMetafile() {
  if (metafile_) DeleteEnhMetaFile(metafile_);
}

void TMetafile::LoadFromFile(const std::string& fileName) {
  const std::vector<uint8_t> file = ReadWholeFile(fileName);
  const uint8_t* p = file.data();
  const size_t size = file.size();
  HDC screen = GetDC(nullptr);
  const int dpiX = GetDeviceCaps(screen, LOGPIXELSX), dpiY = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);

  HENHMETAFILE metafile = nullptr;
  int64_t width = 0, height = 0;
  // Headers of older writers stop after the millimetre size, 80 bytes in.
  if (size >= 80 && Get32(p) == EMR_HEADER && Get32(p + 40) == ENHMETA_SIGNATURE) {
    metafile = SetEnhMetaFileBits(static_cast<UINT>(size), p);
    if (!metafile) InvalidMetafile();
    ENHMETAHEADER header{};
    GetEnhMetaFileHeader(metafile, sizeof(header), &header);
    // The frame is in hundredths of a millimetre.
    width = Scale(int64_t(header.rclFrame.right) - header.rclFrame.left, dpiX, 2540);
    // A reversed or empty frame comes out as zero or less, which SizeAllowed refuses below.
    height = Scale(int64_t(header.rclFrame.bottom) - header.rclFrame.top, dpiY, 2540);
  } else if (size > PlaceableHeaderSize && Get32(p) == PlaceableKey) {
    const int64_t units = Get16(p + 14);
    const int64_t w = int64_t(GetS16(p + 10)) - GetS16(p + 6), h = int64_t(GetS16(p + 12)) - GetS16(p + 8);
    // units is the divisor in the scaling below, so zero must be refused first.
    if (units == 0 || w <= 0 || h <= 0) InvalidMetafile();
    // The extents are in hundredths of a millimetre, 2540 to the inch: 1440 units at 1440 per inch
    // become 2540, and 96 pixels on a 96 dpi screen.
    METAFILEPICT picture{MM_ANISOTROPIC, static_cast<LONG>(Scale(w, 2540, units)),
                         static_cast<LONG>(Scale(h, 2540, units)), nullptr};
    // The system expects a plain Windows metafile, so the placeable header is stepped over.
    metafile = SetWinMetaFileBits(static_cast<UINT>(size - PlaceableHeaderSize), p + PlaceableHeaderSize, nullptr,
                                  &picture);
    if (!metafile) InvalidMetafile();
    width = Scale(w, dpiX, units);
    height = Scale(h, dpiY, units);
  } else {
    InvalidMetafile();
  }
  if (!TBitmap::SizeAllowed(width, height)) {
    // The handle has no owner yet, so it is deleted before the error is raised.
    DeleteEnhMetaFile(metafile);
    InvalidMetafile();
  }
  TBitmap picture;
  try {
    picture.Render(static_cast<int>(width), static_cast<int>(height), GetSysColor(COLOR_BTNFACE), [&](HDC dc) {
      RECT frame{0, 0, static_cast<LONG>(width), static_cast<LONG>(height)};
      PlayEnhMetaFile(dc, metafile, &frame);
    });
  } catch (...) {
    DeleteEnhMetaFile(metafile);
    throw;
  }
  // As with icons, the old handle is replaced only after rendering has succeeded.
  if (metafile_) DeleteEnhMetaFile(metafile_);
  metafile_ = metafile;
  bitmap_.Swap(picture);
}

void TMetafile::Draw(HDC dc, const RECT& rect) const {
  // Replays the recorded drawing at the target size instead of stretching pixels, so enlarged
  // lines stay sharp.
  if (metafile_) PlayEnhMetaFile(dc, metafile_, &rect);
}

// ---- TPicture ----

void TPicture::LoadFromFile(const std::string& fileName) { LoadFromFile(fileName, LowerExtension(fileName)); }

void TPicture::LoadFromFile(const std::string& fileName, const std::string& extension) {
  // The extension argument alone chooses the class, and an unknown one raises before the file is
  // opened.
  std::string ext = LowerCase(extension);
  std::unique_ptr<TGraphic> graphic;
  if (ext == "bmp")
    graphic = std::make_unique<TBitmap>();
  else if (ext == "jpg" || ext == "jpeg")
    graphic = std::make_unique<TJPEGImage>();
  else if (ext == "ico")
    graphic = std::make_unique<TIcon>();
  else if (ext == "wmf" || ext == "emf")
    graphic = std::make_unique<TMetafile>();
  else
    throw EInvalidGraphic(Format(UiText::UnknownExtension, ext.c_str()));
  // Loading happens on the new object before it replaces the held one, so an exception here leaves
  // the previous picture in place. Success destroys that one, and pointers obtained from Graphic()
  // become invalid.
  graphic->LoadFromFile(fileName);
  graphic_ = std::move(graphic);
}

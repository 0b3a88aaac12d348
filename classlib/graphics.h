// Pictures: 24-bit bitmaps, JPEG images decoded through libjpeg, icons, metafiles, and a
// picture holder that picks the decoder by the file's extension.
#pragma once
#include <windows.h>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "object.h"
#include "stringlist.h"
#include "sysutils.h"

class EInvalidGraphic : public Exception {
public:
  using Exception::Exception;
};
// A libjpeg failure; `ErrorCode` is the decoder's message number.
class EJPEG : public Exception {
public:
  explicit EJPEG(int code);
  int ErrorCode;
};

// Largest picture accepted: the 24-bit pixel store of a decoded or loaded picture may not
// exceed this many bytes (about 9000 x 9000 pixels), whatever the file claims.
inline constexpr uint64_t MaxPictureBytes = uint64_t(256) << 20;

// Most scans a JPEG file may hold. Real pictures have a few (libjpeg's own progressive
// script makes 10 for colour, 6 * components at most); each scan decodes over the whole
// picture, so a file of thousands of empty ones would keep the decoder busy for minutes.
// A file holding more raises EJPEG with libjpeg's number of "Invalid scan script".
inline constexpr int MaxJpegScans = 100;

class TBitmap;

class TGraphic : public TObject {
public:
  virtual void LoadFromFile(const std::string& fileName) = 0;
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  bool Empty() const { return Width() == 0 || Height() == 0; }
  // Paints the picture scaled into rect.
  virtual void Draw(HDC dc, const RECT& rect) const = 0;
  // The picture as 24-bit pixels.
  virtual const TBitmap& AsBitmap() const = 0;
  // The 24-bit pixels as a GDI bitmap owned by the caller (for image controls), without a copy:
  // the picture has no pixels afterwards. nullptr for an empty picture.
  virtual HBITMAP ReleaseHandle() = 0;
};

// A 24-bit device-independent bitmap kept as the rows of a Windows bitmap file: bottom row
// first, blue-green-red, each row padded to 4 bytes. The rows live in a GDI section, so that
// drawing into it and handing it to an image control copy nothing.
class TBitmap : public TGraphic {
public:
  TBitmap() = default;
  ~TBitmap() override;
  TBitmap(const TBitmap& other) { Assign(other); }
  TBitmap& operator=(const TBitmap& other) {
    Assign(other);
    return *this;
  }
  // Reads a Windows bitmap file of any of the usual depths (1, 4, 8, 16, 24, 32 bits, RLE,
  // bit fields) and keeps it as 24-bit pixels.
  void LoadFromFile(const std::string& fileName) override;
  // Writes a 24-bit Windows bitmap file, replacing any file of that name.
  void SaveToFile(const std::string& fileName) const;
  // The same written first as fileName + NewFileSuffix and then renamed over fileName: a
  // failure at any step leaves an old file of that name whole and raises EFCreateError
  // "Cannot create file %s" with fileName.
  void SaveToFileWhole(const std::string& fileName) const;
  static constexpr const char NewFileSuffix[] = ".new";
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void Draw(HDC dc, const RECT& rect) const override;
  const TBitmap& AsBitmap() const override { return *this; }
  // A new 24-bit GDI section holding a copy of the pixels, owned by the caller (for image
  // controls); nullptr for an empty picture or when the system refuses it.
  HBITMAP CreateHandle() const;
  HBITMAP ReleaseHandle() override;

  void Assign(const TGraphic& source);
  // Makes an all-black picture of the given size; raises for absurd sizes.
  void SetSize(int width, int height);
  // Row y counted from the top.
  uint8_t* ScanLine(int y);
  const uint8_t* ScanLine(int y) const;
  COLORREF Pixel(int x, int y) const;
  int RowBytes() const { return RowBytesFor(width_); }
  void Swap(TBitmap& other) noexcept;

  // Bytes of one padded 24-bit row, and whether a picture of that size may be held.
  static int RowBytesFor(int width);
  static bool SizeAllowed(int64_t width, int64_t height);

private:
  friend struct JpegDecoder;
  friend class TIcon;
  friend class TMetafile;
  // Paints into a 24-bit picture of that size whose every pixel starts as background.
  void Render(int width, int height, COLORREF background, const std::function<void(HDC)>& paint);
  bool TryAllocate(int width, int height) noexcept;
  bool WriteFileTo(HANDLE h) const;
  void LoadFromBytes(const std::vector<uint8_t>& file);
  size_t ByteCount() const { return static_cast<size_t>(RowBytes()) * static_cast<size_t>(height_); }
  void Clear() noexcept;
  int width_ = 0;
  int height_ = 0;
  HBITMAP section_ = nullptr;  // owned; its pixels are bits_
  uint8_t* bits_ = nullptr;
};

// A picture decoded into a bitmap when it is loaded: its size, drawing and pixels are the
// bitmap's.
class TDecodedGraphic : public TGraphic {
public:
  int Width() const override { return bitmap_.Width(); }
  int Height() const override { return bitmap_.Height(); }
  void Draw(HDC dc, const RECT& rect) const override { bitmap_.Draw(dc, rect); }
  const TBitmap& AsBitmap() const override { return bitmap_; }
  HBITMAP ReleaseHandle() override { return bitmap_.ReleaseHandle(); }

protected:
  TBitmap bitmap_;
};

// A JPEG picture: decoded at full size into 24-bit pixels when loaded.
class TJPEGImage : public TDecodedGraphic {
public:
  // Raises EJPEG with libjpeg's message number for a file it cannot decode; the picture
  // held before stays.
  void LoadFromFile(const std::string& fileName) override;
  // The file ended inside the picture: libjpeg filled the rest in grey rather than fail.
  bool Truncated() const { return truncated_; }

private:
  bool truncated_ = false;
};

// An icon file's picture: of the file's images, the largest (the one with more colours among
// equals), at its own size. Its transparent parts show the button-face colour, the background
// image controls paint behind a picture.
class TIcon : public TDecodedGraphic {
public:
  TIcon() = default;
  ~TIcon() override;
  TIcon(const TIcon&) = delete;
  TIcon& operator=(const TIcon&) = delete;
  // Raises EInvalidGraphic for a file that is not an icon file; the picture held before stays.
  void LoadFromFile(const std::string& fileName) override;
  void Draw(HDC dc, const RECT& rect) const override;
  HICON Handle() const { return icon_; }

private:
  HICON icon_ = nullptr;
};

// A metafile's picture: an enhanced metafile, or a Windows metafile with the placeable header
// that gives its size (whatever the file's extension says). Its size in pixels is its frame at
// the screen's resolution; what the drawing leaves unpainted shows the button-face colour.
class TMetafile : public TDecodedGraphic {
public:
  TMetafile() = default;
  ~TMetafile() override;
  TMetafile(const TMetafile&) = delete;
  TMetafile& operator=(const TMetafile&) = delete;
  // Raises EInvalidGraphic for any other file; the picture held before stays.
  void LoadFromFile(const std::string& fileName) override;
  void Draw(HDC dc, const RECT& rect) const override;
  HENHMETAFILE Handle() const { return metafile_; }

private:
  HENHMETAFILE metafile_ = nullptr;
};

// Holds one picture of the kind its file's extension names.
class TPicture : public TObject {
public:
  // "bmp" is read as a bitmap, "jpg" and "jpeg" as JPEG, "ico" as an icon, "wmf" and "emf" as
  // a metafile (without regard to case); any other extension raises EInvalidGraphic. On
  // failure the picture held before stays.
  void LoadFromFile(const std::string& fileName);
  // The same with the decoder of another extension ("bmp", "jpg", ...): reads the file where
  // it lies whatever its own name says.
  void LoadFromFile(const std::string& fileName, const std::string& extension);
  TGraphic* Graphic() const { return graphic_.get(); }
  void Clear() { graphic_.reset(); }
  int Width() const { return graphic_ ? graphic_->Width() : 0; }
  int Height() const { return graphic_ ? graphic_->Height() : 0; }

private:
  std::unique_ptr<TGraphic> graphic_;
};

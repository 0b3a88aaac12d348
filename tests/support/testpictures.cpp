/*
 * Builds pictures in memory from a function that colours each pixel. JPEG data goes through
 * libjpeg into a vector by way of the MemoryDest callbacks, and bitmaps are laid out byte by byte
 * with Put16 and Put32. WriteJpeg alone touches the disk, through WriteFileBytes.
 */
#include "testpictures.h"
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <jpeglib.h>
#include "testfiles.h"

namespace {
// pub must stay the first member: libjpeg hands back only a pointer to it, which the callbacks
// cast to the whole MemoryDest.
struct MemoryDest {
  jpeg_destination_mgr pub;
  std::vector<uint8_t>* out;
  uint8_t buffer[4096];
};
void InitDest(j_compress_ptr c) {
  auto* d = reinterpret_cast<MemoryDest*>(c->dest);
  d->pub.next_output_byte = d->buffer;
  d->pub.free_in_buffer = sizeof(d->buffer);
}
// libjpeg calls this when the buffer is full and expects all 4096 bytes to be taken, whatever
// free_in_buffer says at that moment.
boolean EmptyDest(j_compress_ptr c) {
  auto* d = reinterpret_cast<MemoryDest*>(c->dest);
  d->out->insert(d->out->end(), d->buffer, d->buffer + sizeof(d->buffer));
  d->pub.next_output_byte = d->buffer;
  d->pub.free_in_buffer = sizeof(d->buffer);
  return TRUE;
}
// Runs from jpeg_finish_compress and saves the used part of the last buffer: with 4000 bytes free,
// 96 are appended.
void TermDest(j_compress_ptr c) {
  auto* d = reinterpret_cast<MemoryDest*>(c->dest);
  d->out->insert(d->out->end(), d->buffer, d->buffer + (sizeof(d->buffer) - d->pub.free_in_buffer));
}

std::vector<uint8_t> Compress(int width, int height, const PixelFn& pixel, int quality, bool gray) {
  std::vector<uint8_t> out;
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  MemoryDest dest;
  dest.out = &out;
  dest.pub.init_destination = InitDest;
  dest.pub.empty_output_buffer = EmptyDest;
  dest.pub.term_destination = TermDest;
  c.dest = &dest.pub;
  c.image_width = width;
  c.image_height = height;
  c.input_components = gray ? 1 : 3;
  c.in_color_space = gray ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, quality, TRUE);
  // Has to follow jpeg_set_defaults, which would set the sampling factors again, and precede
  // jpeg_start_compress, which reads them.
  if (!gray)  // no chroma subsampling: colour edges stay where they are
    for (int i = 0; i < 3; ++i) c.comp_info[i].h_samp_factor = c.comp_info[i].v_samp_factor = 1;
  jpeg_start_compress(&c, TRUE);
  std::vector<uint8_t> row(static_cast<size_t>(width) * 3);
  while (c.next_scanline < c.image_height) {
    int y = static_cast<int>(c.next_scanline);
    for (int x = 0; x < width; ++x) {
      COLORREF p = pixel(x, y);
      if (gray) {
        // A grey picture takes its brightness from red alone and fills only the first third of
        // row.
        row[x] = GetRValue(p);
      } else {
        row[x * 3] = GetRValue(p);
        row[x * 3 + 1] = GetGValue(p);
        row[x * 3 + 2] = GetBValue(p);
      }
    }
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  jpeg_finish_compress(&c);
  jpeg_destroy_compress(&c);
  return out;
}

void Put16(std::vector<uint8_t>& v, size_t at, uint16_t x) {
  v[at] = x & 0xFF;
  v[at + 1] = x >> 8;
}
void Put32(std::vector<uint8_t>& v, size_t at, uint32_t x) {
  for (int i = 0; i < 4; ++i) v[at + i] = (x >> (8 * i)) & 0xFF;
}
}  // namespace

std::vector<uint8_t> JpegBytes(int width, int height, const PixelFn& pixel, int quality) {
  return Compress(width, height, pixel, quality, false);
}

void WriteJpeg(const std::string& path, int width, int height, const PixelFn& pixel, int quality, bool grayscale) {
  WriteFileBytes(path, Compress(width, height, pixel, quality, grayscale));
}

std::vector<uint8_t> BitmapBytes(int width, int height, int bpp, const PixelFn& pixel, bool topDown) {
  std::vector<COLORREF> palette;
  std::map<COLORREF, int> index;
  // Colours are numbered in order of first appearance. pixel is asked again when the rows are
  // written, so it must give the same colour both times.
  if (bpp <= 8) {
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        COLORREF p = pixel(x, y);
        if (!index.count(p)) {
          index[p] = static_cast<int>(palette.size());
          palette.push_back(p);
        }
      }
    if (palette.size() > (1u << bpp)) throw std::runtime_error("too many colours");
  }
  // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits need 15 bytes and take 16.
  size_t stride = ((static_cast<size_t>(width) * bpp + 31) / 32) * 4;
  // File header, info header, then four bytes per palette colour: two colours put the pixels at
  // offset 62.
  size_t off = 14 + 40 + palette.size() * 4;
  std::vector<uint8_t> v(off + stride * height, 0);
  v[0] = 'B';
  v[1] = 'M';
  Put32(v, 2, static_cast<uint32_t>(v.size()));
  Put32(v, 10, static_cast<uint32_t>(off));
  Put32(v, 14, 40);
  Put32(v, 18, width);
  // A negative height marks the rows as stored from the top down.
  Put32(v, 22, topDown ? -height : height);
  Put16(v, 26, 1);
  Put16(v, 28, static_cast<uint16_t>(bpp));
  Put32(v, 34, static_cast<uint32_t>(stride * height));
  Put32(v, 46, static_cast<uint32_t>(palette.size()));
  for (size_t i = 0; i < palette.size(); ++i) {
    v[54 + i * 4] = GetBValue(palette[i]);
    v[54 + i * 4 + 1] = GetGValue(palette[i]);
    v[54 + i * 4 + 2] = GetRValue(palette[i]);
  }
  for (int y = 0; y < height; ++y) {
    uint8_t* row = v.data() + off + stride * (topDown ? y : height - 1 - y);
    for (int x = 0; x < width; ++x) {
      COLORREF p = pixel(x, y);
      if (bpp <= 8) {
        int i = index[p];
        int bit = x * bpp;
        // The leftmost pixel takes the highest bits: at 4 bits, x = 0 shifts by 4 and x = 1 by 0,
        // both in byte 0. The OR relies on v starting out zeroed.
        row[bit / 8] |= static_cast<uint8_t>(i << (8 - bpp - bit % 8));
      } else {
        // Channels are stored blue first; at 32 bits the fourth byte stays 0.
        uint8_t* q = row + x * (bpp / 8);
        q[0] = GetBValue(p);
        q[1] = GetGValue(p);
        q[2] = GetRValue(p);
      }
    }
  }
  return v;
}

bool Near(COLORREF a, COLORREF b, int tolerance) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}


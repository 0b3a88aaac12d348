#include "fixtures.h"
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <stdexcept>
#include <jpeglib.h>
#include "listcatalogue.h"

namespace {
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
boolean EmptyDest(j_compress_ptr c) {
  auto* d = reinterpret_cast<MemoryDest*>(c->dest);
  d->out->insert(d->out->end(), d->buffer, d->buffer + sizeof(d->buffer));
  d->pub.next_output_byte = d->buffer;
  d->pub.free_in_buffer = sizeof(d->buffer);
  return TRUE;
}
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
  if (!gray)  // no chroma subsampling: colour edges stay where they are
    for (int i = 0; i < 3; ++i) c.comp_info[i].h_samp_factor = c.comp_info[i].v_samp_factor = 1;
  jpeg_start_compress(&c, TRUE);
  std::vector<uint8_t> row(static_cast<size_t>(width) * 3);
  while (c.next_scanline < c.image_height) {
    int y = static_cast<int>(c.next_scanline);
    for (int x = 0; x < width; ++x) {
      COLORREF p = pixel(x, y);
      if (gray) {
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
  size_t stride = ((static_cast<size_t>(width) * bpp + 31) / 32) * 4;
  size_t off = 14 + 40 + palette.size() * 4;
  std::vector<uint8_t> v(off + stride * height, 0);
  v[0] = 'B';
  v[1] = 'M';
  Put32(v, 2, static_cast<uint32_t>(v.size()));
  Put32(v, 10, static_cast<uint32_t>(off));
  Put32(v, 14, 40);
  Put32(v, 18, width);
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
        row[bit / 8] |= static_cast<uint8_t>(i << (8 - bpp - bit % 8));
      } else {
        uint8_t* q = row + x * (bpp / 8);
        q[0] = GetBValue(p);
        q[1] = GetGValue(p);
        q[2] = GetRValue(p);
      }
    }
  }
  return v;
}

std::string ReadFileBytes(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return std::string();
  std::string s;
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof(buf), f)) > 0) s.append(buf, n);
  std::fclose(f);
  return s;
}

void WriteFileBytes(const std::string& path, const void* data, size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) throw std::runtime_error("cannot write fixture " + path);
  std::fwrite(data, 1, size, f);
  std::fclose(f);
}

bool PathExists(const std::string& path) { return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

void RemoveTree(const std::string& dir) {
  std::string base = dir;
  if (!base.empty() && base.back() != '\\') base += '\\';
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA((base + "*").c_str(), &fd);
  if (h != INVALID_HANDLE_VALUE) {
    do {
      std::string name = fd.cFileName;
      if (name == "." || name == "..") continue;
      std::string full = base + name;
      SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
      if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        RemoveTree(full);
      else
        DeleteFileA(full.c_str());
    } while (FindNextFileA(h, &fd));
    FindClose(h);
  }
  RemoveDirectoryA(base.c_str());
}

ScratchDir::ScratchDir(const std::string& name) {
  char tmp[MAX_PATH];
  GetTempPathA(MAX_PATH, tmp);
  path_ = std::string(tmp) + "pavora_apply\\";
  CreateDirectoryA(path_.c_str(), nullptr);
  path_ += name + "\\";
  RemoveTree(path_);
  CreateDirectoryA(path_.c_str(), nullptr);
}

ScratchDir::~ScratchDir() { RemoveTree(path_); }

bool Near(COLORREF a, COLORREF b, int tolerance) {
  return std::abs(GetRValue(a) - GetRValue(b)) <= tolerance && std::abs(GetGValue(a) - GetGValue(b)) <= tolerance &&
         std::abs(GetBValue(a) - GetBValue(b)) <= tolerance;
}

std::string HostPath(const std::string& unixPath) {
  std::string p = "Z:" + unixPath;
  for (char& c : p)
    if (c == '/') c = '\\';
  return p;
}

bool CopyOver(const std::string& from, const std::string& to) {
  SetFileAttributesA(to.c_str(), FILE_ATTRIBUTE_NORMAL);
  return CopyFileA(from.c_str(), to.c_str(), FALSE) != 0;
}

std::vector<std::string> SaverLog(const std::string& saverFile) {
  std::string base = saverFile.substr(0, saverFile.rfind('.'));
  std::string text = ReadFileBytes(base + ".log");
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find("\r\n", start);
    if (end == std::string::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

bool WaitFor(const std::function<bool()>& pred) {
  for (int i = 0; i < 3000; ++i) {
    if (pred()) return true;
    Sleep(20);
  }
  return pred();
}

std::string UserValue(const std::string& key, const std::string& name) {
  HKEY h;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return "<missing>";
  char buf[4096];
  DWORD size = sizeof(buf), type = 0;
  LONG r = RegQueryValueExA(h, name.empty() ? nullptr : name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buf), &size);
  RegCloseKey(h);
  if (r != ERROR_SUCCESS) return "<missing>";
  return std::string(buf, size && buf[size - 1] == '\0' ? size - 1 : size);
}

void SetUserValue(const std::string& key, const std::string& name, const std::string& value) {
  HKEY h;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h, nullptr), ERROR_SUCCESS);
  RegSetValueExA(h, name.empty() ? nullptr : name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>(value.size() + 1));
  RegCloseKey(h);
}

void DeleteProgramListKeys() {
  for (const TListEntry& list : ListCatalogue) {
    std::string key = "Software\\Orvanis\\Velmora\\" + TListConfig::KeyName(list.FileName);
    RegDeleteTreeA(HKEY_CURRENT_USER, key.c_str());
  }
}

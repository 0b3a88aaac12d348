// The list picture's load of a 4000 x 3000 JPEG (copy to a numbered file, decode, the image
// control's bitmap, the copy deleted) against libjpeg's own decode of the same file into a
// buffer of rows, in one run, rounds alternating; prints the median of each and their ratio.
#include <windows.h>
#include <algorithm>
#include <cstdio>
#include <vector>
#include <jpeglib.h>
#include "benchclock.h"
#include "extctrls.h"
#include "testfiles.h"
#include "testpictures.h"
#include "testregistry.h"
#include "msgbox.h"
#include "pictureload.h"

namespace {
using benchclock::Median;
using benchclock::Now;

constexpr int kWidth = 4000, kHeight = 3000, kRounds = 7;

// libjpeg as its own example uses it: the file's rows decoded into one buffer.
size_t PlainDecode(const std::string& path) {
  FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return 0;
  jpeg_decompress_struct cinfo;
  jpeg_error_mgr err;
  cinfo.err = jpeg_std_error(&err);
  jpeg_create_decompress(&cinfo);
  jpeg_stdio_src(&cinfo, f);
  jpeg_read_header(&cinfo, TRUE);
  jpeg_start_decompress(&cinfo);
  const size_t stride = size_t(cinfo.output_width) * cinfo.output_components;
  std::vector<JSAMPLE> pixels(stride * cinfo.output_height);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW row = pixels.data() + stride * cinfo.output_scanline;
    jpeg_read_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  std::fclose(f);
  return pixels.size();
}
}  // namespace

int main() {
  char tmp[MAX_PATH];
  GetTempPathA(MAX_PATH, tmp);
  const std::string file = std::string(tmp) + "pavora-preview-bench.jpg";
  // A photograph's kind of content: smooth gradients with fine detail over them.
  WriteJpeg(file, kWidth, kHeight, [](int x, int y) {
    int detail = ((x * 7) ^ (y * 13)) & 31;
    return RGB((x * 255 / kWidth + detail) & 255, (y * 255 / kHeight + detail) & 255, ((x + y) / 30 + detail) & 255);
  }, 90);
  SetMessageBoxScript([](const MessageBoxRequest& r) {
    std::printf("unexpected message: %s\n", r.Text.c_str());
    return IDOK;
  });

  TImage image(nullptr);
  std::vector<double> listPicture, plain;
  for (int round = 0; round < kRounds; ++round) {
    double t0 = Now();
    bool shown = ShowImageFile(nullptr, &image, file);
    double t1 = Now();
    size_t bytes = PlainDecode(file);
    double t2 = Now();
    if (!shown || image.PictureWidth() != kWidth || bytes != size_t(kWidth) * kHeight * 3) {
      std::printf("a load failed (shown %d, bytes %u)\n", shown, unsigned(bytes));
      return 1;
    }
    listPicture.push_back(t1 - t0);
    plain.push_back(t2 - t1);
  }
  DeleteFileA(file.c_str());
  const double a = Median(listPicture), b = Median(plain);
  std::printf("list picture through its temporary copy: %.1f ms (median of %d)\n", a * 1000, kRounds);
  std::printf("libjpeg's own decode of the same file:   %.1f ms (median of %d)\n", b * 1000, kRounds);
  std::printf("ratio: %.3f (aim: within 1.2)\n", a / b);
  return 0;
}

// The picture check (TValidImageCheck.Run with a progress callback) over 500 JPEG files,
// against the plain way: libjpeg decoding each file from its stdio source, row by row, (a) into
// one reused row buffer, throwing the rows away, and (b) into a buffer of the whole picture per
// file, which is what holding the decoded picture costs. All read the same files from the same
// folder; each is timed five times, in turn, and the best times are compared.
#include <windows.h>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>
#include "imagecheck.h"
#include "testfiles.h"
#include "testpictures.h"
// libjpeg's header needs size_t and FILE declared first.
#include <jpeglib.h>

namespace {

constexpr int kFiles = 500;
constexpr int kRounds = 5;

double Now() {
  static LARGE_INTEGER frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return f;
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return double(t.QuadPart) / double(frequency.QuadPart);
}

struct PlainError {
  jpeg_error_mgr pub;
  std::jmp_buf jump;
};

void PlainExit(j_common_ptr c) { std::longjmp(reinterpret_cast<PlainError*>(c->err)->jump, 1); }

// Decodes every file, into one row buffer or into a new whole-picture buffer each; the number
// decoded.
int PlainDecode(const std::vector<std::string>& files, bool wholePicture) {
  int decoded = 0;
  std::vector<JSAMPLE> row, picture;
  for (const std::string& name : files) {
    FILE* f = std::fopen(name.c_str(), "rb");
    if (!f) continue;
    jpeg_decompress_struct c;
    PlainError err;
    c.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = PlainExit;
    if (setjmp(err.jump)) {
      jpeg_destroy_decompress(&c);
      std::fclose(f);
      continue;
    }
    jpeg_create_decompress(&c);
    jpeg_stdio_src(&c, f);
    jpeg_read_header(&c, TRUE);
    jpeg_start_decompress(&c);
    const size_t rowBytes = size_t(c.output_width) * c.output_components;
    if (wholePicture) std::vector<JSAMPLE>(rowBytes * c.output_height).swap(picture);
    else row.resize(rowBytes);
    while (c.output_scanline < c.output_height) {
      JSAMPROW p = wholePicture ? picture.data() + rowBytes * c.output_scanline : row.data();
      jpeg_read_scanlines(&c, &p, 1);
    }
    jpeg_finish_decompress(&c);
    jpeg_destroy_decompress(&c);
    std::fclose(f);
    ++decoded;
  }
  return decoded;
}

}  // namespace

int main() {
  ScratchDir dir("checks-bench");
  std::vector<std::string> files;
  for (int i = 0; i < kFiles; ++i) {
    // Wallpaper-like pictures of a few sizes, with detail for the decoder to work on.
    const int w = 320 + (i % 5) * 64, h = 240 + (i % 3) * 80;
    std::string name = dir / ("picture" + std::to_string(i) + ".jpg");
    WriteFileBytes(name, JpegBytes(w, h, [i](int x, int y) { return RGB((x * 3 + i) & 255, (y * 5) & 255, (x ^ y) & 255); }, 85));
    files.push_back(name);
  }

  double bestCheck = 1e9, bestRows = 1e9, bestWhole = 1e9;
  int failed = -1, decoded = -1, decodedWhole = -1, steps = 0;
  for (int round = 0; round < kRounds; ++round) {
    double t0 = Now();
    TValidImageCheck check;
    for (const auto& f : files) check.Files->Add(f);
    check.OnProgress = [&] { ++steps; };
    check.Run();
    double t1 = Now();
    failed = check.Failed->Count();
    decoded = PlainDecode(files, false);
    double t2 = Now();
    decodedWhole = PlainDecode(files, true);
    double t3 = Now();
    bestCheck = std::min(bestCheck, t1 - t0);
    bestRows = std::min(bestRows, t2 - t1);
    bestWhole = std::min(bestWhole, t3 - t2);
  }
  std::printf("Picture check of %d JPEG files (best of %d)\n", kFiles, kRounds);
  std::printf("  TValidImageCheck.Run:          %8.1f ms  (%d failed, %d progress calls)\n", bestCheck * 1000, failed, steps);
  std::printf("  libjpeg, rows thrown away:     %8.1f ms  (%d decoded)\n", bestRows * 1000, decoded);
  std::printf("  libjpeg, each picture kept:    %8.1f ms  (%d decoded)\n", bestWhole * 1000, decodedWhole);
  std::printf("  ratio check/libjpeg rows:      %8.3f  (aim: within 1.1)\n", bestCheck / bestRows);
  std::printf("  ratio check/libjpeg pictures:  %8.3f\n", bestCheck / bestWhole);
  return failed == 0 && decoded == kFiles && decodedWhole == kFiles ? 0 : 1;
}

// Large inputs, each timed or measured beside the plain way of doing the same work:
//  1. a wallpaper list of 1,000,000 lines, half of them blank: the list object alone and the
//     whole main window (list object and list box) against reading the file's lines, with a
//     bare system list box given the same rows for the system's own share, and the former
//     row-by-row fill of the shown box beside the fill in one go;
//  2. the largest accepted JPEG (baseline and progressive) turned into "WallPaper.BMP": the
//     peak working set of a child process doing it against the size of the decoded pixels,
//     beside the same picture copied once more on its way (the former way);
//  3. a JPEG declaring the largest picture: at the scan limit (decoded), and with 20,000 empty
//     scans (refused), each with its time.
// Run one part with its name as the argument: lists, memory or scans.
#include <windows.h>
#include <psapi.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>
#include <jpeglib.h>
#include "app_com.h"
#include "desktopchange.h"
#include "fd_com.h"
#include "graphics.h"
#include "listcatalogue.h"
#include "mainform.h"
#include "msgbox.h"

namespace {

double Now() {
  static LARGE_INTEGER f = [] {
    LARGE_INTEGER v;
    QueryPerformanceFrequency(&v);
    return v;
  }();
  LARGE_INTEGER c;
  QueryPerformanceCounter(&c);
  return static_cast<double>(c.QuadPart) / static_cast<double>(f.QuadPart);
}

void WriteBytes(const std::string& path, const void* data, size_t size) {
  HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD n = 0;
  WriteFile(h, data, static_cast<DWORD>(size), &n, nullptr);
  CloseHandle(h);
}

std::string ReadBytes(const std::string& path) {
  HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  LARGE_INTEGER size{};
  GetFileSizeEx(h, &size);
  std::string data(static_cast<size_t>(size.QuadPart), '\0');
  DWORD got = 0;
  ReadFile(h, data.data(), static_cast<DWORD>(data.size()), &got, nullptr);
  CloseHandle(h);
  data.resize(got);
  return data;
}

// ---- 1. a list of 1,000,000 lines ----

// The plain way: the file read whole and cut into its lines.
size_t PlainLines(const std::string& path) {
  std::string text = ReadBytes(path);
  std::vector<std::string> lines;
  size_t p = 0;
  while (p < text.size()) {
    size_t end = text.find_first_of("\r\n", p);
    if (end == std::string::npos) end = text.size();
    lines.emplace_back(text, p, end - p);
    p = end;
    if (p < text.size() && text[p] == '\r') ++p;
    if (p < text.size() && text[p] == '\n') ++p;
  }
  return lines.size();
}

void ListBench() {
  const int lines = 1000000;
  const std::string dir = GetApplicationDir();
  const std::string file = dir + "WallPaper.dat";
  std::string text;
  for (int i = 0; i < lines; ++i) {
    if (i % 2) {
      text += i % 4 == 1 ? "\r\n" : "   \t\r\n";
    } else {
      char line[80];
      std::snprintf(line, sizeof line, "C:\\Pictures\\Holidays 2026\\picture %07d.jpg\r\n", i);
      text += line;
    }
  }
  WriteBytes(file, text.data(), text.size());
  std::printf("list of %d lines (%d blank), %.1f MB\n", lines, lines / 2, text.size() / 1048576.0);

  double t0 = Now();
  size_t read = PlainLines(file);
  const double plain = Now() - t0;
  std::printf("  reading the file's %zu lines:              %8.3f s\n", read, plain);
  std::fflush(stdout);

  t0 = Now();
  std::unique_ptr<TListConfig> list(MakeList(ListCatalogue[liWallpaper], dir));
  const double object = Now() - t0;
  const int entries = list->GetCount();
  list.reset();
  std::printf("  list object (%d entries):             %8.3f s  (%.2fx the lines)\n", entries, object, object / plain);
  std::fflush(stdout);

  // The window's own cost with an empty list, apart.
  DeleteFileA(file.c_str());
  t0 = Now();
  auto empty = std::make_unique<TfmVelmora>(nullptr);
  Application->ProcessMessages();
  const double bare = Now() - t0;
  empty.reset();
  Application->ProcessMessages();
  WriteBytes(file, text.data(), text.size());

  t0 = Now();
  auto form = std::make_unique<TfmVelmora>(nullptr);
  Application->ProcessMessages();
  const double window = Now() - t0;
  const int rows = form->lbSelected->Items.Count();
  std::printf("  main window with an empty list:                %8.3f s\n", bare);
  std::printf("  main window, list object and box (%d rows): %8.3f s  (%.2fx the lines; aim 3x)\n", rows, window,
              window / plain);
  std::printf("    of which the list (the window's own cost apart): %8.3f s  (%.2fx the lines)\n", window - bare,
              (window - bare) / plain);
  std::fflush(stdout);

  // The floor: a bare system list box, drawing held, given the same rows by the plain messages.
  HWND bareBox = CreateWindowExA(WS_EX_CLIENTEDGE, "LISTBOX", "", WS_CHILD | WS_VISIBLE | LBS_NOTIFY |
                                 LBS_NOINTEGRALHEIGHT | LBS_EXTENDEDSEL | WS_VSCROLL | WS_HSCROLL,
                                 0, 0, 200, 200, form->Handle(), nullptr, nullptr, nullptr);
  t0 = Now();
  SendMessageA(bareBox, WM_SETREDRAW, FALSE, 0);
  for (int i = 0; i < rows; ++i) {
    char line[80];
    std::snprintf(line, sizeof line, "picture %07d.jpg", 2 * i);
    SendMessageA(bareBox, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line));
  }
  SendMessageA(bareBox, WM_SETREDRAW, TRUE, 0);
  const double bareRows = Now() - t0;
  DestroyWindow(bareBox);
  std::printf("  a bare system list box given the same %d rows: %8.3f s  (%.2fx the lines)\n", rows, bareRows,
              bareRows / plain);
  std::fflush(stdout);

  // The former way for the shown box (a page change): one row at a time, drawn after each.
  const int rowwise = 5000;
  TStringList some;
  for (int i = 0; i < rowwise; ++i) some.Add("picture " + std::to_string(i) + ".jpg");
  t0 = Now();
  form->lbSelected->Items.Clear();
  for (int i = 0; i < rowwise; ++i) form->lbSelected->Items.Add(some[i]);
  const double oneByOne = Now() - t0;
  t0 = Now();
  form->lbSelected->SetItems(some);
  const double inOneGo = Now() - t0;
  form.reset();
  DeleteFileA(file.c_str());

  std::printf("  shown list box, %d rows one at a time (the former way): %8.3f s\n", rowwise, oneByOne);
  std::printf("  shown list box, the same rows in one go:                   %8.3f s  (%.0fx faster)\n", inOneGo,
              oneByOne / inOneGo);
}

// ---- 2. the largest accepted JPEG ----

// The widest square picture whose pixels are accepted.
int LargestSide() {
  int side = 1;
  while (TBitmap::SizeAllowed(side + 1, side + 1)) ++side;
  return side;
}

std::vector<uint8_t> Compress(int width, int height, bool progressive, int quality = 75) {
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* out = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &out, &size);
  c.image_width = width;
  c.image_height = height;
  c.input_components = 3;
  c.in_color_space = JCS_RGB;
  jpeg_set_defaults(&c);
  jpeg_set_quality(&c, quality, TRUE);
  if (progressive) jpeg_simple_progression(&c);
  jpeg_start_compress(&c, TRUE);
  std::vector<uint8_t> row(static_cast<size_t>(width) * 3);
  while (c.next_scanline < c.image_height) {
    const int y = static_cast<int>(c.next_scanline);
    for (int x = 0; x < width; ++x) {
      row[x * 3] = static_cast<uint8_t>(x * 255 / width);
      row[x * 3 + 1] = static_cast<uint8_t>(y * 255 / height);
      row[x * 3 + 2] = static_cast<uint8_t>((x ^ y) & 0xFF);
    }
    JSAMPROW r = row.data();
    jpeg_write_scanlines(&c, &r, 1);
  }
  jpeg_finish_compress(&c);
  std::vector<uint8_t> bytes(out, out + size);
  jpeg_destroy_compress(&c);
  std::free(out);
  return bytes;
}

// The child's side: the conversion, then this process's working set before it and its peak.
int ConvertInChild(const std::string& jpeg, bool formerWay) {
  PROCESS_MEMORY_COUNTERS before{}, after{};
  GetProcessMemoryInfo(GetCurrentProcess(), &before, sizeof before);
  const std::string target = GetWindowsDir() + "WallPaper.BMP";
  try {
    if (formerWay) {
      TJPEGImage image;
      image.LoadFromFile(jpeg);
      TBitmap bitmap;
      bitmap.Assign(image);
      bitmap.SaveToFile(target);
    } else {
      std::unique_ptr<TWallPaperChange> list(
          TListConfig::Create<TWallPaperChange>(GetApplicationDir() + "BenchWallpaper.dat", ltWallpaper));
      std::string result;
      list->PrepareWallpaperFile(jpeg, result);
    }
  } catch (const std::exception& e) {
    std::printf("failed: %s\n", e.what());
    return 1;
  }
  GetProcessMemoryInfo(GetCurrentProcess(), &after, sizeof after);
  std::printf("%lu %lu\n", static_cast<unsigned long>(before.WorkingSetSize),
              static_cast<unsigned long>(after.PeakWorkingSetSize));
  return 0;
}

// Runs this program with args; what it printed.
std::string RunChild(const std::string& args) {
  char self[MAX_PATH];
  GetModuleFileNameA(nullptr, self, MAX_PATH);
  SECURITY_ATTRIBUTES sa{sizeof sa, nullptr, TRUE};
  HANDLE readEnd, writeEnd;
  CreatePipe(&readEnd, &writeEnd, &sa, 0);
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA si{};
  si.cb = sizeof si;
  si.dwFlags = STARTF_USESTDHANDLES;
  si.hStdOutput = si.hStdError = writeEnd;
  PROCESS_INFORMATION pi{};
  std::string line = "\"" + std::string(self) + "\" " + args;
  BOOL ok = CreateProcessA(self, line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &si, &pi);
  CloseHandle(writeEnd);
  std::string out;
  if (ok) {
    char buf[256];
    DWORD got;
    while (ReadFile(readEnd, buf, sizeof buf, &got, nullptr) && got) out.append(buf, got);
    WaitForSingleObject(pi.hProcess, INFINITE);
    CloseHandle(pi.hProcess);
    CloseHandle(pi.hThread);
  }
  CloseHandle(readEnd);
  return out;
}

void MemoryBench() {
  const int side = LargestSide();
  const double pixels = static_cast<double>(TBitmap::RowBytesFor(side)) * side;
  const std::string file = GetApplicationDir() + "largest.jpg";
  std::printf("largest accepted JPEG: %d x %d, decoded pixels %.1f MB\n", side, side, pixels / 1048576.0);
  for (bool progressive : {false, true}) {
    std::vector<uint8_t> bytes = Compress(side, side, progressive);
    WriteBytes(file, bytes.data(), bytes.size());
    for (bool former : {true, false}) {
      std::string out = RunChild(std::string(former ? "--former " : "--convert ") + "\"" + file + "\"");
      unsigned long baseWs = 0, peakWs = 0;
      if (std::sscanf(out.c_str(), "%lu %lu", &baseWs, &peakWs) != 2) {
        std::printf("  %s, %s: %s", progressive ? "progressive" : "baseline", former ? "former way" : "now", out.c_str());
        continue;
      }
      // The working set: Wine keeps no count of a process's private bytes of its own.
      std::printf("  %-11s (%5.1f MB file), %-26s peak working set %6.1f MB (%.2fx the pixels)%s\n",
                  progressive ? "progressive" : "baseline", bytes.size() / 1048576.0,
                  former ? "copied to a bitmap first:" : "written from the decoder:", (peakWs - baseWs) / 1048576.0,
                  (peakWs - baseWs) / pixels, former ? "" : "  (aim 1.2x)");
    }
  }
  DeleteFileA(file.c_str());
  DeleteFileA((GetWindowsDir() + "WallPaper.BMP").c_str());
  RegDeleteTreeA(HKEY_CURRENT_USER, "Software\\Orvanis\\Velmora\\BenchWallpaper");
}

// ---- 3. many empty scans ----

// A small progressive picture that declares the largest size, with `extra` interleaved DC
// refinement scans without data before its end: each is decoded over the whole declared picture.
std::vector<uint8_t> ScanHeavy(int extra) {
  std::vector<uint8_t> v = Compress(64, 64, true);
  const int side = LargestSide();
  for (size_t i = 0; i + 9 < v.size(); ++i)
    if (v[i] == 0xFF && v[i + 1] == 0xC2) {
      v[i + 5] = static_cast<uint8_t>(side >> 8);
      v[i + 6] = static_cast<uint8_t>(side);
      v[i + 7] = static_cast<uint8_t>(side >> 8);
      v[i + 8] = static_cast<uint8_t>(side);
      break;
    }
  const uint8_t scan[] = {0xFF, 0xDA, 0x00, 0x0C, 0x03, 0x01, 0x00, 0x02, 0x00, 0x03, 0x00, 0x00, 0x00, 0x10};
  std::vector<uint8_t> out(v.begin(), v.end() - 2);  // without its end marker
  for (int i = 0; i < extra; ++i) out.insert(out.end(), scan, scan + sizeof scan);
  out.push_back(0xFF);
  out.push_back(0xD9);
  return out;
}

int ScansOf(const std::vector<uint8_t>& v) {
  int n = 0;
  for (size_t i = 0; i + 1 < v.size(); ++i)
    if (v[i] == 0xFF && v[i + 1] == 0xDA) ++n;
  return n;
}

void ScanBench() {
  const std::string file = GetApplicationDir() + "scans.jpg";
  const int own = ScansOf(Compress(64, 64, true));
  struct Case {
    const char* what;
    int extra;
  } cases[] = {{"at the scan limit", MaxJpegScans - own}, {"20,000 empty scans", 20000}};
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = ScanHeavy(c.extra);
    WriteBytes(file, bytes.data(), bytes.size());
    TJPEGImage image;
    std::string outcome = "decoded";
    double t0 = Now();
    try {
      image.LoadFromFile(file);
    } catch (const std::exception& e) {
      outcome = e.what();
    }
    std::printf("  %-20s (%d scans, %6.1f KB): %-16s after %.2f s\n", c.what, ScansOf(bytes), bytes.size() / 1024.0,
                outcome.c_str(), Now() - t0);
  }
  DeleteFileA(file.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--convert") return ConvertInChild(argv[2], false);
  if (argc == 3 && std::string(argv[1]) == "--former") return ConvertInChild(argv[2], true);
  // Any box (none is expected) is printed and answered, so the run never waits for a user.
  SetMessageBoxScript([](const MessageBoxRequest& box) {
    std::printf("box: %s\n", box.Text.c_str());
    return IDOK;
  });
  bool all = argc == 1;
  auto wanted = [&](const char* name) { return all || std::string(argv[1]) == name; };
  if (wanted("lists")) ListBench();
  if (wanted("memory")) MemoryBench();
  if (wanted("scans")) {
    std::printf("JPEG of %d x %d declared, scans decoded over all of it (limit %d scans):\n", LargestSide(),
                LargestSide(), MaxJpegScans);
    ScanBench();
  }
  return 0;
}

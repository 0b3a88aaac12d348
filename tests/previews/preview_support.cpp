/*
 * Makes the preview tests' picture and sound files, some byte by byte and some through GDI, and
 * reads bitmaps back as plain colours to compare. Mouse input is sent as messages whose target is
 * looked up again for each one, so a click that opens or closes a window changes where the next
 * message goes. A test environment moves the current-user registry root before the first test
 * runs. The window fixture clears the number-named files before and after each test, and keeps a
 * message box script in force that fails the test on an unexpected box.
 */
#include "preview_support.h"
#include <shlwapi.h>
#include <algorithm>
#include <cstring>
#include "app_com.h"

using namespace uitest;

namespace previews {

namespace {

// Low byte first, as the icon, metafile and wave formats want it: 0x1234 goes in as 34 12.
void Put16(std::vector<uint8_t>& v, uint16_t x) {
  v.push_back(static_cast<uint8_t>(x));
  v.push_back(static_cast<uint8_t>(x >> 8));
}
void Put32(std::vector<uint8_t>& v, uint32_t x) {
  for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}
// Exactly four characters, without the terminating zero.
void PutTag(std::vector<uint8_t>& v, const char* tag) {
  for (int i = 0; i < 4; ++i) v.push_back(static_cast<uint8_t>(tag[i]));
}

// Other test programs use the same list keys at the same time: this one keeps its own
// current-user root, a key of the real one put in its place for this process.
class PrivateCurrentUser : public ::testing::Environment {
public:
  // Runs once, before the first test. The key has to be created under the real root before the
  // override, because afterwards HKEY_CURRENT_USER already means the replacement. The override
  // lasts for the life of the process.
  void SetUp() override {
    HKEY root = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\PavoraTests\\Previews", 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &root, nullptr),
              ERROR_SUCCESS);
    ASSERT_EQ(RegOverridePredefKey(HKEY_CURRENT_USER, root), ERROR_SUCCESS);
    RegCloseKey(root);
  }
};
// The variable exists for its initialiser, which registers the environment before main starts the
// tests. GoogleTest owns the object and deletes it.
const auto* const kPrivateCurrentUser = ::testing::AddGlobalTestEnvironment(new PrivateCurrentUser);

// At least one digit and then a dot at once: "12.BMP" counts, but ".BMP", "12a.BMP" and a bare "6"
// do not.
bool IsNumberedName(const char* name) {
  const char* p = name;
  while (*p >= '0' && *p <= '9') ++p;
  return p != name && *p == '.';
}
}  // namespace

void WriteSolidBitmap(const std::string& path, int width, int height, COLORREF colour) {
  WriteFileBytes(path, BitmapBytes(width, height, 24, [&](int, int) { return colour; }));
}

// With an odd width the right part is the wider one: 5 pixels give 2 on the left and 3 on the
// right.
void WriteHalvesBitmap(const std::string& path, int width, int height, COLORREF left, COLORREF right) {
  WriteFileBytes(path, BitmapBytes(width, height, 32, [&](int x, int) { return x < width / 2 ? left : right; }));
}

// Each image is built whole first, because the directory in front needs every size and offset. An
// image is a 40-byte header, its colour rows and then a one-bit mask, both stored bottom row
// first. The pixel loop writes 3 or 4 bytes a pixel, so only 24 and 32 bits give rows that match
// their stride.
std::vector<uint8_t> IconBytes(const std::vector<IconImageLayout>& images) {
  std::vector<std::vector<uint8_t>> data;
  for (const IconImageLayout& im : images) {
    std::vector<uint8_t> d;
    Put32(d, 40);
    Put32(d, im.width);
    Put32(d, im.height * 2);  // colour rows and mask rows
    Put16(d, 1);
    Put16(d, static_cast<uint16_t>(im.bits));
    // The header's last six fields, all zero: 24 bytes that bring the 16 written so far to the 40
    // announced.
    for (int i = 0; i < 6; ++i) Put32(d, 0);
    auto inFrame = [&](int x, int y) {
      return x < im.border || y < im.border || x >= im.width - im.border || y >= im.height - im.border;
    };
    // Rows are padded to a multiple of 4 bytes: 17 pixels of 24 bits are 51 bytes and take 52.
    const int stride = ((im.width * im.bits + 31) / 32) * 4;
    for (int y = im.height - 1; y >= 0; --y) {
      std::vector<uint8_t> row;
      for (int x = 0; x < im.width; ++x) {
        bool clear = inFrame(x, y);
        row.push_back(clear ? 0 : GetBValue(im.colour));
        row.push_back(clear ? 0 : GetGValue(im.colour));
        row.push_back(clear ? 0 : GetRValue(im.colour));
        // In 32 bits the fourth byte is alpha, 0 in the frame and 255 inside. A 24-bit image has
        // only the mask to mark its frame.
        if (im.bits == 32) row.push_back(clear ? 0 : 255);
      }
      row.resize(stride, 0);
      d.insert(d.end(), row.begin(), row.end());
    }
    // One bit a pixel, padded to 4 bytes as well: a width of 48 needs 6 bytes and takes 8.
    const int maskStride = ((im.width + 31) / 32) * 4;
    for (int y = im.height - 1; y >= 0; --y) {
      std::vector<uint8_t> row(maskStride, 0);
      // A set bit means transparent, and the leftmost pixel is the highest bit: x = 9 sets 0x40 in
      // byte 1.
      for (int x = 0; x < im.width; ++x)
        if (inFrame(x, y)) row[x / 8] |= static_cast<uint8_t>(0x80 >> (x % 8));
      d.insert(d.end(), row.begin(), row.end());
    }
    data.push_back(std::move(d));
  }
  std::vector<uint8_t> file;
  Put16(file, 0);
  Put16(file, 1);
  Put16(file, static_cast<uint16_t>(images.size()));
  // Image data begins after the 6-byte header and 16 bytes for each entry: at 22 for one image, at
  // 54 for three.
  uint32_t offset = static_cast<uint32_t>(6 + 16 * images.size());
  for (size_t i = 0; i < images.size(); ++i) {
    // Width and height have one byte each, so 256 is stored as 0, which the icon format reads as
    // 256.
    file.push_back(static_cast<uint8_t>(images[i].width & 0xFF));
    file.push_back(static_cast<uint8_t>(images[i].height & 0xFF));
    file.push_back(0);
    file.push_back(0);
    Put16(file, 1);
    Put16(file, static_cast<uint16_t>(images[i].bits));
    Put32(file, static_cast<uint32_t>(data[i].size()));
    Put32(file, offset);
    // The offsets are right only because the data is appended below in the same order, with no
    // gaps.
    offset += static_cast<uint32_t>(data[i].size());
  }
  for (const auto& d : data) file.insert(file.end(), d.begin(), d.end());
  return file;
}

// The file is written by GDI itself while the picture is drawn. A failed ASSERT returns from this
// function only, so the calling test goes on.
void WriteEnhancedMetafile(const std::string& path, int frameWidth, int frameHeight) {
  RECT frame{0, 0, frameWidth, frameHeight};
  HDC dc = CreateEnhMetaFileA(nullptr, path.c_str(), &frame, nullptr);
  ASSERT_NE(dc, nullptr) << path;
  // Drawn in the reference device's pixels: the screen's.
  HDC screen = GetDC(nullptr);
  // Frame units to pixels, by the screen's size in pixels and in millimetres: on a screen of 1920
  // pixels over 508 mm, 2540 becomes 2540 * 1920 / 50800 = 96.
  int pxWidth = MulDiv(frameWidth, GetDeviceCaps(screen, HORZRES), GetDeviceCaps(screen, HORZSIZE) * 100);
  int pxHeight = MulDiv(frameHeight, GetDeviceCaps(screen, VERTRES), GetDeviceCaps(screen, VERTSIZE) * 100);
  ReleaseDC(nullptr, screen);
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0));
  RECT left{0, 0, pxWidth / 2, pxHeight};
  FillRect(dc, &left, red);
  DeleteObject(red);
  // Closing finishes the file; deleting the handle it returns frees the metafile but leaves the
  // file on disk.
  DeleteEnhMetaFile(CloseEnhMetaFile(dc));
}

// Recorded in memory through GDI, then copied out as bytes. Without the placeable header the
// result carries no physical size.
std::vector<uint8_t> WindowsMetafileBytes(int width, int height, int inch, bool placeable) {
  HDC dc = CreateMetaFileA(nullptr);
  SetWindowOrgEx(dc, 0, 0, nullptr);
  SetWindowExtEx(dc, width, height, nullptr);
  SelectObject(dc, GetStockObject(NULL_PEN));
  HBRUSH red = CreateSolidBrush(RGB(255, 0, 0)), blue = CreateSolidBrush(RGB(0, 0, 255));
  HGDIOBJ old = SelectObject(dc, red);
  // With the null pen a rectangle comes out one unit short on the right and at the bottom, hence
  // the + 1. The blue one starts at width / 2 and covers any column the red one has too many.
  Rectangle(dc, 0, 0, width / 2 + 1, height + 1);
  SelectObject(dc, blue);
  Rectangle(dc, width / 2, 0, width + 1, height + 1);
  SelectObject(dc, old);
  HMETAFILE mf = CloseMetaFile(dc);
  DeleteObject(red);
  DeleteObject(blue);
  // The first call only asks for the size, the second fills the buffer.
  UINT size = GetMetaFileBitsEx(mf, 0, nullptr);
  std::vector<uint8_t> bits(size);
  GetMetaFileBitsEx(mf, size, bits.data());
  DeleteMetaFile(mf);
  if (!placeable) return bits;
  std::vector<uint8_t> file;
  // The header takes 22 bytes: key, handle, left, top, right, bottom, inch, a reserved field and
  // the checksum.
  Put32(file, 0x9AC6CDD7);
  Put16(file, 0);
  Put16(file, 0);
  Put16(file, 0);
  Put16(file, static_cast<uint16_t>(width));
  Put16(file, static_cast<uint16_t>(height));
  Put16(file, static_cast<uint16_t>(inch));
  Put32(file, 0);
  // The checksum is the exclusive or of the ten 16-bit words before it, so it must come after all
  // of them are in place.
  uint16_t sum = 0;
  for (int i = 0; i < 10; ++i) sum ^= static_cast<uint16_t>(file[2 * i] | (file[2 * i + 1] << 8));
  Put16(file, sum);
  file.insert(file.end(), bits.begin(), bits.end());
  return file;
}

// 800 samples at 8000 a second last a tenth of a second.
std::vector<uint8_t> WaveBytes() {
  const uint32_t samples = 800;
  std::vector<uint8_t> w;
  PutTag(w, "RIFF");
  // The RIFF size leaves out its own tag and size field: 836 in a file of 844 bytes.
  Put32(w, 36 + samples);
  PutTag(w, "WAVE");
  PutTag(w, "fmt ");
  Put32(w, 16);
  Put16(w, 1);     // PCM
  Put16(w, 1);     // mono
  Put32(w, 8000);  // samples per second
  Put32(w, 8000);  // bytes per second
  Put16(w, 1);     // block
  Put16(w, 8);     // bits
  PutTag(w, "data");
  Put32(w, samples);
  // Eight-bit samples are unsigned, so silence is the middle value 0x80, not 0.
  w.insert(w.end(), samples, 0x80);
  return w;
}

// Whatever depth the bitmap has, GDI converts it to 32 bits here, so bitmaps of different formats
// can be compared. A null handle, or one that is no bitmap, gives an empty Pixels with width 0.
Pixels PixelsOf(HBITMAP bitmap) {
  Pixels p;
  BITMAP bm{};
  if (!bitmap || !GetObjectA(bitmap, sizeof(bm), &bm)) return p;
  p.width = bm.bmWidth;
  p.height = bm.bmHeight;
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
  bi.bmiHeader.biWidth = p.width;
  // A negative height asks for the top row first, the order At() relies on.
  bi.bmiHeader.biHeight = -p.height;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  std::vector<uint8_t> raw(static_cast<size_t>(p.width) * p.height * 4);
  HDC dc = GetDC(nullptr);
  GetDIBits(dc, bitmap, 0, p.height, raw.data(), &bi, DIB_RGB_COLORS);
  ReleaseDC(nullptr, dc);
  p.colours.resize(static_cast<size_t>(p.width) * p.height);
  // The bytes come as blue, green, red and a fourth one that is dropped, so alpha never affects a
  // comparison.
  for (size_t i = 0; i < p.colours.size(); ++i) p.colours[i] = RGB(raw[i * 4 + 2], raw[i * 4 + 1], raw[i * 4]);
  return p;
}

Pixels ResourcePixels(const char* name) {
  HBITMAP b = static_cast<HBITMAP>(
      LoadImageA(GetModuleHandleA(nullptr), name, IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
  Pixels p = PixelsOf(b);
  if (b) DeleteObject(b);
  return p;
}

// Every pixel is measured against the first one, not its neighbour, so a slow gradient is not
// taken for one colour. The result is the first pixel's exact value.
COLORREF SolidColour(const Pixels& p, int tolerance) {
  if (p.colours.empty()) return CLR_INVALID;
  for (COLORREF c : p.colours)
    if (!Near(c, p.colours[0], tolerance)) return CLR_INVALID;
  return p.colours[0];
}

// Folders are listed along with files. The order is that of text, not of numbers: "100000.JPG"
// comes before "99999.JPG".
std::vector<std::string> NumberedFiles() {
  std::vector<std::string> found;
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA((GetApplicationDir() + "*").c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return found;
  do {
    if (IsNumberedName(fd.cFileName)) found.push_back(fd.cFileName);
  } while (FindNextFileA(h, &fd));
  FindClose(h);
  std::sort(found.begin(), found.end());
  return found;
}

void RemoveNumberedFiles() {
  for (const std::string& name : NumberedFiles()) {
    std::string path = GetApplicationDir() + name;
    // DeleteFile refuses a read-only file, so the attributes are reset first. It refuses a folder
    // too, which RemoveDirectory then takes if it is empty.
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
    if (!DeleteFileA(path.c_str())) RemoveDirectoryA(path.c_str());
  }
}

// Goes down one level of children at a time, since ChildWindowFromPointEx looks only at direct
// children. It answers with the window itself when no child fits, which ends the loop.
HWND WindowOfOursAt(HWND root, POINT screen) {
  RECT r;
  GetWindowRect(root, &r);
  if (!PtInRect(&r, screen)) return nullptr;
  HWND w = root;
  for (;;) {
    POINT p = screen;
    ScreenToClient(w, &p);
    HWND child = ChildWindowFromPointEx(w, p, CWP_SKIPINVISIBLE | CWP_SKIPDISABLED | CWP_SKIPTRANSPARENT);
    if (!child || child == w) return w;
    w = child;
  }
}

namespace {
// The window that gets a mouse message at a point of the screen: the one holding the capture,
// else ours there.
HWND TargetAt(HWND root, POINT screen) {
  if (HWND capture = GetCapture()) return capture;
  return WindowOfOursAt(root, screen);
}

void SendRouted(HWND root, POINT screen, UINT msg, WPARAM keys) {
  HWND target = TargetAt(root, screen);
  if (!target) return;
  // Only a window class with CS_DBLCLKS gets double-click messages; to any other the second press
  // is an ordinary button down.
  if (msg == WM_LBUTTONDBLCLK && !(GetClassLongA(target, GCL_STYLE) & CS_DBLCLKS)) msg = WM_LBUTTONDOWN;
  POINT p = screen;
  ScreenToClient(target, &p);
  SendMessageA(target, msg, keys, MAKELPARAM(p.x, p.y));
}

POINT ToScreen(HWND wnd, int x, int y) {
  POINT p{x, y};
  ClientToScreen(wnd, &p);
  return p;
}
}  // namespace

// The root and the screen point are fixed before the press, so the release goes to the same spot
// even if the press moved or closed the window.
void RoutedClick(HWND wnd, int x, int y) {
  HWND root = GetAncestor(wnd, GA_ROOT);
  POINT at = ToScreen(wnd, x, y);
  SendRouted(root, at, WM_LBUTTONDOWN, MK_LBUTTON);
  SendRouted(root, at, WM_LBUTTONUP, 0);
}

// The four messages of a real double click in order, the third taking the place of a second press.
// Each finds its own target, so the second half may reach a window the first click opened.
void RoutedDoubleClick(HWND wnd, int x, int y) {
  HWND root = GetAncestor(wnd, GA_ROOT);
  POINT at = ToScreen(wnd, x, y);
  SendRouted(root, at, WM_LBUTTONDOWN, MK_LBUTTON);
  SendRouted(root, at, WM_LBUTTONUP, 0);
  SendRouted(root, at, WM_LBUTTONDBLCLK, MK_LBUTTON);
  SendRouted(root, at, WM_LBUTTONUP, 0);
}

void DoubleClickCentre(TControl* control) {
  RECT r;
  GetClientRect(control->Handle(), &r);
  RoutedDoubleClick(control->Handle(), r.right / 2, r.bottom / 2);
}

void ClickRow(TListBox* box, int index) {
  RECT r{};
  SendMessageA(box->Handle(), LB_GETITEMRECT, index, reinterpret_cast<LPARAM>(&r));
  ClickAt(box->Handle(), (r.left + r.right) / 2, (r.top + r.bottom) / 2);
  Pump();
}

// --- the window ------------------------------------------------------------------------------

UnexpectedBoxes::UnexpectedBoxes() {
  old_ = SetMessageBoxScript([](const MessageBoxRequest& r) {
    ADD_FAILURE() << "unexpected message box: " << r.Text;
    return IDOK;
  });
}

// Puts back the script found at construction, so nested objects of this kind must end in the
// reverse order of their making.
UnexpectedBoxes::~UnexpectedBoxes() { SetMessageBoxScript(std::move(old_)); }

// Leftovers of an earlier run go first, or the check in TearDown would blame this test for them.
void PreviewWindow::SetUp() {
  MainWindowTest::SetUp();
  RemoveNumberedFiles();
  unexpectedBoxes_ = std::make_unique<UnexpectedBoxes>();
}

// The files are counted after the base class has finished, and removed after the check, so that
// one test's failure does not spread to the next. The box script goes last: a box during all this
// still fails the test.
void PreviewWindow::TearDown() {
  MainWindowTest::TearDown();
  Screen->SetCursor(crDefault);
  // Every temporary copy is gone again, whatever the test did.
  EXPECT_EQ(NumberedFiles(), std::vector<std::string>{});
  RemoveNumberedFiles();
  unexpectedBoxes_.reset();
}

void PreviewWindow::SetListSetting(const char* listFile, const char* name, const std::string& value) {
  SetUserValue(SettingsKey(TListConfig::KeyName(listFile)), name, value);
}

void PreviewWindow::ShowPage(int page, int item) {
  MainWindowTest::ShowPage(page, item);
  Pump();
}

void PreviewWindow::CtrlKey(TControl* control, char key) {
  Activate();
  PressKey(control->Handle(), static_cast<WORD>(key), true);
}

}  // namespace previews

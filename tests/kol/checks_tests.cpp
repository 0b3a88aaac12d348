// The picture checks over fixture files (missing, not a picture, truncated, logos of each
// wrong size and orientation) and the progress window that follows them.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <memory>
#include <string>
#include <vector>
#include "app_com.h"
#include "imagecheck.h"
#include "progressform.h"
#include "testfiles.h"
#include "testpictures.h"
#include "uitest.h"

namespace {

COLORREF Grey(int, int) { return RGB(128, 128, 128); }

std::vector<std::string> Items(const TStringList& list) { return list.Items(); }

// Each helper writes one file into the test's own scratch folder and returns its full path, so a
// call can stand straight in a list of files or of expected failures. A name used twice in one
// test overwrites the earlier file.
struct Pictures : ::testing::Test {
  ScratchDir dir{"checks"};
  std::string Bitmap(const std::string& name, int w, int h, int bpp = 24) {
    WriteFileBytes(dir / name, BitmapBytes(w, h, bpp, Grey));
    return dir / name;
  }
  std::string Jpeg(const std::string& name, int w, int h) {
    WriteFileBytes(dir / name, JpegBytes(w, h, Grey, 90));
    return dir / name;
  }
  std::string Text(const std::string& name) {
    WriteFileBytes(dir / name, std::string("not a picture at all\r\n"));
    return dir / name;
  }
  // The file's first bytes only.
  std::string Truncated(const std::string& name, const std::vector<uint8_t>& whole, size_t keep) {
    // keep must not exceed whole.size(), or the range would run past the end of the vector. A keep
    // of 0 writes an empty file.
    WriteFileBytes(dir / name, std::vector<uint8_t>(whole.begin(), whole.begin() + keep));
    return dir / name;
  }
  // A template, because it needs no more of a check than Files, Run and Failed. It returns
  // everything in check.Failed, which Run appends to, so a check that has already run would bring
  // its earlier failures along.
  template <class Check>
  std::vector<std::string> Failed(Check& check, const std::vector<std::string>& files) {
    for (const auto& f : files) check.Files->Add(f);
    check.Run();
    return Items(*check.Failed);
  }
};

TEST_F(Pictures, EachCheckAnswersForMissingNonPictureAndGoodFiles) {
  const std::string missing = dir / "gone.bmp", text = Text("a.jpg"), good = Bitmap("good.bmp", 320, 400);
  const std::string wrongSize = Bitmap("small.bmp", 32, 40);
  struct Case {
    const char* check;
    std::unique_ptr<TImageCheck> object;
    std::vector<std::string> failed;
  };
  Case cases[] = {
      {"exist", std::make_unique<TImageExistCheck>(), {missing}},
      {"picture", std::make_unique<TValidImageCheck>(), {text}},
      {"size", std::make_unique<TImageSizeCheck>(320, 400), {wrongSize}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.check);
    // All three checks get the same four files, yet each reports only the fault of its own stage.
    // The missing file and the text are skipped by the size check, so one bad file is not reported
    // three times.
    EXPECT_EQ(Failed(*c.object, {missing, text, good, wrongSize}), c.failed);
  }
}

TEST_F(Pictures, AnswersOfOneFileByStage) {
  TImageSizeCheck size(320, 400);
  // A file that can't be loaded has no size to judge, so the answer is skipped rather than failed.
  // Only a loaded picture of the wrong size counts against the size check.
  EXPECT_EQ(size.CheckFile(dir / "gone.sys"), crSkipped);
  EXPECT_EQ(size.CheckFile(Text("notes.bmp")), crSkipped);
  EXPECT_EQ(size.CheckFile(Bitmap("ok.bmp", 320, 400)), crPassed);
  TValidImageCheck picture;
  EXPECT_EQ(picture.CheckFile(dir / "gone.jpg"), crSkipped);
  EXPECT_EQ(picture.CheckFile(Text("t.jpeg")), crFailed);
  EXPECT_EQ(picture.CheckFile(Text("t.txt")), crFailed);  // no picture kind of that name
  // The extension is matched whatever its case, and a picture of 20 by 10 passes because this
  // check doesn't look at the size.
  EXPECT_EQ(picture.CheckFile(Jpeg("p.JPG", 20, 10)), crPassed);
  TImageExistCheck exist;
  EXPECT_EQ(exist.CheckFile(dir.Path()), crFailed);  // a folder is no file
  EXPECT_EQ(exist.CheckFile(Text("t2.jpg")), crPassed);
}

TEST_F(Pictures, TruncatedPicturesAreNotPictures) {
  const auto bmp = BitmapBytes(64, 64, 24, Grey);
  // The factor 4 spreads 0 to 63 over 0 to 252, which still fits a colour byte. A varied picture
  // at quality 95 compresses to far more data than a grey one, so cutting it in half loses real
  // picture data.
  const auto jpeg = JpegBytes(64, 64, [](int x, int y) { return RGB(x * 4, y * 4, (x ^ y) * 4); }, 95);
  TValidImageCheck check;
  // The 20 bytes of head.bmp take in the 14-byte file header and end inside the header after it.
  // whole.jpg is the control: it is the one file that must not be reported. Failures are listed in
  // the order the files were added.
  EXPECT_EQ(Failed(check, {Truncated("half.bmp", bmp, bmp.size() / 2), Truncated("head.bmp", bmp, 20),
                           Truncated("header.jpg", jpeg, 100), Truncated("scan.jpg", jpeg, jpeg.size() / 2),
                           Truncated("empty.jpg", jpeg, 0), Jpeg("whole.jpg", 64, 64)}),
            (std::vector<std::string>{dir / "half.bmp", dir / "head.bmp", dir / "header.jpg", dir / "scan.jpg",
                                      dir / "empty.jpg"}));
}

TEST_F(Pictures, LogosOfEveryWrongSizeAndOrientationFailTheLogoCheck) {
  // The logo check wants 320 pixels wide and 400 high, given width first.
  struct Logo {
    const char* name;
    int w, h;
    bool fails;
  } logos[] = {
      {"right.sys", 320, 400, false}, {"turned.sys", 400, 320, true}, {"wide.sys", 321, 400, true},
      {"narrow.sys", 319, 400, true}, {"tall.sys", 320, 401, true},  {"short.sys", 320, 399, true},
      {"square.sys", 320, 320, true}, {"tiny.sys", 1, 1, true},
  };
  std::vector<std::string> files, expected;
  // turned.sys has as many pixels as right.sys, 128000, so only comparing each side by itself
  // tells them apart. The sizes one pixel off, such as 321 by 400, show that there is no
  // tolerance.
  for (const auto& l : logos) {
    files.push_back(Bitmap(l.name, l.w, l.h, 8));
    // Collected in the same loop as the files, so the expected names stand in the order in which
    // the check meets them.
    if (l.fails) expected.push_back(dir / l.name);
  }
  TImageSizeCheck check(320, 400);
  EXPECT_EQ(Failed(check, files), expected);
  EXPECT_EQ(check.Width, 320);
  EXPECT_EQ(check.Height, 400);
}

TEST_F(Pictures, LogosAreReadInPlaceAsBitmapsWhateverTheCaseOfTheirExtension) {
  // The two logos also differ in colour depth, 24 and 4 bits, which must not matter to the size
  // check.
  const std::string upper = Bitmap("START.SYS", 320, 400), lower = Bitmap("start2.sys", 320, 400, 4);
  WriteFileBytes(dir / "jpeg.sys", JpegBytes(320, 400, Grey));  // a JPEG named as a logo is no bitmap
  TImageSizeCheck check(320, 400);
  EXPECT_EQ(check.CheckFile(upper), crPassed);
  // Image still holds the picture of the last CheckFile, here START.SYS, so it must be read before
  // the next file is checked.
  EXPECT_EQ(check.Image->Width(), 320);
  EXPECT_EQ(check.CheckFile(lower), crPassed);
  // The JPEG has the right 320 by 400 pixels, so only its format can keep it from passing. The
  // picture check below is the one that reports such a file.
  EXPECT_EQ(check.CheckFile(dir / "jpeg.sys"), crSkipped);
  TValidImageCheck picture;
  EXPECT_EQ(picture.CheckFile(dir / "jpeg.sys"), crFailed);
}

// No scratch file: a TEST.BMP of the user's own in the program's folder is neither written
// over nor deleted, by a logo's check nor by its own.
TEST_F(Pictures, AUsersTestBmpInTheProgramsFolderIsLeftAlone) {
  const std::string own = GetApplicationDir() + "TEST.BMP";
  // At 5 by 7 pixels the user's picture is itself a wrong size, so it must turn up among the
  // failures when it is checked as a file of its own.
  const auto ownBytes = BitmapBytes(5, 7, 24, [](int, int) { return RGB(1, 2, 3); });
  WriteFileBytes(own, ownBytes);
  // Counted after TEST.BMP is written, so an equal count at the end means that the checks left
  // nothing else in the folder.
  const int filesBefore = CountFiles(GetApplicationDir());
  TImageSizeCheck check(320, 400);
  // bad.sys is text and is skipped, so just the turned logo and the user's own picture are
  // expected.
  EXPECT_EQ(Failed(check, {Bitmap("logo.sys", 320, 400), Bitmap("LOGOW.SYS", 400, 320), Text("bad.sys"), own}),
            (std::vector<std::string>{dir / "LOGOW.SYS", own}));
  EXPECT_EQ(ReadFileBytes(own), std::string(ownBytes.begin(), ownBytes.end()));
  EXPECT_EQ(CountFiles(GetApplicationDir()), filesBefore);
  DeleteFileA(own.c_str());
}

TEST_F(Pictures, RunCallsProgressOnceAfterEveryFileAndAppendsToFailed) {
  TValidImageCheck check;
  const std::string text = Text("x.bmp");
  std::vector<int> failedAtStep;
  check.OnProgress = [&] { failedAtStep.push_back(check.Failed->Count()); };
  check.Run();  // no files: nothing called
  EXPECT_TRUE(failedAtStep.empty());
  // The text file is added twice on purpose: a duplicate is tested and reported again each time it
  // occurs.
  for (const auto& f : {dir / "missing.bmp", text, Bitmap("b.bmp", 2, 2), text}) check.Files->Add(f);
  check.Run();
  // Traced by file: the missing one is skipped (0), the text fails (1), b.bmp passes (still 1),
  // the second text fails (2). Skipped and passed files call OnProgress too, which keeps a
  // progress bar in step with the list.
  EXPECT_EQ(failedAtStep, (std::vector<int>{0, 1, 1, 2}));  // each call after its file's test
  check.Run();  // a second run appends
  EXPECT_EQ(Items(*check.Failed), (std::vector<std::string>{text, text, text, text}));
}

// --- the progress window ----------------------------------------------------------------------

struct Progress : ::testing::Test {
  void SetUp() override {
    window = std::make_unique<TfmProgress>(nullptr);
  }
  void TearDown() override {
    // The window goes first and the queue is pumped after it, so messages left over from its
    // destruction are not met by the next test.
    window.reset();
    uitest::Pump();
  }
  std::unique_ptr<TfmProgress> window;
};

TEST_F(Progress, TheFormIsABorderless368By112WindowCentredOnTheScreen) {
  window->Show();
  EXPECT_EQ(window->Caption(), "Progress Dialog");
  // WS_CAPTION is made up of the border and dialog frame bits, so a zero here rules out a title
  // bar, a thin border and a sizing frame at once.
  EXPECT_EQ(GetWindowLongA(window->Handle(), GWL_STYLE) & (WS_CAPTION | WS_THICKFRAME), 0);
  RECT r;
  GetClientRect(window->Handle(), &r);
  EXPECT_EQ(r.right, 368);
  EXPECT_EQ(r.bottom, 112);
  GetWindowRect(window->Handle(), &r);
  // One pixel of leeway, because both halvings round down when a sum or a screen size is odd.
  EXPECT_NEAR((r.left + r.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
  EXPECT_NEAR((r.top + r.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
  EXPECT_EQ(window->lblTitle->Caption(), "Checking Files");
  EXPECT_EQ(window->pbProgress->Width(), 311);
  EXPECT_EQ(window->pbProgress->Height(), 25);
  // PBM_GETRANGE answers the upper limit for FALSE and the lower one for TRUE. 100 is the limit
  // before any Reset.
  EXPECT_EQ(SendMessageA(window->pbProgress->Handle(), PBM_GETRANGE, FALSE, 0), 100);
}

TEST_F(Progress, TheBarIsFullAfterStepNOfResetNAndStaysFull) {
  window->Show();
  window->Reset(9);
  EXPECT_EQ(SendMessageA(window->pbProgress->Handle(), PBM_GETRANGE, TRUE, 0), 0);
  EXPECT_EQ(SendMessageA(window->pbProgress->Handle(), PBM_GETRANGE, FALSE, 0), 9);
  std::vector<int> positions;
  // Ten steps stand for a list of ten files, whose count less one was given to Reset. The ninth
  // step fills the bar and the tenth must leave it at 9, not wrap it to the start.
  for (int i = 0; i < 10; ++i) {
    window->StepIt();
    positions.push_back(window->pbProgress->Position());
  }
  EXPECT_EQ(positions, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 9}));
  window->Reset(4);
  EXPECT_EQ(window->pbProgress->Position(), 0);
  window->Reset(-1);  // an empty list's count less one: an empty bar
  window->StepIt();
  EXPECT_EQ(window->pbProgress->Position(), 0);
}

// The pixels the bar's window shows across its middle row that differ from the empty bar's.
int FilledPixels(HWND bar, const std::vector<COLORREF>& empty, std::vector<COLORREF>* now = nullptr) {
  RECT r;
  GetClientRect(bar, &r);
  HDC dc = GetDC(bar);
  std::vector<COLORREF> px;
  int differ = 0;
  // Every second pixel is sampled, so the result counts samples, not pixels. A client width of 311
  // gives x from 2 to 308, which is 154 samples.
  for (int x = 2; x < r.right - 2; x += 2) {
    COLORREF c = GetPixel(dc, x, r.bottom / 2);
    px.push_back(c);
    // The sample just pushed has the index px.size() - 1. The empty row must therefore come from
    // the same bar at the same width. With no empty row given, nothing is compared and the result
    // is 0.
    if (!empty.empty() && c != empty[px.size() - 1]) ++differ;
  }
  ReleaseDC(bar, dc);
  if (now) *now = px;
  return differ;
}

// Counts the paints a window gets, by subclassing it for the test's length.
struct PaintCounter {
  explicit PaintCounter(HWND wnd) : wnd_(wnd) {
    // Set before the window procedure is replaced, because Proc finds its counter only through
    // Current(). There is one such pointer, so two counters must not live at the same time.
    Current() = this;
    old_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrA(wnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(Proc)));
  }
  ~PaintCounter() {
    // The old procedure goes back before Current() is cleared. The other way round, a message in
    // between would reach Proc with a null pointer.
    SetWindowLongPtrA(wnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(old_));
    Current() = nullptr;
  }
  static PaintCounter*& Current() {
    static PaintCounter* current = nullptr;
    return current;
  }
  static LRESULT CALLBACK Proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
    if (m == WM_PAINT) ++Current()->Paints;
    // Passed on to the bar's own procedure, paints included, so counting doesn't change what is
    // drawn.
    return CallWindowProcA(Current()->old_, w, m, wp, lp);
  }
  int Paints = 0;

private:
  HWND wnd_;
  WNDPROC old_;
};

// The check runs without the message queue: what the screen shows after each file is what the
// step painted itself, with nothing left to paint.
TEST_F(Progress, TheWindowRepaintsAfterEveryFileWhileACheckRuns) {
  ScratchDir dir("progress");
  TValidImageCheck check;
  for (int i = 0; i < 5; ++i) {
    WriteFileBytes(dir / (std::to_string(i) + ".bmp"), BitmapBytes(4, 4, 24, Grey));
    check.Files->Add(dir / (std::to_string(i) + ".bmp"));
  }
  // Five files give Reset(4), so the bar is full after the fourth file.
  window->Reset(check.Files->Count() - 1);
  window->Show();
  uitest::Pump();
  std::vector<COLORREF> empty;
  // Taken after Show and Pump, when the empty bar has been painted. It is the baseline for every
  // later count.
  FilledPixels(window->pbProgress->Handle(), {}, &empty);
  // Anything queued now would only be painted after the check, by the message loop.
  InvalidateRect(window->Handle(), nullptr, TRUE);
  std::vector<int> filled, paints;
  std::vector<bool> pending;
  PaintCounter counter(window->pbProgress->Handle());
  check.OnProgress = [&] {
    // The step comes first and all readings follow at once, with no message handled in between, so
    // they show only what StepIt itself painted.
    window->StepIt();
    paints.push_back(counter.Paints);
    // With a null rectangle and FALSE, GetUpdateRect just tells whether something is waiting to be
    // painted. It neither erases nor validates the window.
    pending.push_back(GetUpdateRect(window->Handle(), nullptr, FALSE) ||
                      GetUpdateRect(window->pbProgress->Handle(), nullptr, FALSE));
    filled.push_back(FilledPixels(window->pbProgress->Handle(), empty));
  };
  check.Run();
  ASSERT_EQ(filled.size(), 5u);
  EXPECT_EQ(pending, std::vector<bool>(5, false));
  for (size_t i = 0; i < paints.size(); ++i)  // painted within each step
    EXPECT_GT(paints[i], i == 0 ? 0 : paints[i - 1]) << "step " << i;
  // Stops before index 4, because the last step finds the bar already full and can't fill it
  // further.
  for (size_t i = 1; i < 4; ++i) EXPECT_GT(filled[i], filled[i - 1]) << "after file " << i;
  EXPECT_GT(filled[0], 0);
  EXPECT_EQ(filled[4], filled[3]);  // full after the next-to-last file
  EXPECT_GT(filled[3], static_cast<int>(empty.size()) * 9 / 10);
}

}  // namespace

// What the preview tests share: picture files made here (bitmaps, icons, metafiles, a wave
// file), the pixels an image control shows, the program's numbered temporary files, mouse
// input routed as the system routes it, and the main window made fresh for each test.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>
#include <memory>
#include <string>
#include <vector>
#include "mainwindow_fixture.h"
#include "testpictures.h"

namespace previews {

// A bitmap file of one colour.
void WriteSolidBitmap(const std::string& path, int width, int height, COLORREF colour);
// A 32-bit bitmap file: the left half one colour, the right half another.
void WriteHalvesBitmap(const std::string& path, int width, int height, COLORREF left, COLORREF right);

// One image of an icon file: 24 or 32 bits, with a transparent frame of `border` pixels.
struct IconImageLayout {
  int width, height, bits;
  COLORREF colour;
  int border = 0;
};
std::vector<uint8_t> IconBytes(const std::vector<IconImageLayout>& images);

// An enhanced metafile whose frame is the given size in hundredths of a millimetre, the left
// half of the frame painted red (the right half left unpainted).
void WriteEnhancedMetafile(const std::string& path, int frameWidth, int frameHeight);
// A Windows metafile of width x height logical units, with a placeable header of `inch` units
// to the inch when placeable; the left half red, the right half blue.
std::vector<uint8_t> WindowsMetafileBytes(int width, int height, int inch, bool placeable);

// A short silent PCM wave file.
std::vector<uint8_t> WaveBytes();

// The pixels of a bitmap, top row first.
struct Pixels {
  int width = 0, height = 0;
  std::vector<COLORREF> colours;
  COLORREF At(int x, int y) const { return colours[static_cast<size_t>(y) * width + x]; }
  bool operator==(const Pixels& o) const { return width == o.width && height == o.height && colours == o.colours; }
};
Pixels PixelsOf(HBITMAP bitmap);
// The pixels of one of the program's bitmap resources ("MAIN", "SOUND", "SCREENSAVER").
Pixels ResourcePixels(const char* name);
// The colour that fills image (within tolerance); CLR_INVALID for an image of several colours.
COLORREF SolidColour(const Pixels& p, int tolerance = 12);

// Files "<number>.<ext>" in the program's directory: the temporary preview copies and the
// files a test plants in their place.
std::vector<std::string> NumberedFiles();
void RemoveNumberedFiles();

// The deepest visible, enabled window of root's at a point of the screen, as the stacking of
// root's windows decides; nullptr outside root. Other programs' windows on the shared screen
// are never the answer: a point they cover in front of ours still finds ours.
HWND WindowOfOursAt(HWND root, POINT screen);

// A click and a double click at a point of a window, each message going where the system sends
// it: to the window holding the capture, else to the window of ours under the point at that
// moment (the click may open or close something there).
void RoutedClick(HWND wnd, int x, int y);
void RoutedDoubleClick(HWND wnd, int x, int y);
// A double click in the middle of a control.
void DoubleClickCentre(TControl* control);

// A user's click on row `index` of a list box.
void ClickRow(TListBox* box, int index);

// While it lives, a message box nobody expected fails the test (and is answered OK) instead of
// waiting for a user; a test that expects boxes answers them with its own ScriptedMessageBoxes.
class UnexpectedBoxes {
public:
  UnexpectedBoxes();
  ~UnexpectedBoxes();

private:
  MessageBoxScript old_;
};

// The main window (on a current-user root of this program's own), with no temporary copy
// beside the program before and after, and every message box unexpected unless a test
// answers it.
class PreviewWindow : public MainWindowTest {
protected:
  void SetUp() override;
  void TearDown() override;
  void SetListSetting(const char* listFile, const char* name, const std::string& value);
  void ShowPage(int page, int item = -1);
  // A key pressed in a control, with Ctrl held down.
  void CtrlKey(TControl* control, char key);
  TImage* View() const { return form->Viewer->imgView; }

private:
  std::unique_ptr<UnexpectedBoxes> unexpectedBoxes_;
};

}  // namespace previews

// The loading routine with its numbered temporary copies, and the main window's small
// pictures: the list picture under the list and the picker picture beside the file box.
#include <gtest/gtest.h>
#include <windows.h>
#include "app_com.h"
#include "graphics.h"
#include "pictureload.h"
#include "preview_support.h"

using namespace previews;
using namespace uitest;

namespace {
const COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255), kGreen = RGB(0, 160, 0);

// The loading routine on its own, on an image control of no window.
class PictureLoad : public ::testing::Test {
protected:
  // With the counter at 0 and no numbered files about, the first copy is number 1, and the tests
  // can name the exact files and counter values they expect.
  void SetUp() override {
    app = GetApplicationDir();
    RemoveNumberedFiles();
    TempCounter = 0;
  }
  void TearDown() override { RemoveNumberedFiles(); }
  // As a member it is in force from before SetUp until after TearDown. A test's own
  // ScriptedMessageBoxes lives and ends within that time.
  UnexpectedBoxes unexpected;
  // CLR_INVALID when the image holds no bitmap or more than one colour, so a comparison with a
  // real colour then fails.
  COLORREF Shown() { return SolidColour(PixelsOf(image.Bitmap())); }
  std::string app;
  TImage image{nullptr};
};
}  // namespace

// The second load of the same file takes number 2 although copy 1 is already gone: numbers are not
// used again.
TEST_F(PictureLoad, ALogoLoadsThroughNumberedBitmapCopiesThatAreDeletedAfterwards) {
  ScratchDir dir("logocopies");
  WriteSolidBitmap(dir / "start.sys", 8, 6, kBlue);
  ScriptedMessageBoxes boxes;
  ASSERT_TRUE(ShowImageFile(nullptr, &image, dir / "start.sys"));
  EXPECT_EQ(TempCounter, 1);
  EXPECT_EQ(Shown(), kBlue);
  EXPECT_EQ(NumberedFiles(), std::vector<std::string>{});
  ASSERT_TRUE(ShowImageFile(nullptr, &image, dir / "start.sys"));
  EXPECT_EQ(TempCounter, 2);
  EXPECT_EQ(NumberedFiles(), std::vector<std::string>{});
  EXPECT_TRUE(boxes.Requests.empty());
}

// The expected sizes follow from the files: the enhanced metafile is 2540 hundredths of a
// millimetre, one inch, each way, and the Windows one is 100 by 50 units at 100 to the inch, so
// dpi by dpi / 2. The sample lies a quarter in because both metafiles have only their left half
// red.
TEST_F(PictureLoad, EveryKindOfPictureLoadsThroughItsCopyIntoTheImage) {
  ScratchDir dir("everykind");
  WriteSolidBitmap(dir / "a.bmp", 30, 20, kBlue);
  WriteJpeg(dir / "b.JPEG", 32, 16, [](int, int) { return RGB(0, 0, 255); });
  WriteFileBytes(dir / "c.ico", IconBytes({{48, 48, 32, kBlue}}));
  WriteEnhancedMetafile(dir / "d.emf", 2540, 2540);
  WriteFileBytes(dir / "e.wmf", WindowsMetafileBytes(100, 50, 100, true));
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  struct Case {
    const char* file;
    int width, height;
    COLORREF left;  // the colour a quarter in from the left, halfway down
  } cases[] = {{"a.bmp", 30, 20, kBlue}, {"b.JPEG", 32, 16, kBlue}, {"c.ico", 48, 48, kBlue},
               {"d.emf", dpi, dpi, kRed}, {"e.wmf", dpi, dpi / 2, kRed}};
  for (const Case& c : cases) {
    ASSERT_TRUE(ShowImageFile(nullptr, &image, dir / c.file)) << c.file;
    Pixels p = PixelsOf(image.Bitmap());
    EXPECT_EQ(p.width, c.width) << c.file;
    EXPECT_EQ(p.height, c.height) << c.file;
    EXPECT_TRUE(Near(p.At(p.width / 4, p.height / 2), c.left)) << c.file;
  }
  // Five loads used five numbers, whatever the extension.
  EXPECT_EQ(TempCounter, 5);
  EXPECT_EQ(NumberedFiles(), std::vector<std::string>{});
}

// The counter runs through the cases, so their order fixes the numbers. Only the exact ".SYS"
// turns into ".BMP"; ".sys" and ".Sys" stay as they are, so a caller has to put the extension in
// upper case first.
TEST_F(PictureLoad, TheNameIsTheNumberAndTheUpperCasedExtensionSysBecomingBmp) {
  struct Case {
    const char* ext;
    const char* name;
  } cases[] = {{".SYS", "1.BMP"}, {".JPG", "2.JPG"}, {".JPEG", "3.JPEG"}, {".BMP", "4.BMP"}, {".sys", "5.sys"}, {"", "6"}};
  for (const Case& c : cases) {
    std::string name = MakeTempPreviewName(c.ext);
    EXPECT_EQ(name, app + c.name) << c.ext;
    // Reserved: the file is there, empty, made by this call.
    EXPECT_EQ(ReadFileBytes(name), "") << c.ext;
    // Deleted here by name, since the last case makes a file "6" without a dot, which
    // RemoveNumberedFiles does not recognise.
    DeleteFileA(name.c_str());
  }
  EXPECT_EQ(PreviewExtension(".SYS"), ".BMP");
  EXPECT_EQ(PreviewExtension(".Sys"), ".Sys");
}

// For the first load, 1.BMP is a file and 2.BMP a folder, so the copy becomes 3.BMP. Both planted
// entries must outlive it: the routine deletes only what it made.
TEST_F(PictureLoad, APlantedFileOfTheNextNumberIsLeftAloneAndTheCounterGoesOnAfterIt) {
  ScratchDir dir("planted");
  WriteSolidBitmap(dir / "wall.bmp", 8, 8, kBlue);
  WriteSolidBitmap(app + "1.BMP", 4, 4, kRed);
  CreateDirectoryA((app + "2.BMP").c_str(), nullptr);  // a folder of that name counts too
  // The planted file's bytes are kept to show later that it was neither overwritten nor replaced.
  const std::string planted = ReadFileBytes(app + "1.BMP");
  ASSERT_TRUE(ShowImageFile(nullptr, &image, dir / "wall.bmp"));
  EXPECT_EQ(Shown(), kBlue);  // the source's picture, not the planted one
  EXPECT_EQ(TempCounter, 3);
  EXPECT_EQ(ReadFileBytes(app + "1.BMP"), planted);
  EXPECT_EQ(NumberedFiles(), (std::vector<std::string>{"1.BMP", "2.BMP"}));

  // A leftover of another extension does not hold a number back.
  WriteSolidBitmap(app + "5.BMP", 4, 4, kRed);
  WriteJpeg(dir / "p.jpg", 16, 16, [](int, int) { return RGB(0, 0, 255); });
  // The JPEG copy becomes 4.JPG. The bitmap after it finds 5.BMP taken and moves on to 6, so the
  // counter goes from 4 to 6 in one load.
  ASSERT_TRUE(ShowImageFile(nullptr, &image, dir / "p.jpg"));
  EXPECT_EQ(TempCounter, 4);
  ASSERT_TRUE(ShowImageFile(nullptr, &image, dir / "wall.bmp"));
  EXPECT_EQ(TempCounter, 6);
  EXPECT_EQ(NumberedFiles(), (std::vector<std::string>{"1.BMP", "2.BMP", "5.BMP"}));
}

// The last two numbers are planted for .JPG. Starting at LastTempNumber - 2 the search meets both
// and gives up; starting at LastTempNumber there is no number left to try. Either way the load
// returns false with one message.
TEST_F(PictureLoad, WhenEveryNumberUpToTheLastIsTakenNothingIsCopiedLoadedOrDeleted) {
  ScratchDir dir("alltaken");
  WriteJpeg(dir / "p.jpg", 16, 16, [](int, int) { return RGB(0, 0, 255); });
  WriteSolidBitmap(app + "99999.JPG", 4, 4, kRed);
  WriteSolidBitmap(app + "100000.JPG", 4, 4, kGreen);
  const std::string first = ReadFileBytes(app + "99999.JPG"), last = ReadFileBytes(app + "100000.JPG");
  // A small bitmap serves as a marker. Its handle is compared later, so even putting in an equal
  // picture would be noticed.
  image.SetBitmap(CreateBitmap(3, 3, 1, 32, nullptr));
  HBITMAP before = image.Bitmap();
  for (int start : {LastTempNumber - 2, LastTempNumber}) {
    TempCounter = start;
    ScriptedMessageBoxes boxes;
    EXPECT_FALSE(ShowImageFile(nullptr, &image, dir / "p.jpg")) << start;
    ASSERT_EQ(boxes.Requests.size(), 1u) << start;
    EXPECT_EQ(boxes.Requests[0].Text, "Unable to copy file");
    EXPECT_EQ(image.Bitmap(), before);
    // The counter must not run past the end, or a later call would start beyond the last number.
    EXPECT_LE(TempCounter, LastTempNumber);
    EXPECT_EQ(ReadFileBytes(app + "99999.JPG"), first);
    EXPECT_EQ(ReadFileBytes(app + "100000.JPG"), last);
    // In text order, so 100000 comes first.
    EXPECT_EQ(NumberedFiles(), (std::vector<std::string>{"100000.JPG", "99999.JPG"}));
  }
}

// The copy fails before the image is touched, which is why Stretch, set to true beforehand, is
// still true afterwards. Compare the undecodable picture below, where it ends up false.
TEST_F(PictureLoad, AMissingFileIsReportedAndLeavesNoCopy) {
  ScriptedMessageBoxes boxes;
  image.SetStretch(true);
  EXPECT_FALSE(ShowImageFile(nullptr, &image, "C:\\no such folder\\gone.bmp"));
  ASSERT_EQ(boxes.Requests.size(), 1u);
  EXPECT_EQ(boxes.Requests[0].Text, "File not found: C:\\no such folder\\gone.bmp. Run File Validation");
  EXPECT_EQ(boxes.Requests[0].Caption, "Error");
  EXPECT_EQ(boxes.Requests[0].Style, static_cast<UINT>(MB_OK | MB_ICONERROR));
  EXPECT_EQ(TempCounter, 1);  // the number was used all the same
  EXPECT_TRUE(image.Stretch);
  EXPECT_EQ(NumberedFiles(), std::vector<std::string>{});
}

// A copy that takes over the source's attributes is read-only too, and DeleteFile refuses such a
// file until the attribute is cleared. That clearing must reach the copy only, so the source is
// checked to be read-only still.
TEST_F(PictureLoad, AReadOnlySourcesCopyIsStillDeleted) {
  ScratchDir dir("readonly");
  WriteSolidBitmap(dir / "ro.bmp", 8, 8, kBlue);
  SetFileAttributesA((dir / "ro.bmp").c_str(), FILE_ATTRIBUTE_READONLY);
  EXPECT_TRUE(ShowImageFile(nullptr, &image, dir / "ro.bmp"));
  EXPECT_EQ(NumberedFiles(), std::vector<std::string>{});
  EXPECT_EQ(GetFileAttributesA((dir / "ro.bmp").c_str()) & FILE_ATTRIBUTE_READONLY, DWORD(FILE_ATTRIBUTE_READONLY));
  // Made writable again, since a read-only file could not be deleted with the scratch folder.
  SetFileAttributesA((dir / "ro.bmp").c_str(), FILE_ATTRIBUTE_NORMAL);
}

// The .sys extension makes the copy a .BMP, so JPEG data goes to the bitmap reader and fails
// there. With no window given, the error reaches the caller as an exception and no box appears.
// The copy must be deleted on this path as well.
TEST_F(PictureLoad, APictureThatCannotBeDecodedIsRaisedWithoutAWindowAndItsCopyIsGone) {
  ScratchDir dir("undecodable");
  WriteJpeg(dir / "jpeg.sys", 16, 16, [](int, int) { return RGB(0, 0, 255); });  // read as a bitmap
  image.SetStretch(true);
  ScriptedMessageBoxes boxes;
  try {
    ShowImageFile(nullptr, &image, dir / "jpeg.sys");
    ADD_FAILURE() << "no error";
  } catch (const EInvalidGraphic& e) {
    EXPECT_STREQ(e.what(), "Bitmap image is not valid");
  }
  // By the time decoding fails Stretch has been reset, unlike after a failed copy.
  EXPECT_FALSE(image.Stretch);
  EXPECT_TRUE(boxes.Requests.empty());
  EXPECT_EQ(NumberedFiles(), std::vector<std::string>{});
}

// --- the main window's small pictures --------------------------------------------------------

namespace {
// Turns an image control's content into a word, so that a failed check prints "MAIN" or "red"
// instead of a list of pixels.
class SmallPictures : public PreviewWindow {
protected:
  // What an image shows: a program bitmap by name, or the colour of a loaded picture.
  std::string ShownBy(TImage* image) {
    // The program's own bitmaps are tried first and must match in size and in every pixel. The
    // colours are then compared exactly, which suits the bitmap files used here; a JPEG's blue
    // could be a shade off and give "something else".
    Pixels p = PixelsOf(image->Bitmap());
    for (const char* name : {"MAIN", "SOUND", "SCREENSAVER"})
      if (p == ResourcePixels(name)) return name;
    COLORREF c = SolidColour(p);
    if (c == kBlue) return "blue";
    if (c == kRed) return "red";
    return "something else";
  }
};
}  // namespace

// Pages 0 and 1 list pictures, so the entry itself is loaded and stretched. Pages 2 and 3 list
// sounds and screen savers and show a fixed bitmap; their entries name files this test never
// creates, and no box may complain about that.
TEST_F(SmallPictures, EachPageShowsItsPictureWhileThePreviewIsOnAndTheListHasEntries) {
  ScratchDir pics("pagepictures");
  WriteSolidBitmap(pics / "wall.bmp", 20, 10, kBlue);
  WriteSolidBitmap(pics / "logo.sys", 20, 10, kRed);
  struct Case {
    int page;
    const char* listFile;
    // A std::string, because the path built from pics is a temporary that a plain pointer would
    // outlive.
    std::string entry;
    const char* list;    // what imgbmp shows
    const char* picker;  // what imgPickfileviewer shows
    bool listStretched;
  };
  const Case cases[] = {
      {0, "WallPaper.dat", pics / "wall.bmp", "blue", "MAIN", true},
      {1, "Startup.dat", pics / "logo.sys", "red", "MAIN", true},
      {2, "SoundStartUp.dat", "C:\\sounds\\start.wav", "SOUND", "SOUND", false},
      {3, "Saver.dat", "C:\\savers\\stars.scr", "SCREENSAVER", "SCREENSAVER", false},
  };
  for (const Case& c : cases) {
    WriteList(c.listFile, {c.entry});
    Open();
    // At creation nothing is listed yet: both show the default picture.
    EXPECT_EQ(ShownBy(form->imgbmp), "MAIN");
    EXPECT_EQ(ShownBy(form->imgPickfileviewer), "MAIN");
    // Another page is shown first, so that going to the page under test is a real change, for page
    // 0 too.
    ShowPage(c.page == 0 ? 1 : 0);
    ShowPage(c.page);
    EXPECT_EQ(ShownBy(form->imgbmp), c.list) << c.page;
    EXPECT_EQ(ShownBy(form->imgPickfileviewer), c.picker) << c.page;
    EXPECT_EQ(form->imgbmp->Stretch, c.listStretched) << c.page;
    EXPECT_FALSE(form->imgPickfileviewer->Stretch) << c.page;

    // The preview toggle up: the default picture, unstretched, on every page.
    Click(form->sbtnPreview);
    // The button starts down, so one click lets it up and the second click further on brings the
    // entry's picture back.
    EXPECT_FALSE(form->sbtnPreview->Down());
    EXPECT_EQ(ShownBy(form->imgbmp), "MAIN") << c.page;
    EXPECT_FALSE(form->imgbmp->Stretch) << c.page;
    Click(form->sbtnPreview);
    EXPECT_EQ(ShownBy(form->imgbmp), c.list) << c.page;
    // The window is closed before its list file is deleted, so the next case opens a new one with
    // only its own list.
    form.reset();
    DeleteFileA((dir + c.listFile).c_str());
  }
}

// Page 0 comes last, so it too is reached by a change from another page. No list is written, so
// even the sound and screen saver pages show "MAIN" instead of their own bitmaps.
TEST_F(SmallPictures, AnEmptyListShowsTheDefaultPictureOnEveryPage) {
  Open();
  for (int page : {1, 2, 3, 0}) {
    ShowPage(page);
    EXPECT_EQ(ShownBy(form->imgbmp), "MAIN") << page;
    EXPECT_EQ(ShownBy(form->imgPickfileviewer), "MAIN") << page;
    EXPECT_FALSE(form->imgbmp->Stretch) << page;
  }
}

// Row 0 is shown without a click once the page opens. Going on to row 1 and back shows that the
// picture follows the click in both directions.
TEST_F(SmallPictures, ClickingARowShowsThatEntryAndAnItemTabShowsItsOwnList) {
  ScratchDir pics("rowpictures");
  WriteSolidBitmap(pics / "red.bmp", 20, 10, kRed);
  WriteSolidBitmap(pics / "blue.bmp", 20, 10, kBlue);
  WriteList("Startup.dat", {pics / "red.bmp", pics / "blue.bmp"});
  WriteList("Wait.dat", {pics / "blue.bmp"});
  Open();
  ShowPage(1);
  EXPECT_EQ(ShownBy(form->imgbmp), "red");
  ClickRow(form->lbSelected, 1);
  EXPECT_EQ(ShownBy(form->imgbmp), "blue");
  ClickRow(form->lbSelected, 0);
  EXPECT_EQ(ShownBy(form->imgbmp), "red");
  // Wait.dat holds only the blue picture and Startup.dat starts with the red one, so the colour
  // tells which of the two lists is in use.
  ShowPage(1, 2);  // the wait logo's list
  EXPECT_EQ(ShownBy(form->imgbmp), "blue");
  ShowPage(1, 0);
  EXPECT_EQ(ShownBy(form->imgbmp), "red");
}

// Opening the page loads only the first entry, so the missing second one causes no message until
// its row is clicked. The click then gives exactly one box, and the image falls back to the
// default, unstretched.
TEST_F(SmallPictures, AnEntryThatNoLongerExistsIsReportedOnceAndTheDefaultPictureShows) {
  ScratchDir pics("goneentry");
  WriteSolidBitmap(pics / "here.bmp", 20, 10, kBlue);
  WriteList("WallPaper.dat", {pics / "here.bmp", "C:\\gone\\x.bmp"});
  ScriptedMessageBoxes boxes;
  Open();
  ShowPage(1);
  ShowPage(0);
  EXPECT_EQ(ShownBy(form->imgbmp), "blue");
  ASSERT_TRUE(boxes.Requests.empty());
  ClickRow(form->lbSelected, 1);
  ASSERT_EQ(boxes.Requests.size(), 1u);
  EXPECT_EQ(boxes.Requests[0].Text, "File not found: C:\\gone\\x.bmp. Run File Validation");
  EXPECT_EQ(ShownBy(form->imgbmp), "MAIN");
  EXPECT_FALSE(form->imgbmp->Stretch);
  // A failed load does not switch the preview off; the next good entry can be shown without
  // another click.
  EXPECT_TRUE(form->sbtnPreview->Down());
}

// The same JPEG data under a .sys name that raises an error in the loading routine's own test. In
// the window that error ends in the default picture: no box, and the toggle stays down.
TEST_F(SmallPictures, APictureThatCannotBeDecodedFallsBackToTheDefaultWithoutAMessage) {
  ScratchDir pics("baddecode");
  WriteJpeg(pics / "jpeg.sys", 16, 16, [](int, int) { return RGB(0, 0, 255); });
  WriteList("Startup.dat", {pics / "jpeg.sys"});
  ScriptedMessageBoxes boxes;
  Open();
  ShowPage(1);
  EXPECT_EQ(ShownBy(form->imgbmp), "MAIN");
  EXPECT_FALSE(form->imgbmp->Stretch);
  EXPECT_TRUE(form->sbtnPreview->Down());
  EXPECT_TRUE(boxes.Requests.empty());
}

TEST_F(SmallPictures, ViewSwapsThePickerPictureInAndClickingAFileShowsIt) {
  ScratchDir pics("picker");
  // The names are chosen for their order in the file box: row 0 is red and row 1 blue.
  WriteSolidBitmap(pics / "a_red.bmp", 20, 10, kRed);
  WriteSolidBitmap(pics / "b_blue.bmp", 20, 10, kBlue);
  WriteFileBytes(pics / "c.wav", WaveBytes());
  Open();
  form->dlbDirectory->SetDirectory(pics.Path());
  Pump();
  // The directory list and the picture panel take turns: the check box shows one and hides the
  // other, and a second click swaps them back.
  EXPECT_TRUE(form->dlbDirectory->Visible());
  EXPECT_FALSE(form->pnPickFileView->Visible());
  Click(form->chkFilePreview);
  EXPECT_FALSE(form->dlbDirectory->Visible());
  EXPECT_TRUE(form->pnPickFileView->Visible());
  EXPECT_TRUE(IsWindowVisible(form->imgPickfileviewer->Handle()));
  EXPECT_EQ(ShownBy(form->imgPickfileviewer), "red");  // the focused file, the first
  EXPECT_TRUE(form->imgPickfileviewer->Stretch);
  ClickRow(form->flbFiles, 1);
  EXPECT_EQ(ShownBy(form->imgPickfileviewer), "blue");

  // On the sound page nothing is loaded: the picker keeps its picture, stretched.
  ShowPage(2);
  // The sound page lists only the .wav file. This has to hold before the click, or row 0 would be
  // a picture.
  ASSERT_EQ(form->flbFiles->Items.ToVector(), std::vector<std::string>{"c.wav"});
  ClickRow(form->flbFiles, 0);
  EXPECT_EQ(ShownBy(form->imgPickfileviewer), "MAIN");
  EXPECT_TRUE(form->imgPickfileviewer->Stretch);

  Click(form->chkFilePreview);
  EXPECT_TRUE(form->dlbDirectory->Visible());
  EXPECT_FALSE(form->pnPickFileView->Visible());
}

// With no file to show, the picker takes the list's picture, here "MAIN" because the list is empty
// too. It is not stretched, unlike the picker with a picture file in focus.
TEST_F(SmallPictures, AnEmptyFileBoxShowsTheListsPictureUnstretched) {
  ScratchDir empty("emptybox");
  Open();
  form->dlbDirectory->SetDirectory(empty.Path());
  Click(form->chkFilePreview);
  EXPECT_EQ(ShownBy(form->imgPickfileviewer), "MAIN");
  EXPECT_FALSE(form->imgPickfileviewer->Stretch);
}

// Two images are checked after one failure: the picker falls back to the default picture, and the
// list picture is loaded again from the list's entry.
TEST_F(SmallPictures, AnUndecodableFileInThePickerFallsBackAndRefreshesTheListPicture) {
  ScratchDir pics("pickerbad");
  WriteJpeg(pics / "x.sys", 16, 16, [](int, int) { return RGB(0, 0, 255); });
  WriteSolidBitmap(pics / "logo.bmp", 20, 10, kRed);
  WriteList("Startup.dat", {pics / "logo.bmp"});
  ScriptedMessageBoxes boxes;
  Open();
  ShowPage(1);
  form->dlbDirectory->SetDirectory(pics.Path());
  // "SOUND" is a marker that does not belong on this page. Finding red at the end proves the list
  // picture was loaded anew and not just left alone.
  form->imgbmp->LoadBitmapResource("SOUND");  // to see it refreshed
  Click(form->chkFilePreview);
  ClickRow(form->flbFiles, 1);  // x.sys, after logo.bmp
  EXPECT_EQ(ShownBy(form->imgPickfileviewer), "MAIN");
  EXPECT_FALSE(form->imgPickfileviewer->Stretch);
  EXPECT_EQ(ShownBy(form->imgbmp), "red");
  EXPECT_TRUE(boxes.Requests.empty());
}

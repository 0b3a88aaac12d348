// Previews by kind from the main window's commands: the full-window viewer with its geometry,
// stretch toggle and exit; sounds played and screen savers run through the real system;
// "Configure"; the "Next:" label; the file box's preview; commands on a stale focused row.
#include <gtest/gtest.h>
#include <windows.h>
#include "pictureload.h"
#include "preview_support.h"

using namespace previews;
using namespace uitest;

namespace {
const COLORREF kRed = RGB(255, 0, 0), kBlue = RGB(0, 0, 255);

RECT WindowRect(TControl* c) {
  RECT r{};
  GetWindowRect(c->Handle(), &r);
  return r;
}

std::string CurrentDir() {
  char buf[MAX_PATH];
  DWORD n = GetCurrentDirectoryA(sizeof(buf), buf);
  return std::string(buf, n);
}

FILETIME LastAccess(const std::string& path) {
  FILETIME access{};
  HANDLE h = CreateFileA(path.c_str(), FILE_READ_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                         nullptr, OPEN_EXISTING, 0, nullptr);
  GetFileTime(h, nullptr, &access, nullptr);
  CloseHandle(h);
  return access;
}

// Sets the file's last access back to 2001, so that any later read of it moves it on.
void AgeLastAccess(const std::string& path) {
  SYSTEMTIME st{2001, 1, 1, 1, 0, 0, 0, 0};
  FILETIME old;
  SystemTimeToFileTime(&st, &old);
  HANDLE h = CreateFileA(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  ASSERT_TRUE(SetFileTime(h, nullptr, &old, nullptr));
  CloseHandle(h);
}

bool ReadSince2001(const std::string& path) { return LastAccess(path).dwHighDateTime > 0x01C07385u; }

class Viewer : public PreviewWindow {
protected:
  bool ViewerOpen() { return form->pnPreview->Visible() && IsWindowVisible(View()->Handle()); }
  // Everything the open viewer hides or changes is back.
  void ExpectWindowRestored(const RECT& before) {
    RECT now = WindowRect(form.get());
    EXPECT_EQ(now.left, before.left);
    EXPECT_EQ(now.top, before.top);
    EXPECT_EQ(now.right - now.left, before.right - before.left);
    EXPECT_EQ(now.bottom - now.top, before.bottom - before.top);
    EXPECT_EQ(form->Width(), SavedFormWidth);
    EXPECT_EQ(form->Height(), SavedFormHeight);
    EXPECT_FALSE(form->pnPreview->Visible());
    EXPECT_TRUE(form->lbSelected->Enabled());
    EXPECT_TRUE(IsWindowVisible(form->pnDriveCombo->Handle()));
    EXPECT_TRUE(IsWindowVisible(form->grpButtons->Handle()));
    EXPECT_EQ(form->sbStatus->SimpleText(), "");
  }
  void CloseViewer() {
    DoubleClickCentre(View());
    Pump();
    ASSERT_FALSE(ViewerOpen());
  }
};
}  // namespace

TEST_F(Viewer, APictureOpensTheViewerAtItsSizeCentredAndClosingPutsTheWindowBack) {
  ScratchDir pics("viewergeometry");
  WriteSolidBitmap(pics / "wall.bmp", 300, 200, kBlue);
  WriteList("WallPaper.dat", {pics / "wall.bmp"});
  Open();
  // The user has moved the window since it was made.
  SetWindowPos(form->Handle(), nullptr, 37, 41, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  Pump();
  const RECT before = WindowRect(form.get());
  ASSERT_EQ(before.left, 37);

  CtrlKey(form->lbSelected, 'P');
  ASSERT_TRUE(ViewerOpen());
  EXPECT_EQ(form->ClientWidth(), 300);
  EXPECT_EQ(form->ClientHeight(), 224);
  RECT open = WindowRect(form.get());
  int w = open.right - open.left, h = open.bottom - open.top;
  EXPECT_EQ(open.left, (GetSystemMetrics(SM_CXSCREEN) - w) / 2);
  EXPECT_EQ(open.top, (GetSystemMetrics(SM_CYSCREEN) - h) / 2);
  // The picture fills the window above the status line, which says how to leave.
  EXPECT_EQ(form->pnPreview->ClientWidth(), 300);
  EXPECT_EQ(form->pnPreview->ClientHeight(), 224 - form->sbStatus->Height());
  EXPECT_EQ(View()->ClientWidth(), 300);
  EXPECT_EQ(View()->ClientHeight(), form->pnPreview->ClientHeight());
  EXPECT_EQ(SolidColour(PixelsOf(View()->Bitmap())), kBlue);
  EXPECT_EQ(form->sbStatus->SimpleText(), "Double click to exit viewer");
  // On top of the controls that the smaller window moves under it.
  RECT status = WindowRect(form->sbStatus);
  const int middle = (status.top + status.bottom) / 2;
  EXPECT_EQ(WindowOfOursAt(form->Handle(), {status.left + 5, middle}), form->sbStatus->Handle());
  EXPECT_EQ(WindowOfOursAt(form->Handle(), {status.right - 30, middle}), form->sbStatus->Handle());
  EXPECT_FALSE(form->lbSelected->Enabled());
  EXPECT_FALSE(IsWindowVisible(form->pnDriveCombo->Handle()));
  EXPECT_FALSE(IsWindowVisible(form->grpButtons->Handle()));
  EXPECT_EQ(Screen->Cursor(), crDefault);

  // A click toggles between scaled and actual size; the first opening is scaled.
  EXPECT_TRUE(View()->Stretch);
  RoutedClick(View()->Handle(), 150, 100);
  EXPECT_FALSE(View()->Stretch);
  RoutedClick(View()->Handle(), 150, 100);
  EXPECT_TRUE(View()->Stretch);

  CloseViewer();
  ExpectWindowRestored(before);
  EXPECT_FALSE(View()->Stretch);

  // Once closed, the viewer opens unscaled.
  CtrlKey(form->lbSelected, 'P');
  ASSERT_TRUE(ViewerOpen());
  EXPECT_FALSE(View()->Stretch);
  CloseViewer();
  ExpectWindowRestored(before);
}

TEST_F(Viewer, APreviewWhileTheViewerIsOpenKeepsThePositionToGoBackTo) {
  ScratchDir pics("viewertwice");
  WriteSolidBitmap(pics / "a.bmp", 300, 200, kBlue);
  WriteSolidBitmap(pics / "b.bmp", 200, 300, kRed);
  WriteList("WallPaper.dat", {pics / "a.bmp"});
  Open();
  form->dlbDirectory->SetDirectory(pics.Path());
  SetWindowPos(form->Handle(), nullptr, 37, 41, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  Pump();
  const RECT before = WindowRect(form.get());
  CtrlKey(form->lbSelected, 'P');
  ASSERT_TRUE(ViewerOpen());
  // The file box, covered by the viewer, still has the keyboard's shortcut.
  form->flbFiles->SetItemIndex(1);
  CtrlKey(form->flbFiles, 'P');
  ASSERT_TRUE(ViewerOpen());
  EXPECT_EQ(SolidColour(PixelsOf(View()->Bitmap())), kRed);
  EXPECT_EQ(form->ClientWidth(), 200);
  CloseViewer();
  ExpectWindowRestored(before);
}

TEST_F(Viewer, APictureLargerThanTheScreenGetsNegativeCoordinates) {
  ScratchDir pics("viewerlarge");
  const int sw = GetSystemMetrics(SM_CXSCREEN), sh = GetSystemMetrics(SM_CYSCREEN);
  WriteSolidBitmap(pics / "big.bmp", sw + 320, sh + 276, kRed);
  WriteList("WallPaper.dat", {pics / "big.bmp"});
  Open();
  const RECT before = WindowRect(form.get());
  CtrlKey(form->lbSelected, 'P');
  ASSERT_TRUE(ViewerOpen());
  // The window asks for the picture's size; the system may hold it to somewhat more than the
  // screen. It is centred with the size it got.
  RECT open = WindowRect(form.get());
  const int w = open.right - open.left, h = open.bottom - open.top;
  EXPECT_GT(w, sw);
  EXPECT_GT(h, sh);
  EXPECT_LE(form->ClientWidth(), sw + 320);
  EXPECT_LT(open.left, 0);
  EXPECT_LT(open.top, 0);
  EXPECT_EQ(open.left, (sw - w) / 2);
  EXPECT_EQ(open.top, (sh - h) / 2);
  EXPECT_EQ(form->Left(), open.left);
  EXPECT_EQ(form->Width(), w);
  // Scaled to the viewer and at its own size, a click apart.
  EXPECT_TRUE(View()->Stretch);
  RoutedClick(View()->Handle(), 200, 200);
  EXPECT_FALSE(View()->Stretch);
  CloseViewer();
  ExpectWindowRestored(before);
}

TEST_F(Viewer, ADoubleClickOnTheListPictureOpensItAndTheReleaseAfterItClicksNothing) {
  ScratchDir pics("viewerdblclick");
  WriteSolidBitmap(pics / "wall.bmp", 320, 240, kBlue);
  WriteList("WallPaper.dat", {pics / "wall.bmp"});
  Open();
  ShowPage(1);
  ShowPage(0);
  const RECT before = WindowRect(form.get());
  DoubleClickCentre(form->imgbmp);
  ASSERT_TRUE(ViewerOpen());
  EXPECT_TRUE(View()->Stretch);  // the button's release landed on the viewer's picture
  EXPECT_EQ(SolidColour(PixelsOf(form->imgbmp->Bitmap())), kBlue);  // the list picture refreshed
  CloseViewer();
  ExpectWindowRestored(before);

  // A click on the picture's frame counts as a double click on the picture.
  RoutedClick(form->pnPreviewParent->Handle(), 0, 0);
  ASSERT_TRUE(ViewerOpen());
  CloseViewer();

  // With the preview toggle up, neither opens anything.
  Click(form->sbtnPreview);
  DoubleClickCentre(form->imgbmp);
  RoutedClick(form->pnPreviewParent->Handle(), 0, 0);
  EXPECT_FALSE(ViewerOpen());
}

TEST_F(Viewer, APictureThatCannotBeShownIsReportedAndTheViewerStaysOpenUntilClosed) {
  ScratchDir pics("viewerbad");
  WriteJpeg(pics / "start.sys", 40, 30, [](int, int) { return RGB(0, 0, 255); });
  WriteList("Startup.dat", {pics / "start.sys"});
  Open();
  ShowPage(1);
  const RECT before = WindowRect(form.get());
  ScriptedMessageBoxes boxes;
  CtrlKey(form->lbSelected, 'P');
  ASSERT_EQ(boxes.Requests.size(), 1u);
  EXPECT_EQ(boxes.Requests[0].Text, "Unable to show image");
  EXPECT_EQ(boxes.Requests[0].Caption, "Error");
  EXPECT_TRUE(ViewerOpen());
  EXPECT_FALSE(View()->Stretch);
  RECT open = WindowRect(form.get());
  EXPECT_EQ(open.right - open.left, before.right - before.left);  // the window keeps its size
  CloseViewer();
  ExpectWindowRestored(before);
}

TEST_F(Viewer, AMissingFileIsReportedAndNothingOpens) {
  WriteList("SoundStartUp.dat", {"C:\\no such folder\\start.wav"});
  Open();
  ShowPage(2);
  ScriptedMessageBoxes boxes;
  CtrlKey(form->lbSelected, 'P');
  ASSERT_EQ(boxes.Requests.size(), 1u);
  EXPECT_EQ(boxes.Requests[0].Text, "File 'C:\\no such folder\\start.wav' does not exist");
  EXPECT_FALSE(ViewerOpen());
}

TEST_F(Viewer, ASoundIsPlayedByTheSystemAndTheCommandReturnsAtOnce) {
  ScratchDir sounds("viewersound");
  WriteFileBytes(sounds / "start.wav", WaveBytes());
  WriteList("SoundStartUp.dat", {sounds / "start.wav"});
  Open();
  ShowPage(2);
  AgeLastAccess(sounds / "start.wav");
  ASSERT_FALSE(ReadSince2001(sounds / "start.wav"));
  CtrlKey(form->lbSelected, 'P');
  EXPECT_FALSE(ViewerOpen());
  EXPECT_TRUE(WaitFor([&] { return ReadSince2001(sounds / "start.wav"); }));

  // On this page the list picture stands for the sound: a double click plays it.
  AgeLastAccess(sounds / "start.wav");
  DoubleClickCentre(form->imgbmp);
  EXPECT_FALSE(ViewerOpen());
  EXPECT_TRUE(WaitFor([&] { return ReadSince2001(sounds / "start.wav"); }));
  EXPECT_EQ(NumberedFiles(), std::vector<std::string>{});
}

namespace {
class SaverPreview : public Viewer {
protected:
  void SetUp() override {
    Viewer::SetUp();
    savedDir_ = CurrentDir();
  }
  void TearDown() override {
    SetCurrentDirectoryA(savedDir_.c_str());
    Viewer::TearDown();
  }
  std::string PlaceSaver(const ScratchDir& dir, const std::string& name) {
    CreateDirectoryA((dir / "My Savers").c_str(), nullptr);
    std::string path = dir / ("My Savers\\" + name);
    EXPECT_TRUE(CopyOver(HostPath(SAVER_FILE), path));
    return path;
  }
  std::string savedDir_;
};
}  // namespace

TEST_F(SaverPreview, AScreenSaverRunsShownAndIsWaitedFor) {
  ScratchDir dir("saverpreview");
  std::string saver = PlaceSaver(dir, "Stars.scr");
  WriteList("Saver.dat", {saver});
  Open();
  ShowPage(3);
  CtrlKey(form->lbSelected, 'P');
  std::vector<std::string> log = SaverLog(saver);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0], "started|Stars.scr /S|" + dir.Path() + "My Savers");
  EXPECT_EQ(log[1], "ended");
  EXPECT_EQ(CurrentDir(), dir.Path() + "My Savers");
  EXPECT_FALSE(ViewerOpen());
}

TEST_F(SaverPreview, ConfigureOpensTheSaversSettingsWithoutWaitingAndOnlyOnItsPage) {
  ScratchDir dir("saverconfigure");
  std::string saver = PlaceSaver(dir, "Stars.scr");
  WriteSolidBitmap(dir / "wall.bmp", 10, 10, kBlue);
  WriteList("Saver.dat", {saver});
  WriteList("WallPaper.dat", {dir / "wall.bmp"});
  Open();
  // On another page the shortcut reaches the hidden item, which does nothing there (it would
  // start the wallpaper as a saver, and fail).
  EXPECT_FALSE(form->boxConfigure->Visible);
  CtrlKey(form->lbSelected, 'C');

  ShowPage(3);
  EXPECT_TRUE(form->boxConfigure->Visible);
  WriteFileBytes(dir / "My Savers\\Stars.hold", std::string("x"));
  CtrlKey(form->lbSelected, 'C');
  // Back from the command while the saver's settings are still open.
  ASSERT_TRUE(WaitFor([&] { return !SaverLog(saver).empty(); }));
  EXPECT_EQ(SaverLog(saver), std::vector<std::string>{"started|Stars.scr /C|" + dir.Path() + "My Savers"});
  DeleteFileA((dir / "My Savers\\Stars.hold").c_str());
  EXPECT_TRUE(WaitFor([&] { return SaverLog(saver).size() == 2; }));
  EXPECT_EQ(SaverLog(saver)[1], "ended");
}

TEST_F(Viewer, ACursorPreviewsAsNothing) {
  ScratchDir dir("cursorpreview");
  WriteSolidBitmap(dir / "arrow.cur", 10, 10, kBlue);
  Open();
  form->PreviewFile(dir / "arrow.cur", ltCursor);
  EXPECT_FALSE(ViewerOpen());
  EXPECT_EQ(NumberedFiles(), std::vector<std::string>{});
}

TEST_F(Viewer, ADoubleClickOnTheNextLabelPreviewsTheNextFile) {
  ScratchDir pics("nextlabel");
  WriteSolidBitmap(pics / "next.bmp", 120, 80, kRed);
  Open();
  auto doubleClickNext = [&] {
    RECT r;
    GetClientRect(form->lblNext->Handle(), &r);
    RoutedDoubleClick(form->lblNext->Handle(), 5, r.bottom / 2);
    Pump();
  };
  for (const char* none : {"", "   "}) {
    SetListSetting("WallPaper.dat", "FileName", none);
    doubleClickNext();
    EXPECT_FALSE(ViewerOpen()) << "'" << none << "'";
  }
  SetListSetting("WallPaper.dat", "FileName", "C:\\gone\\next.bmp");
  {
    ScriptedMessageBoxes boxes;
    doubleClickNext();
    ASSERT_EQ(boxes.Requests.size(), 1u);
    EXPECT_EQ(boxes.Requests[0].Text, "File 'C:\\gone\\next.bmp' does not exist");
  }
  SetListSetting("WallPaper.dat", "FileName", pics / "next.bmp");
  doubleClickNext();
  ASSERT_TRUE(ViewerOpen());
  EXPECT_EQ(SolidColour(PixelsOf(View()->Bitmap())), kRed);
  EXPECT_EQ(form->ClientWidth(), 120);
  CloseViewer();
}

TEST_F(Viewer, TheFileBoxPreviewsItsFocusedFileAlsoInARootDirectory) {
  const std::string root = "C:\\pavora_preview_root.bmp";
  WriteSolidBitmap(root, 240, 180, kBlue);
  Open();
  form->dlbDirectory->SetDirectory("C:\\");
  Pump();
  int index = form->flbFiles->Items.IndexOf("pavora_preview_root.bmp");
  ASSERT_GE(index, 0);
  form->flbFiles->SetItemIndex(index);
  CtrlKey(form->flbFiles, 'P');
  ASSERT_TRUE(ViewerOpen());
  EXPECT_EQ(SolidColour(PixelsOf(View()->Bitmap())), kBlue);
  EXPECT_EQ(form->ClientWidth(), 240);
  CloseViewer();

  // With "View" checked, a double click on the picker picture previews the same file.
  Click(form->chkFilePreview);
  form->flbFiles->SetItemIndex(index);
  DoubleClickCentre(form->imgPickfileviewer);
  ASSERT_TRUE(ViewerOpen());
  EXPECT_EQ(form->ClientWidth(), 240);
  CloseViewer();
  form.reset();
  DeleteFileA(root.c_str());
}

TEST_F(Viewer, CommandsOnARowTheListNoLongerHasDoNothing) {
  ScratchDir pics("stalerow");
  WriteSolidBitmap(pics / "a.bmp", 20, 20, kBlue);
  WriteSolidBitmap(pics / "b.bmp", 20, 20, kRed);
  WriteList("WallPaper.dat", {pics / "a.bmp", pics / "b.bmp"});
  Open();
  ShowPage(1);
  ShowPage(0);
  ClickRow(form->lbSelected, 1);
  ASSERT_EQ(form->lbSelected->ItemIndex(), 1);
  // The list lost its entries behind the list box's back (as a command that changes the list
  // leaves it until the rows are refilled).
  MainWindowProbe::Current(*form)->Items->Delete(1);
  CtrlKey(form->lbSelected, 'P');
  EXPECT_FALSE(ViewerOpen());
  DoubleClickCentre(form->imgbmp);
  EXPECT_FALSE(ViewerOpen());
  Click(form->sbtnPreview);
  Click(form->sbtnPreview);  // the list picture refreshed: the row has no entry, the default shows
  EXPECT_EQ(PixelsOf(form->imgbmp->Bitmap()), ResourcePixels("MAIN"));
  EXPECT_TRUE(form->sbtnPreview->Down());
}


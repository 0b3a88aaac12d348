// Notebook pages, the rich-text box, labels that wrap or not, fonts and colours of single
// controls, read-only edits, speed buttons with pictures and the form's first focused control,
// all through real windows.
#include <gtest/gtest.h>
#include <windows.h>
#include <richedit.h>
#include <memory>
#include <string>
#include "extctrls.h"
#include "forms.h"
#include "notebook.h"
#include "richtext.h"
#include "stdctrls.h"
#include "stringlist.h"
#include "testfiles.h"
#include "uitest.h"

using namespace uitest;

namespace {

// The tests read this layout as numbers, so a change here needs a change there. The labels are 32
// high so that a second line has room, the picture button is 32 square around a 16-pixel picture,
// and the silver colours are compared with the screen. Tab order and first focus come from the
// buttons, the pages and ActiveControl.
const char kDescription[] = R"(
object fmPages: TfmPages
  Caption = "Pages test"
  ClientWidth = 420
  ClientHeight = 300
  BorderStyle = bsSingle
  Position = poScreenCenter
  FontName = "Arial"
  FontHeight = 12
  FontBold = true
  Visible = true
  ActiveControl = btnSecond
  object btnFirst: TButton
    Left = 8
    Top = 268
    Width = 80
    Height = 25
    Caption = "&First"
  end
  object btnSecond: TButton
    Left = 96
    Top = 268
    Width = 80
    Height = 25
    Caption = "&Second"
  end
  object sbtnPicture: TSpeedButton
    Left = 184
    Top = 264
    Width = 32
    Height = 32
    Glyph = "TESTGLYPH"
    NumGlyphs = 2
  end
  object nbPages: TNotebook
    Left = 0
    Top = 0
    Width = 420
    Height = 260
    Align = alTop
    Color = clSilver
    object pgOne: TPage
      Caption = "One"
      object grpOne: TGroupBox
        Left = 8
        Top = 8
        Width = 400
        Height = 200
        Caption = "Notes"
        object memNotes: TRichEdit
          Left = 10
          Top = 20
          Width = 380
          Height = 170
          ReadOnly = true
          Color = clSilver
          ScrollBars = ssVertical
          HideScrollBars = false
          FontBold = false
        end
      end
      object lblOne: TLabel
        Left = 8
        Top = 220
        Width = 60
        Height = 32
        Caption = "one two three four five"
      end
      object lblWrapped: TLabel
        Left = 80
        Top = 220
        Width = 60
        Height = 32
        WordWrap = true
        Caption = "one two three four five"
      end
      object lblPlain: TLabel
        Left = 150
        Top = 220
        Width = 100
        Height = 16
        ShowAccelChar = false
        Caption = "A&B"
      end
    end
    object pgTwo: TPage
      Caption = "Two"
      object edtReadOnly: TEdit
        Left = 8
        Top = 8
        Width = 200
        Height = 22
        ReadOnly = true
        Color = clSilver
        Text = "fixed"
      end
      object edtFree: TEdit
        Left = 8
        Top = 40
        Width = 200
        Height = 22
      end
    end
  end
end
)";

class TfmPages : public TForm {
public:
  // The base constructor gets the description first, then the field initializers below look their
  // controls up by name, and only then does the body run. Loaded() therefore finds every pointer
  // of this class already set.
  explicit TfmPages(const std::string& text = kDescription)
      : TForm(nullptr, TFormDescription{"TFMPAGES", text}) {
    Loaded();
  }
  // The form is taken down here and not left to the base destructor, because by then the members
  // of this class would already be gone.
  ~TfmPages() override { DestroyForm(); }
  // Each name must match an object name in the description, and the declared pointer type must
  // match the class given there.
  TButton* btnFirst = Field("btnFirst");
  TButton* btnSecond = Field("btnSecond");
  TSpeedButton* sbtnPicture = Field("sbtnPicture");
  TNotebook* nbPages = Field("nbPages");
  TPage* pgOne = Field("pgOne");
  TPage* pgTwo = Field("pgTwo");
  TGroupBox* grpOne = Field("grpOne");
  TRichEdit* memNotes = Field("memNotes");
  TLabel* lblOne = Field("lblOne");
  TLabel* lblWrapped = Field("lblWrapped");
  TLabel* lblPlain = Field("lblPlain");
  TEdit* edtReadOnly = Field("edtReadOnly");
  TEdit* edtFree = Field("edtFree");
};

struct Pages : ::testing::Test {
  void SetUp() override {
    // Each test gets a new form, so a page index, focus or text changed by one test does not reach
    // the next. The form goes to the foreground because the tests look at the keyboard focus and
    // at pixels of the screen itself.
    form = std::make_unique<TfmPages>();
    SetForegroundWindow(form->Handle());
    Pump();
  }
  void TearDown() override {
    // The form goes first and the queue is emptied afterwards, so messages left over from its
    // destruction are handled before the next test builds its own.
    form.reset();
    Pump();
  }
  std::unique_ptr<TfmPages> form;
};

// What the screen shows at a point of a control's client area, once everything is painted.
COLORREF ScreenPixel(TControl* c, int x, int y) {
  // The whole form is redrawn, not just the control, since a control's background can depend on
  // its parents. RDW_UPDATENOW paints before the call returns, and the Pump handles whatever was
  // posted meanwhile.
  RedrawWindow(c->ParentForm()->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  Pump();
  POINT p{x, y};
  // GetPixel reads from the device context of the whole screen, so the client point is turned into
  // screen coordinates. The point must be visible: a window lying over it would be read instead.
  ClientToScreen(c->Handle(), &p);
  HDC screen = GetDC(nullptr);
  COLORREF color = GetPixel(screen, p.x, p.y);
  ReleaseDC(nullptr, screen);
  return color;
}

// The font is the one the window itself reports. With a null answer to WM_GETFONT, GetObject fills
// nothing and the zeroed structure comes back, so a weight of 0 means that no font was set.
LOGFONTA FontOf(TControl* c) {
  LOGFONTA lf{};
  GetObjectA(reinterpret_cast<HFONT>(SendMessageA(c->Handle(), WM_GETFONT, 0, 0)), sizeof(lf), &lf);
  return lf;
}

std::string Focused() {
  TControl* c = TControl::ControlAt(GetFocus());
  return c ? c->Name : "<none>";
}

constexpr COLORREF Silver = RGB(192, 192, 192);

}  // namespace

TEST_F(Pages, TheNotebookShowsOnePageAndTheTabWalkStaysOnIt) {
  EXPECT_EQ(form->nbPages->PageCount(), 2);
  EXPECT_EQ(form->nbPages->PageIndex(), 0);
  EXPECT_TRUE(IsWindowVisible(form->pgOne->Handle()));
  EXPECT_FALSE(IsWindowVisible(form->pgTwo->Handle()));
  // The page fills the notebook.
  RECT page, book;
  GetClientRect(form->pgOne->Handle(), &page);
  GetClientRect(form->nbPages->Handle(), &book);
  EXPECT_EQ(page.right, book.right);
  EXPECT_EQ(page.bottom, book.bottom);

  // The description's first focused control has the focus; Tab goes through the shown page only.
  EXPECT_EQ(Focused(), "btnSecond");
  std::vector<std::string> walk;
  // The walk starts at btnSecond. Three steps visit the rich-text box, btnFirst and btnSecond, and
  // the fourth reaches the box again, which proves the wrap. The speed button and the edits of the
  // hidden page must not turn up.
  for (int i = 0; i < 4; ++i) {
    PressKey(GetFocus(), VK_TAB);
    walk.push_back(Focused());
  }
  EXPECT_EQ(walk, (std::vector<std::string>{"memNotes", "btnFirst", "btnSecond", "memNotes"}));

  form->nbPages->SetPageIndex(1);
  EXPECT_EQ(form->nbPages->PageIndex(), 1);
  EXPECT_FALSE(IsWindowVisible(form->pgOne->Handle()));
  EXPECT_TRUE(IsWindowVisible(form->pgTwo->Handle()));
  GetClientRect(form->pgTwo->Handle(), &page);
  EXPECT_EQ(page.right, book.right);
  // The first walk ended in memNotes, which is now on a hidden page, so the focus is put on a
  // visible control to give the second walk a known start.
  form->btnSecond->SetFocus();
  walk.clear();
  for (int i = 0; i < 3; ++i) {
    PressKey(GetFocus(), VK_TAB);
    walk.push_back(Focused());
  }
  EXPECT_EQ(walk, (std::vector<std::string>{"edtReadOnly", "edtFree", "btnFirst"}));

  // An index outside the pages changes nothing.
  form->nbPages->SetPageIndex(2);
  // With two pages the valid indexes are 0 and 1, so 2 is the first one too high and -1 the first
  // one too low. Page 1 must still be shown after both calls.
  form->nbPages->SetPageIndex(-1);
  EXPECT_EQ(form->nbPages->PageIndex(), 1);
  EXPECT_TRUE(IsWindowVisible(form->pgTwo->Handle()));
}

TEST_F(Pages, TheRichTextBoxLoadsRichTextAsTextAndPlainFilesAsTheyAre) {
  ScratchDir scratch("richtext");
  const std::string& dir = scratch.Path();
  std::string rich = dir + "notes.rtf", plain = dir + "notes.txt";
  WriteFileBytes(rich, "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 Licence {\\b bold} words.\\par Second line.}");
  WriteFileBytes(plain, "Plain notes, {\\rtf1} inside.\r\nSecond line.\r\n");
  TRichEdit* m = form->memNotes;

  m->LoadFromFile(rich);
  // The 32 characters are 19 for "Licence bold words.", 2 for the line break made from \par, and
  // 11 for "Second line". The comparison stops there and leaves out whatever follows.
  EXPECT_EQ(m->Text().substr(0, 32), "Licence bold words.\r\nSecond line");
  m->LoadFromFile(plain);
  // The markup stands in the middle of this text and not at its start, so the file must come
  // through unchanged, with its final line break.
  const std::string plainText = "Plain notes, {\\rtf1} inside.\r\nSecond line.\r\n";
  EXPECT_EQ(m->Text(), plainText);
  m->PlainText = true;
  m->LoadFromFile(rich);
  EXPECT_EQ(m->Text().substr(0, 12), "{\\rtf1\\ansi{");
  // PlainText matters when a file is loaded, not afterwards: the check after the failed load still
  // finds the markup as text, although the property is off again.
  m->PlainText = false;

  // A file that cannot be opened names itself and leaves the text as it was.
  try {
    m->LoadFromFile(dir + "missing.txt");
    ADD_FAILURE() << "a missing file loaded";
  } catch (const EFOpenError& e) {
    EXPECT_EQ(e.Message, "Cannot open file " + dir + "missing.txt");
  }
  EXPECT_EQ(m->Text().substr(0, 12), "{\\rtf1\\ansi{");

  // Read-only: typing changes nothing. The vertical bar is there with nothing to scroll.
  m->LoadFromFile(plain);
  m->SetFocus();
  SendMessageA(m->Handle(), WM_CHAR, 'x', 1);
  EXPECT_EQ(m->Text(), plainText);
  // The size has to be filled in before the call. Element 0 of rgstate describes the bar as a
  // whole; it may be disabled with nothing to scroll, but it must not be invisible.
  SCROLLBARINFO sbi{sizeof(sbi)};
  ASSERT_TRUE(GetScrollBarInfo(m->Handle(), OBJID_VSCROLL, &sbi));
  EXPECT_FALSE(sbi.rgstate[0] & STATE_SYSTEM_INVISIBLE);

  // Its own font (regular) under the form's bold one, and its colour.
  CHARFORMATA cf{};
  cf.cbSize = sizeof(cf);
  // SCF_DEFAULT asks for the control's default format and not that of the selection, so the answer
  // does not depend on the text or the caret.
  SendMessageA(m->Handle(), EM_GETCHARFORMAT, SCF_DEFAULT, reinterpret_cast<LPARAM>(&cf));
  EXPECT_STREQ(cf.szFaceName, "Arial");
  EXPECT_FALSE(cf.dwEffects & CFE_BOLD);
  HDC screen = GetDC(nullptr);
  // An inch has 1440 twips, so at 96 pixels to the inch 12 pixels give 12 * 1440 / 96 = 180.
  EXPECT_EQ(cf.yHeight, MulDiv(12, 1440, GetDeviceCaps(screen, LOGPIXELSY)));  // 12 pixels, in twips
  ReleaseDC(nullptr, screen);
  EXPECT_EQ(ScreenPixel(m, 100, 150), Silver);
}

TEST_F(Pages, LabelsWrapOnlyWhenToldAndShowTheirParentsColour) {
  auto style = [](TControl* c) { return GetWindowLongA(c->Handle(), GWL_STYLE); };
  // The label types are numbers in the low bits and not separate flags, and SS_LEFT is 0. They
  // must be masked out and compared, as testing a single bit would not find SS_LEFT.
  EXPECT_EQ(style(form->lblOne) & SS_TYPEMASK, SS_LEFTNOWORDWRAP);
  EXPECT_EQ(style(form->lblWrapped) & SS_TYPEMASK, SS_LEFT);
  EXPECT_FALSE(style(form->lblOne) & SS_NOPREFIX);
  EXPECT_TRUE(style(form->lblPlain) & SS_NOPREFIX);

  // The wrapped label draws its second line, the other none: row 20 of each, where the second
  // line's letters are, holds text only in the wrapped one.
  auto inked = [](TControl* c, int y) {
    // Any pixel that is not silver counts as ink. Each look redraws the form, so the scan stops at
    // the first hit; only a blank row costs the full width.
    for (int x = 0; x < c->Width(); ++x)
      if (ScreenPixel(c, x, y) != Silver) return true;
    return false;
  };
  EXPECT_TRUE(inked(form->lblWrapped, 20));
  EXPECT_FALSE(inked(form->lblOne, 20));
  // The labels and the group box stand on the notebook's silver, the fonts follow the form.
  EXPECT_EQ(ScreenPixel(form->lblOne, 2, 30), Silver);
  EXPECT_EQ(ScreenPixel(form->grpOne, 200, 100), Silver);
  EXPECT_EQ(FontOf(form->lblOne).lfWeight, FW_BOLD);
}

TEST_F(Pages, AReadOnlyEditKeepsItsTextOnItsOwnColour) {
  // The edits are on the second page, which must be shown before they can take the focus or have
  // pixels to read.
  form->nbPages->SetPageIndex(1);
  form->edtReadOnly->SetFocus();
  SendMessageA(form->edtReadOnly->Handle(), WM_CHAR, 'x', 1);
  EXPECT_EQ(form->edtReadOnly->Text(), "fixed");
  EXPECT_TRUE(form->edtReadOnly->ReadOnly());
  // Column 190 of 200 lies well past the end of the short text, so the pixel is background and not
  // a letter.
  EXPECT_EQ(ScreenPixel(form->edtReadOnly, 190, 10), Silver);
  form->edtFree->SetFocus();
  SendMessageA(form->edtFree->Handle(), WM_CHAR, 'x', 1);
  EXPECT_EQ(form->edtFree->Text(), "x");
  EXPECT_EQ(ScreenPixel(form->edtFree, 190, 10), GetSysColor(COLOR_WINDOW));
}

TEST_F(Pages, ASpeedButtonShowsItsPictureForItsState) {
  TSpeedButton* b = form->sbtnPicture;
  ASSERT_NE(b->Glyph(), nullptr);
  EXPECT_EQ(b->NumGlyphs(), 2);
  // The 16 x 16 picture is centred in the 32 x 32 button: its square at 12..19.
  EXPECT_EQ(ScreenPixel(b, 16, 16), RGB(255, 0, 0));
  EXPECT_EQ(ScreenPixel(b, 9, 9), GetSysColor(COLOR_BTNFACE));  // the transparent colour
  b->SetEnabled(false);
  // Picture and button differ by 16 pixels, so the picture starts at 8 and point 16 is its pixel
  // 8, inside the square. Disabled, the same point must show the second of the two pictures, whose
  // square is blue.
  EXPECT_EQ(ScreenPixel(b, 16, 16), RGB(0, 0, 255));
}

TEST(PagesDescription, FaultsOfTheNewPropertiesNameTheirPlace) {
  struct Case {
    const char* line;
    const char* fault;
  } cases[] = {
      {"Color = clNoSuchColour", "Form fmBad, line 5, lblBad.Color: invalid value clNoSuchColour"},
      {"Color = 16777216", "Form fmBad, line 5, lblBad.Color: invalid value 16777216"},
      {"FontBold = maybe", "Form fmBad, line 5, lblBad.FontBold: invalid value maybe"},
  };
  // The line under test is always the fifth: two object lines, Visible and Caption come before it.
  // The value 16777216 is 0x1000000, one more than the largest three-byte colour.
  for (const Case& c : cases) {
    std::string text = std::string("object fmBad: TfmBad\n  Visible = false\n  object lblBad: TLabel\n"
                                   "    Caption = \"x\"\n    ") +
                       c.line + "\n  end\nend\n";
    try {
      TForm form(nullptr, TFormDescription{"TFMBAD", text});
      ADD_FAILURE() << "accepted " << c.line;
    } catch (const EFormDescError& e) {
      EXPECT_EQ(e.Message, c.fault);
    }
  }
  // A picture the program lacks.
  try {
    TForm form(nullptr, TFormDescription{"TFMBAD", "object fmBad: TfmBad\n  object sbtnBad: TSpeedButton\n"
                                                   "    Glyph = \"NOSUCHPICTURE\"\n  end\nend\n"});
    ADD_FAILURE() << "a missing picture was accepted";
  } catch (const EFormDescError& e) {
    EXPECT_EQ(e.Message, "Form fmBad, line 3, sbtnBad.Glyph: Bitmap NOSUCHPICTURE not found");
  }
}

// The build's Wine prefix has the symbol font that title-bar buttons are drawn with; without it
// they show as the letters "0 1 r".
#include <gtest/gtest.h>
#include <windows.h>
#include <string>

TEST(BuildPrefix, HasTheTitleBarButtonFont) {
  HDC dc = GetDC(nullptr);
  ASSERT_NE(dc, nullptr);
  HFONT font = CreateFontA(16, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SYMBOL_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "Marlett");
  ASSERT_NE(font, nullptr);
  HGDIOBJ old = SelectObject(dc, font);
  char face[LF_FACESIZE] = {};
  GetTextFaceA(dc, sizeof face, face);
  SelectObject(dc, old);
  DeleteObject(font);
  ReleaseDC(nullptr, dc);
  EXPECT_EQ(std::string(face), "Marlett");
}

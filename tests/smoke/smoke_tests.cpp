/*
 * Tries formatting, a real window, the scripted message box and component ownership once each, in
 * three independent tests.
 */
#include <gtest/gtest.h>
#include <windows.h>
#include "sysutils.h"
#include "msgbox.h"

TEST(Smoke, FormatAndWindows) {
  EXPECT_EQ(Format("%s=%d", "a", 5), "a=5");
  // Holds only if the compiler turns the literal into the single byte E9; a UTF-8 execution
  // character set would give C3 A9.
  EXPECT_EQ(std::string("é"), std::string("\xE9"));
  char dir[MAX_PATH];
  ASSERT_GT(GetWindowsDirectoryA(dir, MAX_PATH), 0u);
  HWND h = CreateWindowExA(0, "BUTTON", "x", WS_OVERLAPPEDWINDOW, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_NE(h, nullptr);
  DestroyWindow(h);
}

TEST(Smoke, MessageBoxScript) {
  SetMessageBoxScript([](const MessageBoxRequest& r) { return r.Text == "q" ? IDYES : IDNO; });
  EXPECT_EQ(ShowMessageBox({nullptr, "q", "c", MB_YESNO}), IDYES);
  SetMessageBoxScript({});
}

#include "component.h"
namespace {
struct Probe : TComponent {
  Probe(TComponent* o, int* n) : TComponent(o), count(n) {}
  ~Probe() override { ++*count; }
  int* count;
};
}  // namespace

TEST(Smoke, OwnerFreesComponents) {
  int freed = 0;
  auto* root = new TComponent(nullptr);
  new Probe(root, &freed);
  auto* p2 = new Probe(root, &freed);
  delete p2;  // leaves its owner's list
  EXPECT_EQ(root->ComponentCount(), 1);
  delete root;
  // One count from p2's own delete, one from the Probe still in root's list.
  EXPECT_EQ(freed, 2);
}

// The setup program's about box: its bouncing logo, the tick rule, and the timer's thread
// running only while the logo bounces.
#include <gtest/gtest.h>
#include <windows.h>
#include <functional>
#include <memory>
#include "about_form.h"
#include "thread_list.h"
#include "uitest.h"

namespace {

using uitest::PumpUntil;

struct About : ::testing::Test {
  void SetUp() override {
    box = std::make_unique<TAboutBox>(nullptr);
    box->Show();
    uitest::Pump();
  }
  void TearDown() override {
    box.reset();
    uitest::Pump();
  }
  void DoubleClickLogo() { uitest::DoubleClickAt(box->piLogo->Handle(), 30, 30); }
  // A click on the window where nothing lies while the logo bounces.
  void ClickFreeArea() { uitest::ClickAt(box->Handle(), 240, 10); }
  void ExpectResting() {
    EXPECT_TRUE(box->pnAbout->Visible());
    EXPECT_TRUE(IsWindowVisible(box->pnAbout->Handle()));
    EXPECT_TRUE(IsWindowVisible(box->btnOK->Handle()));
    EXPECT_EQ(GetParent(box->piLogo->Handle()), box->pnAbout->Handle());
    EXPECT_EQ(box->piLogo->Parent(), box->pnAbout);
    EXPECT_EQ(box->piLogo->Left(), 13);
    EXPECT_EQ(box->piLogo->Top(), 44);
    RECT r;
    GetWindowRect(box->piLogo->Handle(), &r);
    MapWindowPoints(nullptr, box->pnAbout->Handle(), reinterpret_cast<POINT*>(&r), 2);
    EXPECT_EQ(r.left, 13);
    EXPECT_EQ(r.top, 44);
    EXPECT_FALSE(box->tmMove->Enabled());
    EXPECT_EQ(box->tmMove->ThreadId(), 0u);
    EXPECT_FALSE(box->OnClick);
  }
  void ExpectBouncing() {
    EXPECT_FALSE(IsWindowVisible(box->pnAbout->Handle()));
    EXPECT_FALSE(IsWindowVisible(box->btnOK->Handle()));
    EXPECT_TRUE(IsWindowVisible(box->piLogo->Handle()));
    EXPECT_EQ(GetParent(box->piLogo->Handle()), box->Handle());
    EXPECT_EQ(box->piMove, box->piLogo);
    EXPECT_TRUE(box->tmMove->Enabled());
    EXPECT_TRUE(ThreadRuns(box->tmMove->ThreadId()));
    EXPECT_TRUE(box->OnClick);
  }
  // One tick, run here; the test lets no message run meanwhile, so no other tick comes.
  void Tick() { box->tmMoveTimer(box->tmMove); }
  std::unique_ptr<TAboutBox> box;
};

}  // namespace

TEST_F(About, TheBoxAtRest) {
  EXPECT_EQ(box->Caption(), "About");
  RECT client;
  GetClientRect(box->Handle(), &client);
  EXPECT_EQ(client.right, 261);
  EXPECT_EQ(client.bottom, 158);
  LONG style = GetWindowLongA(box->Handle(), GWL_STYLE);
  EXPECT_FALSE(style & WS_SYSMENU) << "no system menu, no close box";
  RECT outer;
  GetWindowRect(box->Handle(), &outer);
  EXPECT_NEAR((outer.left + outer.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
  EXPECT_NEAR((outer.top + outer.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
  EXPECT_EQ(box->pnAbout->Height(), 121);
  EXPECT_EQ(box->pnAbout->Width(), 261);
  EXPECT_EQ(box->Label1->Caption(), "Quenvo");
  EXPECT_EQ(box->Label1->Font.Height, 19);
  EXPECT_EQ(box->Label2->Caption(), "Version 0.2  (7-2-1998)");
  EXPECT_EQ(box->Label4->Caption(), "2 February 1998");
  EXPECT_EQ(box->piLogo->Width(), 68);
  EXPECT_EQ(box->piLogo->Height(), 69);
  EXPECT_EQ(box->piLogo->PictureWidth(), 32);
  EXPECT_EQ(box->piLogo->PictureHeight(), 32);
  EXPECT_NE(box->piMove, box->piLogo);
  EXPECT_EQ(box->piMove->Bitmap(), nullptr);
  EXPECT_TRUE(box->btnOK->Default);
  EXPECT_EQ(box->btnOK->ModalResult, mrOk);
  EXPECT_EQ(box->tmMove->Interval(), 40);
  ExpectResting();
}

TEST_F(About, ADoubleClickOnTheLogoSendsItBouncingRightAndDown) {
  size_t before = ProcessThreads().size();
  DoubleClickLogo();
  ExpectBouncing();
  EXPECT_EQ(ProcessThreads().size(), before + 1) << "the timer's thread";
  // Its place is kept, now against the window's client area.
  EXPECT_EQ(box->piLogo->Left(), 13);
  EXPECT_EQ(box->piLogo->Top(), 44);
  ASSERT_TRUE(PumpUntil([&] { return box->piLogo->Left() >= 13 + 12; }));
  int moved = box->piLogo->Left() - 13;
  EXPECT_EQ(moved % 4, 0);
  EXPECT_EQ(box->piLogo->Top() - 44, moved) << "four right and four down a tick";
  RECT r;
  GetWindowRect(box->piLogo->Handle(), &r);
  MapWindowPoints(nullptr, box->Handle(), reinterpret_cast<POINT*>(&r), 2);
  EXPECT_EQ(r.left, box->piLogo->Left());
}

TEST_F(About, AClickOnTheFreeAreaPutsEverythingBack) {
  DoubleClickLogo();
  DWORD thread = box->tmMove->ThreadId();
  ASSERT_TRUE(PumpUntil([&] { return box->piLogo->Left() > 13; }));
  ClickFreeArea();
  ExpectResting();
  EXPECT_FALSE(ThreadRuns(thread)) << "the timer's thread ends with the bouncing";
  ClickFreeArea();  // the window's click does nothing at rest
  ExpectResting();
}

TEST_F(About, ADoubleClickOnTheMovingLogoStopsIt) {
  DoubleClickLogo();
  ASSERT_TRUE(PumpUntil([&] { return box->piLogo->Left() > 13; }));
  DoubleClickLogo();
  ExpectResting();
}

TEST_F(About, TheTickRuleTurnsAtTheEdges) {
  DoubleClickLogo();
  TImage* logo = box->piLogo;
  const int w = box->Width(), h = box->Height();  // outer size, border and caption included
  Tick();
  EXPECT_EQ(logo->Left(), 17);
  EXPECT_EQ(logo->Top(), 48);

  // Right: the turn comes once the left edge passes the outer width less the picture's 32.
  logo->SetLeft(w - 32 - 4);
  Tick();
  EXPECT_EQ(logo->Left(), w - 32);
  Tick();
  EXPECT_EQ(logo->Left(), w - 28);
  Tick();
  EXPECT_EQ(logo->Left(), w - 32) << "turned left";
  // Left: it turns once the left edge is below 0.
  logo->SetLeft(4);
  Tick();
  EXPECT_EQ(logo->Left(), 0);
  Tick();
  EXPECT_EQ(logo->Left(), -4);
  Tick();
  EXPECT_EQ(logo->Left(), 0) << "turned right";

  // Down: the turn comes once the top passes the outer height less the image's 69 and 4.
  logo->SetTop(h - 73 - 4);
  Tick();
  EXPECT_EQ(logo->Top(), h - 73);
  Tick();
  EXPECT_EQ(logo->Top(), h - 69);
  Tick();
  EXPECT_EQ(logo->Top(), h - 73) << "turned up";
  logo->SetTop(4);
  Tick();
  EXPECT_EQ(logo->Top(), 0);
  Tick();
  EXPECT_EQ(logo->Top(), -4);
  Tick();
  EXPECT_EQ(logo->Top(), 0) << "turned down";
}

TEST_F(About, ASecondStartGoesOnInTheDirectionsOfTheStop) {
  DoubleClickLogo();
  TImage* logo = box->piLogo;
  logo->SetLeft(box->Width() - 30);
  Tick();  // turns left
  logo->SetTop(box->Height() - 70);
  Tick();  // turns up
  DoubleClickLogo();
  ExpectResting();
  DoubleClickLogo();
  Tick();
  EXPECT_EQ(logo->Left(), 9);
  EXPECT_EQ(logo->Top(), 40);
}

TEST_F(About, EnterDoesNothingWhileOkIsHidden) {
  DoubleClickLogo();
  uitest::PressKey(box->Handle(), VK_RETURN);
  EXPECT_EQ(box->ModalResult, mrNone);
  ClickFreeArea();
  ExpectResting();
}

TEST(ShowAbout, ShownModallyWithoutAnOwnerAndFreedWhenClosed) {
  DWORD thread = 0;
  bool owned = true, bounced = false;
  uitest::ScriptedModalForms user([&](TForm& form) {
    auto& box = dynamic_cast<TAboutBox&>(form);
    owned = box.Owner() != nullptr;
    uitest::DoubleClickAt(box.piLogo->Handle(), 30, 30);
    thread = box.tmMove->ThreadId();
    bounced = PumpUntil([&] { return box.piLogo->Left() > 13; });
    uitest::ClickAt(box.Handle(), 240, 10);
    uitest::Click(box.btnOK);
  });
  ShowAbout();
  EXPECT_FALSE(owned);
  EXPECT_TRUE(bounced);
  EXPECT_NE(thread, 0u);
  EXPECT_FALSE(ThreadRuns(thread));
  EXPECT_EQ(FindWindowA("TAboutBox", nullptr), nullptr) << "the box is freed";
}

TEST(ShowAbout, ClosedWhileBouncingTheBoxAndTheTimersThreadAreGone) {
  DWORD thread = 0;
  uitest::ScriptedModalForms user([&](TForm& form) {
    auto& box = dynamic_cast<TAboutBox&>(form);
    uitest::DoubleClickAt(box.piLogo->Handle(), 30, 30);
    thread = box.tmMove->ThreadId();
    PostMessageA(box.Handle(), WM_CLOSE, 0, 0);
  });
  ShowAbout();
  EXPECT_NE(thread, 0u);
  EXPECT_FALSE(ThreadRuns(thread));
  EXPECT_EQ(FindWindowA("TAboutBox", nullptr), nullptr);
}

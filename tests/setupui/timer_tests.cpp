// The timer with a timing thread of its own: ticks on the window's thread, the thread only
// while the timer runs.
#include <gtest/gtest.h>
#include <windows.h>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>
#include "forms.h"
#include "scriptedboxes.h"
#include "supertimer.h"
#include "thread_list.h"
#include "uitest.h"

namespace {

using uitest::PumpUntil;

// The condition never holds, so messages are served for the full time.
void PumpFor(DWORD milliseconds) {
  PumpUntil([] { return false; }, milliseconds);
}

struct Ticks {
  int count = 0;
  std::vector<DWORD> threads;
  TObject* sender = nullptr;
  TNotifyEvent Handler() {
    // The handler keeps a pointer to this object, so the object must stay in place for as long as
    // ticks can arrive.
    return [this](TObject* s) {
      ++count;
      threads.push_back(GetCurrentThreadId());
      sender = s;
    };
  }
};

}  // namespace

TEST(SuperTimer, OffAtCreationWithoutAThread) {
  size_t before = ProcessThreads().size();
  TSuperTimer timer;
  EXPECT_FALSE(timer.Enabled());
  EXPECT_EQ(timer.Interval(), 1000);
  EXPECT_EQ(timer.ThreadId(), 0u);
  EXPECT_EQ(ProcessThreads().size(), before);
}

TEST(SuperTimer, TicksComeOnTheWindowsThreadWhileItIsEnabled) {
  size_t before = ProcessThreads().size();
  TSuperTimer timer;
  Ticks ticks;
  timer.OnTimer = ticks.Handler();
  timer.SetInterval(40);
  timer.SetEnabled(true);
  // Kept aside, because ThreadId() returns 0 once the timer is off and the thread could no longer
  // be looked up.
  DWORD id = timer.ThreadId();
  ASSERT_NE(id, 0u);
  EXPECT_NE(id, GetCurrentThreadId());
  EXPECT_TRUE(ThreadRuns(id));
  EXPECT_EQ(ProcessThreads().size(), before + 1);

  ASSERT_TRUE(PumpUntil([&] { return ticks.count >= 3; }));
  for (DWORD t : ticks.threads) EXPECT_EQ(t, GetCurrentThreadId());
  EXPECT_EQ(ticks.sender, &timer);

  timer.SetEnabled(false);
  EXPECT_EQ(timer.ThreadId(), 0u);
  // No messages run between the switch and this check, so SetEnabled(false) itself must see the
  // thread end.
  EXPECT_FALSE(ThreadRuns(id)) << "the thread has ended when Enabled is switched off";
  EXPECT_EQ(ProcessThreads().size(), before);
  int seen = ticks.count;
  // Five intervals of 40 ms, time enough for a stray tick to show.
  PumpFor(200);
  EXPECT_EQ(ticks.count, seen) << "no tick after the switch, not even one already queued";
}

TEST(SuperTimer, ATickWaitsForTheMessagesToRunAndIsNotRepeated) {
  TSuperTimer timer;
  Ticks ticks;
  timer.OnTimer = ticks.Handler();
  timer.SetInterval(40);
  timer.SetEnabled(true);
  Sleep(400);  // the window's thread is busy: about ten ticks fall due
  EXPECT_EQ(ticks.count, 0) << "ticks run only among the thread's messages";
  uitest::Pump();
  EXPECT_GE(ticks.count, 1);
  // Two are allowed because another tick may fall due while the messages are being served.
  EXPECT_LE(ticks.count, 2) << "a busy thread gets one tick, not a backlog";
}

TEST(SuperTimer, AnIntervalOfZeroStopsTheThreadAndANewOneStartsIt) {
  TSuperTimer timer;
  timer.SetInterval(40);
  timer.SetEnabled(true);
  DWORD first = timer.ThreadId();
  ASSERT_TRUE(ThreadRuns(first));
  // Enabled and the thread are separate: the thread needs both Enabled and an interval above zero.
  // Setting 30 below therefore starts a new thread without another SetEnabled.
  timer.SetInterval(0);
  EXPECT_EQ(timer.ThreadId(), 0u);
  EXPECT_FALSE(ThreadRuns(first));
  EXPECT_TRUE(timer.Enabled());
  Ticks ticks;
  timer.OnTimer = ticks.Handler();
  timer.SetInterval(30);
  EXPECT_TRUE(ThreadRuns(timer.ThreadId()));
  EXPECT_TRUE(PumpUntil([&] { return ticks.count >= 2; }));
}

TEST(SuperTimer, FreeingARunningTimerEndsItsThread) {
  auto timer = std::make_unique<TSuperTimer>();
  timer->SetInterval(40);
  timer->SetEnabled(true);
  DWORD id = timer->ThreadId();
  ASSERT_TRUE(ThreadRuns(id));
  timer.reset();
  EXPECT_FALSE(ThreadRuns(id));
  PumpFor(100);  // a tick queued for the freed timer finds no timer
}

TEST(SuperTimer, SwitchedOffInItsOwnTick) {
  TSuperTimer timer;
  int count = 0;
  timer.OnTimer = [&](TObject*) {
    ++count;
    // The handler runs on the window's thread, so the timing thread can be ended from within a
    // tick. The 150 ms that follow would hold seven more ticks of 20 ms.
    timer.SetEnabled(false);
  };
  timer.SetInterval(20);
  timer.SetEnabled(true);
  DWORD id = timer.ThreadId();
  ASSERT_TRUE(PumpUntil([&] { return count >= 1; }));
  PumpFor(150);
  EXPECT_EQ(count, 1);
  EXPECT_FALSE(ThreadRuns(id));
}

TEST(SuperTimer, AnErrorInATickIsShownAndTheTicksGoOn) {
  ScriptedMessageBoxes boxes;
  Application->SetTitle("Timer test");
  TSuperTimer timer;
  int count = 0;
  timer.OnTimer = [&](TObject*) {
    // Only the first tick throws, so a count of 3 proves that two more came after the error, and
    // just one message box is expected.
    if (++count == 1) throw Exception("Tick failed");
  };
  timer.SetInterval(20);
  timer.SetEnabled(true);
  EXPECT_TRUE(PumpUntil([&] { return count >= 3; }));
  ASSERT_EQ(boxes.Requests.size(), 1u);
  // The text is shown with a full stop that the exception's own message doesn't have.
  EXPECT_EQ(boxes.Requests[0].Text, "Tick failed.");
  EXPECT_EQ(boxes.Requests[0].Caption, "Timer test");
}

namespace {
class TfmTimerHost : public TForm {
public:
  explicit TfmTimerHost(TComponent* owner);
  // Runs while Count and the tick handler's object are still whole, before the base destructor.
  ~TfmTimerHost() override { DestroyForm(); }
  TSuperTimer* tmTick = Field("tmTick");
  int Count = 0;
  void tmTickTimer(TObject*) { ++Count; }

private:
  static const TFormHandler Handlers[];
};
// The name must match OnTimer in the description below.
const TFormHandler TfmTimerHost::Handlers[] = {{"tmTickTimer", &TfmTimerHost::tmTickTimer}};
TfmTimerHost::TfmTimerHost(TComponent* owner)
    : TForm(owner, TFormDescription{"timer host", R"(
object fmTimerHost: TfmTimerHost
  Caption = "Timer"
  object tmTick: TSuperTimer
    Interval = 25
    Enabled = true
    OnTimer = tmTickTimer
  end
end
)"},
            Handlers) {
  Loaded();
}
}  // namespace

TEST(SuperTimer, FromADescriptionOwnedByItsForm) {
  auto form = std::make_unique<TfmTimerHost>(nullptr);
  EXPECT_EQ(form->tmTick->Interval(), 25);
  EXPECT_TRUE(form->tmTick->Enabled());
  // Read before the form is reset, as tmTick points to nothing valid afterwards.
  DWORD id = form->tmTick->ThreadId();
  EXPECT_TRUE(ThreadRuns(id));
  EXPECT_TRUE(PumpUntil([&] { return form->Count >= 2; }));
  form.reset();
  EXPECT_FALSE(ThreadRuns(id)) << "the form frees its timer, and the timer its thread";
}

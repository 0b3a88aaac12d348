/*
 * Posts periodic ticks from a timing thread to a message-only window, whose procedure runs OnTimer
 * on the thread that first started the timer. Changes to Enabled and Interval pass through Update,
 * which calls Start or Stop only when the thread's state must change. The timing thread works from
 * its own copy of the settings and shares just the stop event and the pending flag with the timer.
 * Stop waits for that thread to end, so both outlive it.
 */
#include "supertimer.h"
#include "controls.h"
#include "formdesc.h"
#include "memmgr.h"
#include "sysutils.h"
#include "uiconsts.h"

namespace {
const char kTimerClass[] = "PavoraSuperTimer";
constexpr UINT kTickMessage = WM_APP + 1;

// What the timing thread is given: the timer's window and run, and its own copy of the
// interval, so that it never reads the timer while the window's thread changes it.
struct TTimingRun {
  HWND window;
  HANDLE stop;
  unsigned run;
  int interval;
  std::atomic<bool>* pending;
};
}  // namespace

TSuperTimer::TSuperTimer(TComponent* owner) : TComponent(owner) {}

TSuperTimer::~TSuperTimer() {
  Stop();
  // Stopped first, so nothing posts to the window any more. Windows lets only the creating thread
  // destroy a window.
  if (window_) DestroyWindow(window_);
}

void TSuperTimer::SetEnabled(bool on) {
  enabled_ = on;
  Update();
}

void TSuperTimer::SetInterval(int milliseconds) {
  if (milliseconds == interval_) return;
  interval_ = milliseconds;
  if (thread_) Stop();  // a new interval starts a new run
  Update();
}

void TSuperTimer::Update() {
  bool run = enabled_ && interval_ > 0;
  if (run && !thread_) Start();
  else if (!run && thread_) Stop();
}

void TSuperTimer::Start() {
  if (!window_) {
    WNDCLASSA wc{};
    HINSTANCE inst = GetModuleHandleA(nullptr);
    if (!GetClassInfoA(inst, kTimerClass, &wc)) {
      wc = WNDCLASSA{};
      wc.lpfnWndProc = WindowProc;
      wc.hInstance = inst;
      wc.lpszClassName = kTimerClass;
      RegisterClassA(&wc);
    }
    window_ = CreateWindowExA(0, kTimerClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, inst, nullptr);
    if (!window_) throw Exception(Format(UiText::WindowCreateFailed, Name.c_str()));
    SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  }
  if (!stop_) stop_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  ResetEvent(stop_);
  tickPending_ = false;
  // The new thread takes over this block and deletes it; Start deletes it only when no thread
  // began.
  auto* run = new TTimingRun{window_, stop_, ++run_, interval_, &tickPending_};
  thread_ = BeginThread(ThreadMain, run, &threadId_);
  if (!thread_) {
    delete run;
    threadId_ = 0;
    throw Exception(Format(UiText::TimerThreadFailed, Name.c_str()));
  }
}

void TSuperTimer::Stop() {
  if (!thread_) return;
  // The timing thread only posts, never waits on this thread, so waiting for it is safe.
  SetEvent(stop_);
  WaitForSingleObject(thread_, INFINITE);
  CloseHandle(thread_);
  thread_ = nullptr;
  threadId_ = 0;
  ++run_;  // ticks of the ended run still queued are dropped
  if (stop_) {
    CloseHandle(stop_);
    stop_ = nullptr;
  }
}

unsigned long __stdcall TSuperTimer::ThreadMain(void* param) {
  TTimingRun run = *static_cast<TTimingRun*>(param);
  delete static_cast<TTimingRun*>(param);
  LARGE_INTEGER frequency, now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&now);
  const long long period = frequency.QuadPart * run.interval / 1000;
  long long next = now.QuadPart + period;
  for (;;) {
    QueryPerformanceCounter(&now);
    long long left = next - now.QuadPart;
    // Rounded up to whole milliseconds: at 10,000,000 counts a second, 15,001 counts left give 2
    // ms, not 1, which would wake too soon.
    DWORD wait = left > 0 ? static_cast<DWORD>((left * 1000 + frequency.QuadPart - 1) / frequency.QuadPart) : 0;
    if (WaitForSingleObject(run.stop, wait) == WAIT_OBJECT_0) break;
    QueryPerformanceCounter(&now);
    if (now.QuadPart < next) continue;  // woken early
    if (!run.pending->exchange(true)) PostMessageA(run.window, kTickMessage, run.run, 0);
    next += period;
    // With a period of 100, a tick due at 200 but seen at 450 moves next to 300, already past, so
    // it becomes 550.
    if (next <= now.QuadPart) next = now.QuadPart + period;  // ticks missed are not made up
  }
  return 0;
}

LRESULT CALLBACK TSuperTimer::WindowProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == kTickMessage) {
    if (auto* timer = reinterpret_cast<TSuperTimer*>(GetWindowLongPtrA(wnd, GWLP_USERDATA))) {
      try {
        timer->Tick(static_cast<unsigned>(wp));
      } catch (...) {
        HandleCurrentException();
      }
    }
    return 0;
  }
  return DefWindowProcA(wnd, msg, wp, lp);
}

void TSuperTimer::Tick(unsigned run) {
  // The first start makes run_ 1, Stop makes it 2 and the next start 3, so a queued tick carrying
  // 1 is dropped. It must not clear the flag, which now belongs to the new run.
  if (run != run_ || !thread_) return;
  // Cleared before OnTimer, so a tick falling due during a long handler can still be queued.
  tickPending_ = false;
  if (OnTimer) OnTimer(this);
}

bool TSuperTimer::SetProperty(const std::string& name, const FormValue& v) {
  if (name == "Enabled") SetEnabled(v.AsBool());
  else if (name == "Interval") {
    int ms = v.AsInt();
    if (ms < 0) v.RaiseInvalid();
    SetInterval(ms);
  } else if (name == "OnTimer") OnTimer = v.AsEvent<TNotifyEvent>();
  else return TComponent::SetProperty(name, v);
  return true;
}

// TSuperTimer: a periodic tick measured on a timing thread of its own and delivered on the
// thread that runs the timer's window, among that thread's other messages, so OnTimer never
// runs beside the window's own handlers. The timing thread lives only while the timer runs:
// Enabled, with an Interval above 0. A tick the window's thread has not taken yet is not
// repeated: a busy thread gets one tick when it is free again, not a backlog.
#pragma once
#include <windows.h>
#include <atomic>
#include "component.h"

class TSuperTimer : public TComponent {
public:
  explicit TSuperTimer(TComponent* owner = nullptr);
  ~TSuperTimer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool on);   // off at creation
  int Interval() const { return interval_; }
  void SetInterval(int milliseconds);  // 1000 at creation
  TNotifyEvent OnTimer;

  // The timing thread's identifier while it runs, else 0.
  DWORD ThreadId() const { return threadId_; }

  bool SetProperty(const std::string& name, const FormValue& value) override;

private:
  static unsigned long __stdcall ThreadMain(void* self);
  static LRESULT CALLBACK WindowProc(HWND wnd, UINT msg, WPARAM wp, LPARAM lp);
  void Update();  // starts or stops the thread to match Enabled and Interval
  void Start();
  void Stop();
  void Tick(unsigned run);

  bool enabled_ = false;
  int interval_ = 1000;
  HWND window_ = nullptr;   // the hidden window the ticks are posted to
  HANDLE thread_ = nullptr;
  HANDLE stop_ = nullptr;   // set to end the timing thread
  DWORD threadId_ = 0;
  unsigned run_ = 0;        // counts the thread's starts; a tick of an earlier run is dropped
  std::atomic<bool> tickPending_{false};
};
inline const TRegisteredClass<TSuperTimer> SuperTimerClass("TSuperTimer");

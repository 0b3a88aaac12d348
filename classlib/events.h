// The kinds of event that components and forms fire.
#pragma once
#include <cstddef>
#include <functional>

class TObject;

using TNotifyEvent = std::function<void(TObject* sender)>;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;

// An event whose handler may refuse what is about to happen: a form's closing, a tab change.
using TAllowEvent = std::function<void(TObject* sender, bool& allow)>;
using TCloseQueryEvent = TAllowEvent;
using TTabChangingEvent = TAllowEvent;

// A notify event that knows the object it calls into, so that the object can take the event
// out when it is destroyed, and only while it is still its own (see TForm::DestroyForm).
// Assigned a bare function it belongs to nobody.
class TBoundNotifyEvent {
public:
  TBoundNotifyEvent() = default;
  TBoundNotifyEvent(std::nullptr_t) {}
  template <class F>
  TBoundNotifyEvent(F handler) : handler_(std::move(handler)) {}
  TBoundNotifyEvent(TObject* target, TNotifyEvent handler) : handler_(std::move(handler)), target_(target) {}

  explicit operator bool() const { return static_cast<bool>(handler_); }
  void operator()(TObject* sender) const { handler_(sender); }
  TObject* Target() const { return target_; }

private:
  TNotifyEvent handler_;
  TObject* target_ = nullptr;
};

// The kinds of event that components and forms fire.
#pragma once
#include <functional>

class TObject;

using TNotifyEvent = std::function<void(TObject* sender)>;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;

// An event whose handler may refuse what is about to happen: a form's closing, a tab change.
using TAllowEvent = std::function<void(TObject* sender, bool& allow)>;
using TCloseQueryEvent = TAllowEvent;
using TTabChangingEvent = TAllowEvent;

#include "msgbox.h"

namespace {
MessageBoxScript& CurrentScript() {
  static MessageBoxScript script;
  return script;
}

MessageBoxFocusRestorer g_focusRestorer = nullptr;
}  // namespace

int ShowMessageBox(const MessageBoxRequest& request) {
  HWND owner = request.Owner ? request.Owner : GetActiveWindow();
  int answer = CurrentScript() ? CurrentScript()(request)
                               : MessageBoxA(request.Owner, request.Text.c_str(), request.Caption.c_str(), request.Style);
  if (g_focusRestorer) g_focusRestorer(owner);
  return answer;
}

void SetMessageBoxFocusRestorer(MessageBoxFocusRestorer restorer) { g_focusRestorer = restorer; }

MessageBoxScript SetMessageBoxScript(MessageBoxScript script) {
  MessageBoxScript old = std::move(CurrentScript());
  CurrentScript() = std::move(script);
  return old;
}

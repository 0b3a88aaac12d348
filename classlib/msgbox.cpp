#include "msgbox.h"

namespace {
MessageBoxScript& CurrentScript() {
  static MessageBoxScript script;
  return script;
}
}  // namespace

int ShowMessageBox(const MessageBoxRequest& request) {
  if (CurrentScript()) return CurrentScript()(request);
  return MessageBoxA(request.Owner, request.Text.c_str(), request.Caption.c_str(), request.Style);
}

MessageBoxScript SetMessageBoxScript(MessageBoxScript script) {
  MessageBoxScript old = std::move(CurrentScript());
  CurrentScript() = std::move(script);
  return old;
}

// A scripted user at the message-box seam: answers every box with one button and keeps what
// was asked.
#pragma once
#include <windows.h>
#include <vector>
#include "msgbox.h"

class ScriptedMessageBoxes {
public:
  explicit ScriptedMessageBoxes(int answer = IDOK) {
    old_ = SetMessageBoxScript([this, answer](const MessageBoxRequest& r) {
      Requests.push_back(r);
      return answer;
    });
  }
  ~ScriptedMessageBoxes() { SetMessageBoxScript(std::move(old_)); }
  std::vector<MessageBoxRequest> Requests;

private:
  MessageBoxScript old_;
};

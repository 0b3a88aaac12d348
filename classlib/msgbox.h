// The one seam through which every message box of both programs passes.
// Tests install a script that answers the box in place of a user; without one the real
// system message box is shown.
#pragma once
#include <windows.h>
#include <functional>
#include <string>

struct MessageBoxRequest {
  HWND Owner = nullptr;
  std::string Text;
  std::string Caption;
  UINT Style = 0;        // MB_* flags: buttons and icon
  int HelpContext = 0;
};

// Returns the button pressed as IDOK, IDCANCEL, IDYES, IDNO, ... (IDCANCEL for the close box).
using MessageBoxScript = std::function<int(const MessageBoxRequest&)>;

int ShowMessageBox(const MessageBoxRequest& request);
// Installs a script (an empty function removes it); returns the previous one.
MessageBoxScript SetMessageBoxScript(MessageBoxScript script);

// Called with the box's owner after every box, shown or scripted: the forms layer puts the
// keyboard focus back there. A program without forms has none.
using MessageBoxFocusRestorer = void (*)(HWND owner);
void SetMessageBoxFocusRestorer(MessageBoxFocusRestorer restorer);

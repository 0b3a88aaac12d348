#include "apimsg_com.h"
#include <windows.h>
#include "commonmsgs.h"
#include "msgbox.h"

void ShowErrorBox(const std::string& text) {
  MessageBoxRequest r;
  r.Owner = GetDesktopWindow();
  r.Text = text;
  r.Caption = CommonText::ErrorBoxCaption;
  r.Style = MB_OK | MB_ICONERROR;
  ShowMessageBox(r);
}

#include "dialogs.h"
#include <windows.h>
#include "msgbox.h"
#include "uiconsts.h"
#include "sysutils.h"

namespace {
struct ButtonSet {
  TMsgDlgButtons buttons;
  UINT style;
};
// The system box offers these sets; any other set gets the first one that covers it.
const ButtonSet kButtonSets[] = {
    {mbOK, MB_OK},
    {mbOK | mbCancel, MB_OKCANCEL},
    {mbYes | mbNo, MB_YESNO},
    {mbYes | mbNo | mbCancel, MB_YESNOCANCEL},
    {mbRetry | mbCancel, MB_RETRYCANCEL},
    {mbAbort | mbRetry | mbIgnore, MB_ABORTRETRYIGNORE},
};

UINT ButtonStyle(TMsgDlgButtons buttons) {
  for (const ButtonSet& s : kButtonSets)
    if (s.buttons == buttons) return s.style;
  for (const ButtonSet& s : kButtonSets)
    if ((s.buttons & buttons) == buttons) return s.style;
  return MB_OK;
}

TModalResult ResultOf(int id) {
  switch (id) {
    case IDOK: return mrOk;
    case IDYES: return mrYes;
    case IDNO: return mrNo;
    case IDABORT: return mrAbort;
    case IDRETRY: return mrRetry;
    case IDIGNORE: return mrIgnore;
    default: return mrCancel;  // IDCANCEL and the close box
  }
}

std::string& TitleSlot() {
  static std::string title;
  return title;
}
}  // namespace

TModalResult MessageDlg(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext) {
  MessageBoxRequest r;
  r.Owner = GetActiveWindow();
  r.Text = msg;
  r.HelpContext = helpContext;
  r.Style = ButtonStyle(buttons);
  switch (type) {
    case mtWarning: r.Caption = UiText::MsgDlgWarning; r.Style |= MB_ICONWARNING; break;
    case mtError: r.Caption = UiText::MsgDlgError; r.Style |= MB_ICONERROR; break;
    case mtInformation: r.Caption = UiText::MsgDlgInformation; r.Style |= MB_ICONINFORMATION; break;
    case mtConfirmation: r.Caption = UiText::MsgDlgConfirm; r.Style |= MB_ICONQUESTION; break;
    default: r.Caption = GetApplicationTitle(); break;
  }
  return ResultOf(ShowMessageBox(r));
}

std::string GetApplicationTitle() {
  if (!TitleSlot().empty()) return TitleSlot();
  char path[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, path, MAX_PATH);
  return ChangeFileExt(ExtractFileName(std::string(path, n)), "");
}

void SetApplicationTitle(const std::string& title) { TitleSlot() = title; }

void ShowException(const std::string& message) {
  std::string text = message;
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  MessageBoxRequest r;
  r.Owner = GetActiveWindow();
  r.Text = text;
  r.Caption = GetApplicationTitle();
  r.Style = MB_OK | MB_ICONERROR;
  ShowMessageBox(r);
}

void ShowException(const std::exception& e) { ShowException(std::string(e.what())); }

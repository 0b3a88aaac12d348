#include "msg_com.h"
#include "dialogs.h"

void ErrorMessage(const std::string& msg, int helpContext) { MessageDlg(msg, mtError, mbOK, helpContext); }

bool Confirm(const std::string& msg) { return MessageDlg(msg, mtConfirmation, mbYes | mbNo, 0) == mrYes; }

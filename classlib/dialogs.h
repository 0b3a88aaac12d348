// Message dialogs and the application's error display, both through the message-box seam.
#pragma once
#include <exception>
#include <string>
#include "modalresult.h"

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Buttons of a message dialog, as bits.
using TMsgDlgButtons = unsigned int;
constexpr TMsgDlgButtons mbYes = 1u << 0, mbNo = 1u << 1, mbOK = 1u << 2, mbCancel = 1u << 3,
                         mbAbort = 1u << 4, mbRetry = 1u << 5, mbIgnore = 1u << 6;
constexpr TMsgDlgButtons mbYesNoCancel = mbYes | mbNo | mbCancel, mbOKCancel = mbOK | mbCancel,
                         mbAbortRetryIgnore = mbAbort | mbRetry | mbIgnore;

// A modal dialog titled by its kind ("Warning", "Error", "Information", "Confirm"; the
// application title for mtCustom) with the kind's sign and the buttons. Returns the modal
// result of the button pressed (mrYes, mrNo, mrOk, ...); the close box gives mrCancel.
TModalResult MessageDlg(const std::string& msg, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext);

// The application title shown by the error display; until set, the program file's name
// without its extension.
std::string GetApplicationTitle();
void SetApplicationTitle(const std::string& title);

// The application's default error display: captioned with the application title, error sign,
// one OK button, the message with "." added unless it ends in "." or a character sorting
// before it.
void ShowException(const std::string& message);
void ShowException(const std::exception& e);

// A raw system error box (not the class library's message dialog).
#pragma once
#include <string>

// Owned by the desktop window, caption "Error", error icon, OK; returns when closed.
void ShowErrorBox(const std::string& text);

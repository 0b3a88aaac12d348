// The two standard message dialogs.
#pragma once
#include <string>

// Error dialog ("Error", error sign, OK).
void ErrorMessage(const std::string& msg, int helpContext = 0);
// Yes/No question ("Confirm", question sign); true only for Yes.
bool Confirm(const std::string& msg);

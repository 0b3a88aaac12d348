// Date text checks.
#pragma once
#include <string>

// True when text is a date in the user's short date format; never raises.
bool IsValidDateText(const std::string& text);

#pragma once
#include <string>
std::string GetWindowsDir();

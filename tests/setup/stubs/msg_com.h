#pragma once
#include <string>
void ErrorMessage(const std::string& msg);

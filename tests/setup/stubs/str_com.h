#pragma once
#include <string>
std::string ReplaceFirst(const std::string& s, const std::string& old, const std::string& replacement);

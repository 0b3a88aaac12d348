// Text helpers.
#pragma once
#include <string>

// s with its first occurrence of find (case-sensitive, from the left) replaced by replace;
// s unchanged when find is empty or absent.
std::string ReplaceFirst(const std::string& s, const std::string& find, const std::string& replace);

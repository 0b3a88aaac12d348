// The running program's directory.
#pragma once
#include <string>

// The directory of the program's file, ending in "\".
std::string GetApplicationDir();

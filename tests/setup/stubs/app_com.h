#pragma once
#include <string>
std::string GetApplicationDir();

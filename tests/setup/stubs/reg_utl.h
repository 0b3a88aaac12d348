#pragma once
#include <string>
#include <sysutils.h>
class ERegistryError : public Exception { public: using Exception::Exception; };
void WriteRegistryString(const std::string& root, const std::string& path, const std::string& value);
std::string StripTrailingBackslash(const std::string& s);

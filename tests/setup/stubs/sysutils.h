// Temporary: stands in for the foundation's routines until they are merged.
#pragma once
#include_next <sysutils.h>
#include <string>
class EConvertError : public Exception { public: using Exception::Exception; };
class EInOutError : public Exception { public: using Exception::Exception; };
class EListError : public Exception { public: using Exception::Exception; };
std::string Trim(const std::string& s);
int StrToInt(const std::string& s);
long double StrToFloat(const std::string& s);
std::string ExtractFileName(const std::string& s);
std::string ChangeFileExt(const std::string& s, const std::string& ext);

// Registry string values addressed by a root-key name and one path whose last segment is the
// value's name ("." names the key's default value).
#pragma once
#include <windows.h>
#include <string>
#include "sysutils.h"

class ERegistryError : public Exception {
public:
  using Exception::Exception;
};

// The root key answered by RootKeyFromName for a name it does not know.
inline HKEY NoRootKey() { return reinterpret_cast<HKEY>(static_cast<LONG_PTR>(-1)); }

// "HKEY_LOCAL_MACHINE", "HKEY_CURRENT_USER" or "HKEY_USERS" in any case; NoRootKey() otherwise.
HKEY RootKeyFromName(const std::string& name);

// S without one trailing "\".
std::string StripTrailingBackslash(const std::string& s);

// Reads a string value into value. A missing key or value raises ERegistryError
// "Cannot read registry: " + rootName and leaves "ERROR" in value; a stored text "ERROR" is
// read like any other. A value of a non-string type raises the registry layer's error.
void ReadRegistryString(const std::string& rootName, const std::string& path, std::string& value);

// Writes a string value, creating the key and its missing parents.
void WriteRegistryString(const std::string& rootName, const std::string& path, const std::string& value);

// Test helpers for registry values of the current user.
#pragma once
#include <windows.h>
#include <string>

// A registry string under HKEY_CURRENT_USER ("" names the key's default value); "<missing>"
// when absent.
std::string UserValue(const std::string& key, const std::string& name);
void SetUserValue(const std::string& key, const std::string& name, const std::string& value);
void DeleteUserValue(const std::string& key, const std::string& name);
bool UserKeyExists(const std::string& key);
void DeleteUserKey(const std::string& key);  // with its subkeys

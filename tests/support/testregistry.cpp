/*
 * Wraps the registry calls for HKEY_CURRENT_USER, opening and closing the key within each call so
 * that no handle outlives it. An empty value name is passed on as null, which means the key's
 * default value.
 */
#include "testregistry.h"
#include <gtest/gtest.h>
#include <shlwapi.h>

std::string UserValue(const std::string& key, const std::string& name) {
  HKEY h;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return "<missing>";
  char buf[4096];
  DWORD size = sizeof(buf), type = 0;
  // A value longer than buf makes the query fail, so it too reads as "<missing>".
  LONG r = RegQueryValueExA(h, name.empty() ? nullptr : name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buf), &size);
  RegCloseKey(h);
  if (r != ERROR_SUCCESS) return "<missing>";
  // Drops one stored terminator, if there is one: "0" saved as two bytes comes back as one
  // character.
  return std::string(buf, size && buf[size - 1] == '\0' ? size - 1 : size);
}

void SetUserValue(const std::string& key, const std::string& name, const std::string& value) {
  HKEY h;
  // A failure here is recorded in the running test and leaves only this function; the caller
  // carries on.
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &h, nullptr), ERROR_SUCCESS);
  RegSetValueExA(h, name.empty() ? nullptr : name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                 static_cast<DWORD>(value.size() + 1));
  RegCloseKey(h);
}

void DeleteUserValue(const std::string& key, const std::string& name) {
  HKEY h;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_ALL_ACCESS, &h) == ERROR_SUCCESS) {
    RegDeleteValueA(h, name.empty() ? nullptr : name.c_str());
    RegCloseKey(h);
  }
}

bool UserKeyExists(const std::string& key) {
  HKEY h;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return false;
  RegCloseKey(h);
  return true;
}

void DeleteUserKey(const std::string& key) { SHDeleteKeyA(HKEY_CURRENT_USER, key.c_str()); }

// TRegistry: one open key of the Win32 registry at a time, under a chosen root.
//
// A key path that begins with "\" is taken from the root key; any other from the open key
// (from the root key when none is open).
#pragma once
#include <windows.h>
#include <string>
#include "object.h"
#include "sysutils.h"

// Errors of the registry layer: "Failed to create key %s", "Failed to set data for '%s'",
// "Failed to get data for '%s'", "Invalid data type for '%s'".
class ERegistryException : public Exception {
public:
  using Exception::Exception;
};

enum TRegDataType { rdUnknown, rdString, rdExpandString, rdInteger, rdBinary };

class TRegistry : public TObject {
public:
  TRegistry();                            // root HKEY_CURRENT_USER, full access
  explicit TRegistry(REGSAM access);
  ~TRegistry() override;                  // closes the open key

  HKEY RootKey() const { return root_; }
  void SetRootKey(HKEY root);             // closes the open key
  HKEY CurrentKey() const { return current_; }
  const std::string& CurrentPath() const { return currentPath_; }
  REGSAM Access = KEY_ALL_ACCESS;

  // Opens the key (creating it and its missing parents when canCreate); false on failure.
  bool OpenKey(const std::string& key, bool canCreate);
  bool OpenKeyReadOnly(const std::string& key);
  void CloseKey();
  // Creates the key and its missing parents without opening it; raises "Failed to create key %s".
  bool CreateKey(const std::string& key);
  bool DeleteKey(const std::string& key);  // the key and everything under it
  bool KeyExists(const std::string& key);

  bool ValueExists(const std::string& name) const;
  bool DeleteValue(const std::string& name);
  TRegDataType GetDataType(const std::string& name) const;  // rdUnknown when missing
  int GetDataSize(const std::string& name) const;           // -1 when missing

  // A missing value reads as ""; a value of a non-string type raises "Invalid data type for '%s'".
  std::string ReadString(const std::string& name) const;
  // Writes a REG_SZ value; raises "Failed to set data for '%s'".
  void WriteString(const std::string& name, const std::string& value);
  void WriteExpandString(const std::string& name, const std::string& value);

private:
  HKEY BaseKey(bool relative) const { return current_ && relative ? current_ : root_; }
  void PutData(const std::string& name, const void* data, DWORD size, DWORD type);
  HKEY root_ = HKEY_CURRENT_USER;
  HKEY current_ = nullptr;
  std::string currentPath_;
};

// TRegistryManager: one registry key opened once (created when missing), one named value of it
// written as often as asked.
#pragma once
#include <windows.h>
#include <string>
#include "object.h"
#include "registry.h"

class TRegistryManager : public TObject {
public:
  // Opens keyPath under rootKey, creating it; reports nothing when that fails (WriteValue
  // then raises "Failed to set data for '%s'").
  TRegistryManager(HKEY rootKey, const std::string& keyPath, const std::string& valueName);
  ~TRegistryManager() override;

  // Writes s as the string value ValueName ("" = the key's default value).
  void WriteValue(const std::string& s);

  TRegistry* Registry;
  std::string ValueName;
};

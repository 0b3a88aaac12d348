#include "registrymanager.h"

TRegistryManager::TRegistryManager(HKEY rootKey, const std::string& keyPath, const std::string& valueName)
    : Registry(nullptr), ValueName(valueName) {
  Registry = new TRegistry;
  Registry->SetRootKey(rootKey);
  Registry->OpenKey(keyPath, true);
}

TRegistryManager::~TRegistryManager() { delete Registry; }

void TRegistryManager::WriteValue(const std::string& s) { Registry->WriteString(ValueName, s); }

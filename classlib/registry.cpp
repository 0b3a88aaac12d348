#include "registry.h"
#include <vector>
#include "rtlconsts.h"

namespace {
bool IsRelative(const std::string& key) { return key.empty() || key[0] != '\\'; }
std::string WithoutLead(const std::string& key) { return IsRelative(key) ? key : key.substr(1); }

TRegDataType DataTypeOf(DWORD type) {
  switch (type) {
    case REG_SZ: return rdString;
    case REG_EXPAND_SZ: return rdExpandString;
    case REG_DWORD: return rdInteger;
    case REG_BINARY: return rdBinary;
    default: return rdUnknown;
  }
}

// RegDeleteKey removes only leaf keys: remove the children first.
LONG DeleteTree(HKEY parent, const std::string& name) {
  HKEY key;
  LONG r = RegOpenKeyExA(parent, name.c_str(), 0, KEY_ALL_ACCESS, &key);
  if (r != ERROR_SUCCESS) return r;
  for (;;) {
    char child[256];
    DWORD len = sizeof child;
    if (RegEnumKeyExA(key, 0, child, &len, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    if (DeleteTree(key, child) != ERROR_SUCCESS) break;
  }
  RegCloseKey(key);
  return RegDeleteKeyA(parent, name.c_str());
}
}  // namespace

TRegistry::TRegistry() = default;

TRegistry::TRegistry(REGSAM access) : Access(access) {}

TRegistry::~TRegistry() { CloseKey(); }

void TRegistry::SetRootKey(HKEY root) {
  CloseKey();
  root_ = root;
}

bool TRegistry::OpenKey(const std::string& key, bool canCreate) {
  bool relative = IsRelative(key);
  std::string s = WithoutLead(key);
  HKEY opened = nullptr;
  LONG r;
  if (!canCreate || s.empty())
    r = RegOpenKeyExA(BaseKey(relative), s.c_str(), 0, Access, &opened);
  else
    r = RegCreateKeyExA(BaseKey(relative), s.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, Access,
                        nullptr, &opened, nullptr);
  if (r != ERROR_SUCCESS) return false;
  if (current_ && relative) s = currentPath_ + "\\" + s;
  CloseKey();
  current_ = opened;
  currentPath_ = s;
  return true;
}

bool TRegistry::OpenKeyReadOnly(const std::string& key) {
  REGSAM saved = Access;
  Access = KEY_READ;
  bool ok = OpenKey(key, false);
  Access = saved;
  return ok;
}

void TRegistry::CloseKey() {
  if (current_) RegCloseKey(current_);
  current_ = nullptr;
  currentPath_.clear();
}

bool TRegistry::CreateKey(const std::string& key) {
  bool relative = IsRelative(key);
  std::string s = WithoutLead(key);
  HKEY created;
  if (RegCreateKeyExA(BaseKey(relative), s.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                      nullptr, &created, nullptr) != ERROR_SUCCESS)
    throw ERegistryException(Format(RtlText::RegCreateFailed, key.c_str()));
  RegCloseKey(created);
  return true;
}

bool TRegistry::DeleteKey(const std::string& key) {
  bool relative = IsRelative(key);
  std::string s = WithoutLead(key);
  if (s.empty()) return false;
  return DeleteTree(BaseKey(relative), s) == ERROR_SUCCESS;
}

bool TRegistry::KeyExists(const std::string& key) {
  bool relative = IsRelative(key);
  std::string s = WithoutLead(key);
  HKEY k;
  if (RegOpenKeyExA(BaseKey(relative), s.c_str(), 0, KEY_READ, &k) != ERROR_SUCCESS) return false;
  RegCloseKey(k);
  return true;
}

bool TRegistry::ValueExists(const std::string& name) const { return GetDataSize(name) >= 0; }

bool TRegistry::DeleteValue(const std::string& name) {
  return current_ && RegDeleteValueA(current_, name.c_str()) == ERROR_SUCCESS;
}

TRegDataType TRegistry::GetDataType(const std::string& name) const {
  DWORD type;
  if (!current_ || RegQueryValueExA(current_, name.c_str(), nullptr, &type, nullptr, nullptr) != ERROR_SUCCESS)
    return rdUnknown;
  return DataTypeOf(type);
}

int TRegistry::GetDataSize(const std::string& name) const {
  DWORD size = 0;
  if (!current_ || RegQueryValueExA(current_, name.c_str(), nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS)
    return -1;
  return static_cast<int>(size);
}

std::string TRegistry::ReadString(const std::string& name) const {
  DWORD valueType = REG_NONE;
  if (current_ && RegQueryValueExA(current_, name.c_str(), nullptr, &valueType, nullptr, nullptr) == ERROR_SUCCESS &&
      valueType != REG_SZ && valueType != REG_EXPAND_SZ)
    throw ERegistryException(Format(RtlText::InvalidRegType, name.c_str()));
  int size = GetDataSize(name);
  if (size <= 0) return std::string();
  std::vector<char> buf(static_cast<size_t>(size) + 1, '\0');
  DWORD type, got = static_cast<DWORD>(size);
  if (RegQueryValueExA(current_, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(buf.data()), &got) !=
      ERROR_SUCCESS)
    throw ERegistryException(Format(RtlText::RegGetDataFailed, name.c_str()));
  if (type != REG_SZ && type != REG_EXPAND_SZ) throw ERegistryException(Format(RtlText::InvalidRegType, name.c_str()));
  // The stored text ends at its first NUL (the terminator, or earlier).
  return std::string(buf.data());
}

void TRegistry::PutData(const std::string& name, const void* data, DWORD size, DWORD type) {
  if (!current_ ||
      RegSetValueExA(current_, name.c_str(), 0, type, static_cast<const BYTE*>(data), size) != ERROR_SUCCESS)
    throw ERegistryException(Format(RtlText::RegSetDataFailed, name.c_str()));
}

void TRegistry::WriteString(const std::string& name, const std::string& value) {
  PutData(name, value.c_str(), static_cast<DWORD>(value.size() + 1), REG_SZ);
}

void TRegistry::WriteExpandString(const std::string& name, const std::string& value) {
  PutData(name, value.c_str(), static_cast<DWORD>(value.size() + 1), REG_EXPAND_SZ);
}

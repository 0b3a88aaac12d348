#include "reg_utl.h"
#include "commonmsgs.h"
#include "registry.h"
#include "rtlconsts.h"

HKEY RootKeyFromName(const std::string& name) {
  std::string n = UpperCase(name);
  if (n == "HKEY_LOCAL_MACHINE") return HKEY_LOCAL_MACHINE;
  if (n == "HKEY_CURRENT_USER") return HKEY_CURRENT_USER;
  if (n == "HKEY_USERS") return HKEY_USERS;
  return NoRootKey();
}

std::string StripTrailingBackslash(const std::string& s) {
  if (!s.empty() && s.back() == '\\') return s.substr(0, s.size() - 1);
  return s;
}

namespace {
struct RegistryAddress {
  HKEY root;
  std::string key;
  std::string value;
};

RegistryAddress Address(const std::string& rootName, const std::string& path) {
  std::string p = StripTrailingBackslash(path);
  RegistryAddress a;
  a.root = RootKeyFromName(rootName);
  if (a.root == NoRootKey()) throw ERegistryError(Format(CommonText::UnknownHKey, rootName.c_str()));
  a.key = StripTrailingBackslash(ExtractFilePath(p));
  a.value = ExtractFileName(p);
  if (a.value == ".") a.value.clear();
  return a;
}

// The key path always counts from the root, with or without its leading "\".
std::string FromRoot(const std::string& key) { return !key.empty() && key[0] == '\\' ? key : "\\" + key; }
}  // namespace

void ReadRegistryString(const std::string& rootName, const std::string& path, std::string& value) {
  RegistryAddress a = Address(rootName, path);
  TRegistry reg;
  reg.SetRootKey(a.root);
  bool found = false;
  value = "ERROR";
  if (reg.OpenKey(FromRoot(a.key), false) || reg.OpenKeyReadOnly(FromRoot(a.key))) {
    if (reg.ValueExists(a.value)) {
      value = reg.ReadString(a.value);
      found = true;
    }
  }
  if (!found) throw ERegistryError(Format(CommonText::CannotReadRegistry, rootName.c_str()));
}

void WriteRegistryString(const std::string& rootName, const std::string& path, const std::string& value) {
  RegistryAddress a = Address(rootName, path);
  TRegistry reg;
  reg.SetRootKey(a.root);
  reg.CreateKey(FromRoot(a.key));
  if (!reg.OpenKey(FromRoot(a.key), false)) throw ERegistryException(Format(RtlText::RegCreateFailed, a.key.c_str()));
  reg.WriteString(a.value, value);
}

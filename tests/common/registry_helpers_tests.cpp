#include <gtest/gtest.h>
#include "reg_utl.h"
#include "registry.h"
#include "registrymanager.h"

namespace {
const char kPrefix[] = "\\Software\\PavoraTests\\common";
const std::string kHKCU = "HKEY_CURRENT_USER";

class RegistryHelpers : public ::testing::Test {
protected:
  void SetUp() override { TRegistry().DeleteKey(kPrefix); }
  void TearDown() override { TRegistry().DeleteKey(kPrefix); }
  static std::string Path(const std::string& sub) { return std::string(kPrefix) + "\\" + sub; }
  // The raw text of a value, "<missing>" when absent.
  static std::string Raw(const std::string& key, const std::string& value) {
    TRegistry reg;
    if (!reg.OpenKeyReadOnly(key) || !reg.ValueExists(value)) return "<missing>";
    return reg.ReadString(value);
  }
};
}  // namespace

TEST(RootKeyNames, KnownNamesInAnyCase) {
  struct Case {
    const char* name;
    HKEY root;
  };
  const Case cases[] = {
      {"HKEY_CURRENT_USER", HKEY_CURRENT_USER}, {"hkey_current_user", HKEY_CURRENT_USER},
      {"Hkey_Current_User", HKEY_CURRENT_USER}, {"HKEY_LOCAL_MACHINE", HKEY_LOCAL_MACHINE},
      {"HKEY_USERS", HKEY_USERS},               {"HKEY_CLASSES_ROOT", NoRootKey()},
      {"HKCU", NoRootKey()},                    {" HKEY_USERS", NoRootKey()},
      {"HKEY_USERS ", NoRootKey()},             {"", NoRootKey()},
  };
  for (const auto& c : cases) EXPECT_EQ(RootKeyFromName(c.name), c.root) << c.name;
}

TEST(RootKeyNames, StripTrailingBackslash) {
  const std::pair<std::string, std::string> cases[] = {
      {"\\", ""}, {"", ""}, {"a\\\\", "a\\"}, {"C:\\dir", "C:\\dir"}, {"C:\\dir\\", "C:\\dir"}};
  for (const auto& [in, out] : cases) EXPECT_EQ(StripTrailingBackslash(in), out) << in;
}

TEST_F(RegistryHelpers, AddressingKeyAndValue) {
  struct Case {
    std::string path;   // as the caller writes it
    std::string key;    // where the value lands
    std::string value;  // under which name
  };
  const Case cases[] = {
      {Path("a\\b\\c\\Val"), Path("a\\b\\c"), "Val"},  // several missing levels
      {Path("a\\Val\\"), Path("a"), "Val"},            // a trailing "\" is ignored
      {Path("a\\."), Path("a"), ""},                   // the key's default value
      {std::string(kPrefix + 1) + "\\n\\Val", Path("n"), "Val"},  // no leading "\"
  };
  int i = 0;
  for (const auto& c : cases) {
    std::string text = "text " + std::to_string(i++);
    WriteRegistryString(kHKCU, c.path, text);
    EXPECT_EQ(Raw(c.key, c.value), text) << c.path;
    std::string read;
    ReadRegistryString("hkey_current_user", c.path, read);
    EXPECT_EQ(read, text) << c.path;
  }
}

TEST_F(RegistryHelpers, BareNameAddressesTheRoot) {
  WriteRegistryString(kHKCU, "PavoraTestsBareValue", "at root");
  EXPECT_EQ(Raw("\\", "PavoraTestsBareValue"), "at root");
  std::string read;
  ReadRegistryString(kHKCU, "PavoraTestsBareValue", read);
  EXPECT_EQ(read, "at root");
  RegDeleteValueA(HKEY_CURRENT_USER, "PavoraTestsBareValue");
}

TEST_F(RegistryHelpers, ReadFailuresAndValues) {
  WriteRegistryString(kHKCU, Path("k\\Empty"), "");
  WriteRegistryString(kHKCU, Path("k\\Word"), "ERROR");
  std::string v = "before";
  ReadRegistryString(kHKCU, Path("k\\Empty"), v);
  EXPECT_EQ(v, "");
  ReadRegistryString(kHKCU, Path("k\\Word"), v);  // a stored "ERROR" is a value like any other
  EXPECT_EQ(v, "ERROR");
  for (const std::string& missing : {Path("k\\Missing"), Path("nokey\\Val")}) {
    v = "before";
    try {
      ReadRegistryString("Hkey_Current_User", missing, v);
      FAIL() << missing;
    } catch (const ERegistryError& e) {
      EXPECT_EQ(e.Message, "Cannot read registry: Hkey_Current_User");
    }
    EXPECT_EQ(v, "ERROR");
  }
}

TEST_F(RegistryHelpers, UnknownRootTouchesNothing) {
  std::string v = "before";
  try {
    ReadRegistryString("HKCU", Path("k\\Val"), v);
    FAIL();
  } catch (const ERegistryError& e) {
    EXPECT_EQ(e.Message, "Unknown HKEY: HKCU");
  }
  EXPECT_EQ(v, "before");
  EXPECT_THROW(WriteRegistryString("HKEY_CLASSES_ROOT", Path("k\\Val"), "x"), ERegistryError);
  EXPECT_FALSE(TRegistry().KeyExists(Path("k")));
}

TEST_F(RegistryHelpers, NonStringValuePassesTheLayersError) {
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey(Path("k"), true));
  DWORD n = 1;
  RegSetValueExA(reg.CurrentKey(), "TileWallPaper", 0, REG_DWORD, reinterpret_cast<BYTE*>(&n), sizeof n);
  std::string v;
  try {
    ReadRegistryString(kHKCU, Path("k\\TileWallPaper"), v);
    FAIL();
  } catch (const ERegistryException& e) {
    EXPECT_EQ(e.Message, "Invalid data type for 'TileWallPaper'");
  }
}

TEST_F(RegistryHelpers, ManagerWritesItsOneValue) {
  {
    TRegistryManager named(HKEY_CURRENT_USER, Path("Cursors"), "Arrow");
    named.WriteValue("C:\\a.cur");
    named.WriteValue("C:\\b.cur");
    TRegistryManager unnamed(HKEY_CURRENT_USER, Path("Schemes\\Start\\.Current"), "");
    unnamed.WriteValue("C:\\start.wav");
  }
  EXPECT_EQ(Raw(Path("Cursors"), "Arrow"), "C:\\b.cur");
  EXPECT_EQ(Raw(Path("Schemes\\Start\\.Current"), ""), "C:\\start.wav");
}

TEST_F(RegistryHelpers, ManagerWithoutItsKeyRaisesOnWrite) {
  TRegistryManager m(reinterpret_cast<HKEY>(static_cast<LONG_PTR>(0x1234)), "\\Cursors", "Wait");
  try {
    m.WriteValue("x");
    FAIL();
  } catch (const ERegistryException& e) {
    EXPECT_EQ(e.Message, "Failed to set data for 'Wait'");
  }
}

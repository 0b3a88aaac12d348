/*
 * Checks TRegistry against the real registry, under one test key of the current user. The fixture
 * clears that key around each test, so a test may assume that nothing exists until it has created
 * it. The tests go from opening, writing and reading back, through keys opened relative to the
 * current one, to value types and the wording of errors. Values of types other than plain text are
 * written with the Windows call on the object's own key handle, then read through the class.
 */
#include <gtest/gtest.h>
#include "registry.h"

namespace {
// The leading backslash makes the path start at the root key instead of the open key.
// CurrentPath() reports it without that backslash, hence kPrefix + 1 in the comparisons.
const char kPrefix[] = "\\Software\\PavoraTests\\runtime";

class Registry : public ::testing::Test {
protected:
  // Clearing beforehand as well removes what an interrupted run left; otherwise the first OpenKey
  // without creation could succeed.
  void SetUp() override { TRegistry().DeleteKey(kPrefix); }
  void TearDown() override { TRegistry().DeleteKey(kPrefix); }
  static std::string Key(const std::string& sub) { return std::string(kPrefix) + "\\" + sub; }
};
}  // namespace

TEST_F(Registry, CreateOpenReadWrite) {
  TRegistry reg;
  EXPECT_EQ(reg.RootKey(), HKEY_CURRENT_USER);
  EXPECT_FALSE(reg.OpenKey(Key("a\\b"), false));
  ASSERT_TRUE(reg.OpenKey(Key("a\\b"), true));  // both levels created
  EXPECT_EQ(reg.CurrentPath(), std::string(kPrefix + 1) + "\\a\\b");
  EXPECT_FALSE(reg.ValueExists("Name"));
  EXPECT_EQ(reg.ReadString("Name"), "");
  reg.WriteString("Name", "C:\\x y\\z.bmp");
  reg.WriteString("", "default");
  EXPECT_TRUE(reg.ValueExists("name"));  // value names match without regard to case
  EXPECT_EQ(reg.GetDataType("Name"), rdString);
  reg.CloseKey();
  EXPECT_TRUE(reg.KeyExists(Key("a")));
  ASSERT_TRUE(reg.OpenKeyReadOnly(Key("a\\b")));
  EXPECT_EQ(reg.ReadString("NAME"), "C:\\x y\\z.bmp");
  EXPECT_EQ(reg.ReadString(""), "default");
  EXPECT_THROW(reg.WriteString("Name", "x"), ERegistryException);  // read-only
}

TEST_F(Registry, RelativeKeysFollowTheOpenKey) {
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey(Key("a"), true));
  // With no leading backslash, "child" is looked up below the open key, which gives a\child.
  ASSERT_TRUE(reg.OpenKey("child", true));
  EXPECT_EQ(reg.CurrentPath(), std::string(kPrefix + 1) + "\\a\\child");
  reg.CloseKey();
  EXPECT_TRUE(reg.KeyExists(Key("a\\child")));
  ASSERT_TRUE(reg.DeleteKey(Key("a")));  // with its children
  EXPECT_FALSE(reg.KeyExists(Key("a")));
}

TEST_F(Registry, DataTypesAndTheirErrors) {
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKey(Key("t"), true));
  DWORD n = 7;
  RegSetValueExA(reg.CurrentKey(), "Number", 0, REG_DWORD, reinterpret_cast<BYTE*>(&n), sizeof n);
  RegSetValueExA(reg.CurrentKey(), "Expand", 0, REG_EXPAND_SZ, reinterpret_cast<const BYTE*>("%WINDIR%\\a"), 12);
  RegSetValueExA(reg.CurrentKey(), "Bytes", 0, REG_BINARY, reinterpret_cast<const BYTE*>("ab"), 2);
  RegSetValueExA(reg.CurrentKey(), "NoBytes", 0, REG_BINARY, nullptr, 0);  // empty, still not a text
  EXPECT_EQ(reg.GetDataType("Number"), rdInteger);
  EXPECT_EQ(reg.GetDataType("Expand"), rdExpandString);
  EXPECT_EQ(reg.GetDataType("Bytes"), rdBinary);
  EXPECT_EQ(reg.GetDataType("Missing"), rdUnknown);
  EXPECT_EQ(reg.ReadString("Expand"), "%WINDIR%\\a");  // not expanded
  // A read that wrongly succeeds reaches FAIL, which leaves the whole test, so the later names are
  // not tried.
  for (const char* name : {"Number", "Bytes", "NoBytes"}) {
    try {
      reg.ReadString(name);
      FAIL() << name;
    } catch (const ERegistryException& e) {
      EXPECT_EQ(e.Message, std::string("Invalid data type for '") + name + "'");
    }
  }
  EXPECT_TRUE(reg.DeleteValue("Number"));
  EXPECT_FALSE(reg.ValueExists("Number"));
}

TEST_F(Registry, FailuresNameTheirKeyOrValue) {
  TRegistry reg;
  try {
    reg.WriteString("Arrow", "x");  // no key open
    FAIL();
  } catch (const ERegistryException& e) {
    EXPECT_EQ(e.Message, "Failed to set data for 'Arrow'");
  }
  // A made-up handle that no open call returned, so creating a key below it fails.
  reg.SetRootKey(reinterpret_cast<HKEY>(static_cast<LONG_PTR>(0x1234)));
  try {
    reg.CreateKey("\\Some\\Key");
    FAIL();
  } catch (const ERegistryException& e) {
    EXPECT_EQ(e.Message, "Failed to create key \\Some\\Key");
  }
  // The same failure comes back as false from OpenKey, where CreateKey raises.
  EXPECT_FALSE(reg.OpenKey("\\Some\\Key", true));
}

/*
 * Follows a list's settings between the registry and the list object: loading at construction,
 * saving, the date of the next change and the choice of the next entry. Most tests put raw values
 * under one key, build a list through TListConfig::Create, act on it and read the key back as
 * text. That key and the scratch list file are shared, so the fixture deletes both before and
 * after each test. The clock and the date format belong to the whole process; they are pinned
 * during a test, so that the expected dates can be fixed texts.
 */
#include <gtest/gtest.h>
#include <set>
#include "dialogs.h"
#include "listconfig.h"
#include "lists_fixture.h"

namespace {
// Concrete lists: the classes under test leave Change to their descendants.
class TestList : public TListConfig {
public:
  using TListConfig::TListConfig;
  void Change() override {}
};
class TestWallpaperList : public TWallPaperConfig {
public:
  using TWallPaperConfig::TWallPaperConfig;
  void Change() override {}
};

// The name without its extension has 14 characters, under the 16 that KeyName keeps, so file and
// key agree in full.
const char kListName[] = "PavoraTestList.dat";  // settings key "PavoraTestList"
const std::string kKey = std::string(SettingsKeyRoot) + "PavoraTestList";

class ListSettings : public ::testing::Test {
protected:
  void SetUp() override {
    TRegistry().DeleteKey(kKey);
    file = ListDir() + kListName;
    DeleteFileA(file.c_str());
    // Set together so that dates come out as day/month/year under every locale: 3 January 2027 is
    // "03/01/2027".
    ShortDateFormat = "dd/MM/yyyy";
    DateSeparator = '/';
    // With this fixed day a frequency of 3 gives 06/01/2027.
    TListConfig::Today = [] { return EncodeDate(2027, 1, 3); };
  }
  void TearDown() override {
    TRegistry().DeleteKey(kKey);
    DeleteFileA(file.c_str());
    // The hook is static and outlives the fixture, so the real clock has to go back for the tests
    // that follow.
    TListConfig::Today = [] { return Date(); };
    ReadLocaleDateFormat();
  }
  static void Put(const std::string& name, const std::string& text) {
    TRegistry reg;
    reg.OpenKey(kKey, true);
    reg.WriteString(name, text);
  }
  // Writes a REG_DWORD through the open key. RegSetValueExA replaces the type along with the data,
  // so a text already stored under the name becomes a number.
  static void PutNumber(const std::string& name, DWORD n) {
    TRegistry reg;
    reg.OpenKey(kKey, true);
    RegSetValueExA(reg.CurrentKey(), name.c_str(), 0, REG_DWORD, reinterpret_cast<BYTE*>(&n), sizeof n);
  }
  // Gives "<missing>" for an absent key or value, so that a test can tell it from a stored empty
  // text.
  static std::string Get(const std::string& name) {
    TRegistry reg;
    if (!reg.OpenKeyReadOnly(kKey) || !reg.ValueExists(name)) return "<missing>";
    return reg.ReadString(name);
  }
  // Takes ownership of the list that Create returns. With no entries the file is not touched: one
  // left by an earlier call stays and would be loaded.
  std::unique_ptr<TestList> NewList(const std::vector<std::string>& entries = {}) {
    std::string bytes;
    for (const auto& e : entries) bytes += e + "\r\n";
    if (!entries.empty()) WriteFileBytes(file, bytes);
    return std::unique_ptr<TestList>(TListConfig::Create<TestList>(file, ltWallpaper));
  }
  std::string file;
};
}  // namespace

TEST(ListKeyNames, FromTheListFileName) {
  // The last four characters go, whatever they are, and at most 16 of the rest are kept.
  // "CursorAppStarting" has 17 and loses its "g"; "abcd" and "ab" leave nothing. A drive colon
  // ends the path just as a backslash does.
  const std::pair<const char*, const char*> cases[] = {
      {"C:\\Pavora\\CursorAppStarting.dat", "CursorAppStartin"},
      {"C:\\Pavora\\WallPaper.dat", "WallPaper"},
      {"C:\\Pavora\\ScreenSaver.dat", "ScreenSaver"},
      {"C:\\Pavora\\CursorArrow.dat", "CursorArrow"},
      {"C:\\Pavora\\Twenty_characters.dat", "Twenty_character"},
      {"D:Logo.dat", "Logo"},
      {"C:\\x\\abcd", ""},
      {"C:\\x\\ab", ""},
  };
  for (const auto& [file, key] : cases) EXPECT_EQ(TListConfig::KeyName(file), key) << file;
}

TEST_F(ListSettings, FreshKeyLoadsDefaultsAndFirstSaveSchedules) {
  auto list = NewList();
  EXPECT_TRUE(list->GetActive());
  EXPECT_TRUE(list->GetGlobalOption());
  EXPECT_EQ(list->GetRotation(), roRandom);
  EXPECT_EQ(list->GetFrequency(), 0);
  EXPECT_TRUE(TRegistry().KeyExists(kKey));  // created at construction
  list->SaveSettings();
  EXPECT_EQ(Get("Active"), "True");
  EXPECT_EQ(Get("GlobalOption"), "True");
  EXPECT_EQ(Get("Rotation"), "0");
  EXPECT_EQ(Get("Frequency"), "0");
  // The value exists by now with an empty text; an absent one would read "<missing>".
  EXPECT_EQ(Get("FileName"), "");
  EXPECT_EQ(Get("ChangeOnDate"), "03/01/2027");  // today: 0 differs from the remembered 1
}

TEST_F(ListSettings, StoredTextsAreInterpreted) {
  struct Case {
    const char* active;  // also stored as GlobalOption
    const char* frequency;
    const char* rotation;
    bool flag;
    int freq;
    int rot;
  };
  // Flags: an empty text gives the default True, and otherwise just the exact "True" counts. Each
  // text is cut to 10 characters before it is read: "00000000007" becomes ten zeros, so 0, and
  // "True      x" keeps its trailing blanks, so it is not "True". Numbers may have leading blanks;
  // letters and 9999999999, too large for an int, give 0. A rotation of 5 is kept although it
  // names no known order.
  const Case cases[] = {
      {"True", "7", "1", true, 7, 1},
      {"true", "  12", "5", false, 12, 5},
      {"TRUE", "-3", "x", false, -3, 0},
      {"", "letters", "", true, 0, 0},
      {"False", "", "  1", false, 0, 1},
      {"True      x", "00000000007", "1234567890123", false, 0, 1234567890},  // first 10 characters
      {"yes", "9999999999", "-0", false, 0, 0},
  };
  for (const auto& c : cases) {
    Put("Active", c.active);
    Put("GlobalOption", c.active);
    Put("Frequency", c.frequency);
    Put("Rotation", c.rotation);
    auto list = NewList();
    EXPECT_EQ(list->GetActive(), c.flag) << c.active;
    EXPECT_EQ(list->GetGlobalOption(), c.flag) << c.active;
    EXPECT_EQ(list->GetFrequency(), c.freq) << c.frequency;
    EXPECT_EQ(list->GetRotation(), c.rot) << c.rotation;
  }
}

TEST_F(ListSettings, ChangeOnDateOnlyWhenTheFrequencyChanged) {
  Put("Frequency", "7");
  auto list = NewList();
  list->SaveSettings();
  EXPECT_EQ(Get("ChangeOnDate"), "<missing>");  // unchanged frequency keeps the runner's schedule
  // 7 was remembered from the load, so 3 counts as a change: 3 January plus 3 days. The save then
  // remembers 3, which is why the next one leaves "kept" alone.
  list->SetFrequency(3);
  list->SaveSettings();
  EXPECT_EQ(Get("ChangeOnDate"), "06/01/2027");
  Put("ChangeOnDate", "kept");
  list->SaveSettings();
  EXPECT_EQ(Get("ChangeOnDate"), "kept");
  // 3 January plus 29 days runs over the month end to 1 February; the 365 below crosses the year
  // to the same day of 2028.
  list->SetFrequency(29);
  list->SaveSettings();
  EXPECT_EQ(Get("ChangeOnDate"), "01/02/2027");
  list->SetFrequency(365);
  list->SaveSettings();
  EXPECT_EQ(Get("ChangeOnDate"), "03/01/2028");
}

TEST_F(ListSettings, UnreadableFrequencyCountsAsChanged) {
  Put("Frequency", "letters");
  auto list = NewList();
  // The text loads as 0 while 1 is remembered, so even an untouched list differs and is scheduled
  // for today plus 0 days.
  list->SaveSettings();
  EXPECT_EQ(Get("Frequency"), "0");
  EXPECT_EQ(Get("ChangeOnDate"), "03/01/2027");

  Put("Frequency", "letters");
  // Clears the date written above, so that "<missing>" below proves the save wrote none. The + 1
  // skips the leading backslash, which the API does not take in a subkey.
  RegDeleteKeyValueA(HKEY_CURRENT_USER, kKey.c_str() + 1, "ChangeOnDate");
  auto again = NewList();
  again->SetFrequency(1);  // equal to the remembered 1
  again->SaveSettings();
  EXPECT_EQ(Get("ChangeOnDate"), "<missing>");
}

TEST_F(ListSettings, SaveWritesFieldsAndKeepsTheCurrentFile) {
  Put("FileName", "C:\\current.bmp");
  auto list = NewList();
  list->SetActive(false);
  list->SetGlobalOption(false);
  list->SetRotation(roSequential);
  list->SetFrequency(14);
  list->SaveSettings();
  EXPECT_EQ(Get("Active"), "False");
  EXPECT_EQ(Get("GlobalOption"), "False");
  EXPECT_EQ(Get("Rotation"), "1");
  EXPECT_EQ(Get("Frequency"), "14");
  // The save leaves the stored current file in place instead of blanking it.
  EXPECT_EQ(Get("FileName"), "C:\\current.bmp");
  auto reloaded = NewList();
  EXPECT_FALSE(reloaded->GetActive());
  EXPECT_EQ(reloaded->GetFrequency(), 14);
  EXPECT_EQ(reloaded->ReadCurrentFile(), "C:\\current.bmp");
}

TEST_F(ListSettings, WallpaperReadsItsOwnSettingDuringConstruction) {
  Put("LastWallpaper", "C:\\before.bmp");
  std::unique_ptr<TestWallpaperList> list(TListConfig::Create<TestWallpaperList>(file, ltWallpaper));
  // No LoadSettings call is needed here: the descendant's own value has been read by the time
  // Create returns.
  EXPECT_EQ(list->LastWallpaper, "C:\\before.bmp");
  list->LastWallpaper = "C:\\after.bmp";
  list->SaveSettings();
  EXPECT_EQ(Get("LastWallpaper"), "C:\\after.bmp");
  EXPECT_EQ(Get("Active"), "True");
}

TEST_F(ListSettings, NonStringSettingCostsOnlyItself) {
  // Stored beside the number: every other setting holds a valid text unlike its default.
  struct Case {
    std::vector<const char*> numbers;  // the values stored as numbers
    bool active, global;
    int frequency, rotation;
    const char* lastWallpaper;
    const char* shown;  // the one box
  };
  // The setting stored as a number falls back to its default (True, True, 0, 0 or an empty text),
  // while the others keep the False, False, 7, 1 and path stored below. ChangeOnDate has no field
  // to compare, yet its type is checked too. Two bad settings share one box, one line each.
  const Case cases[] = {
      {{"Active"}, true, false, 7, 1, "C:\\before.bmp", "Invalid data type for 'Active'"},
      {{"GlobalOption"}, false, true, 7, 1, "C:\\before.bmp", "Invalid data type for 'GlobalOption'"},
      {{"Frequency"}, false, false, 0, 1, "C:\\before.bmp", "Invalid data type for 'Frequency'"},
      {{"Rotation"}, false, false, 7, 0, "C:\\before.bmp", "Invalid data type for 'Rotation'"},
      {{"ChangeOnDate"}, false, false, 7, 1, "C:\\before.bmp", "Invalid data type for 'ChangeOnDate'"},
      {{"LastWallpaper"}, false, false, 7, 1, "", "Invalid data type for 'LastWallpaper'"},
      {{"Active", "Rotation"}, true, false, 7, 0, "C:\\before.bmp",
       "Invalid data type for 'Active'\r\nInvalid data type for 'Rotation'"},
  };
  SetApplicationTitle("Pavora");
  for (const auto& c : cases) {
    const std::string what = c.shown;
    TRegistry().DeleteKey(kKey);
    Put("Active", "False");
    Put("GlobalOption", "False");
    Put("Frequency", "7");
    Put("Rotation", "1");
    Put("ChangeOnDate", "10/01/2027");
    Put("LastWallpaper", "C:\\before.bmp");
    // Has to follow the Put calls, which would turn the numbers back into texts.
    for (const char* name : c.numbers) PutNumber(name, 1);
    // Must stand before Create: the load during construction reports its error in a box and still
    // yields a list.
    ScriptedMessageBoxes user;
    std::unique_ptr<TestWallpaperList> list(TListConfig::Create<TestWallpaperList>(file, ltWallpaper));
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(user.Requests.size(), 1u) << what;
    // No "." added: the closing quote sorts before it.
    EXPECT_EQ(user.Requests[0].Text, c.shown);
    EXPECT_EQ(user.Requests[0].Caption, "Pavora");
    EXPECT_EQ(user.Requests[0].Style & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
    EXPECT_EQ(list->GetActive(), c.active) << what;
    EXPECT_EQ(list->GetGlobalOption(), c.global) << what;
    EXPECT_EQ(list->GetFrequency(), c.frequency) << what;
    EXPECT_EQ(list->GetRotation(), c.rotation) << what;
    EXPECT_EQ(list->LastWallpaper, c.lastWallpaper) << what;

    // A later load raises to its caller, with every field read again all the same.
    list->SetActive(!c.active);
    list->SetFrequency(99);
    try {
      list->LoadSettings();
      ADD_FAILURE() << what << ": no error";
    } catch (const ERegistryException& e) {
      EXPECT_EQ(e.Message, c.shown);
    }
    EXPECT_EQ(list->GetActive(), c.active) << what;
    EXPECT_EQ(list->GetFrequency(), c.frequency) << what;
  }
  SetApplicationTitle("");

  // The unreadable frequency counts as changed, as an unreadable text does: the next save
  // schedules the runner; the readable one of the other cases keeps its schedule.
  {
    TRegistry().DeleteKey(kKey);
    Put("Frequency", "7");
    Put("ChangeOnDate", "10/01/2027");
    PutNumber("Frequency", 7);
    ScriptedMessageBoxes user;
    auto list = NewList();
    list->SaveSettings();
    EXPECT_EQ(Get("Frequency"), "0");
    EXPECT_EQ(Get("ChangeOnDate"), "03/01/2027");
  }
  {
    TRegistry().DeleteKey(kKey);
    Put("Frequency", "7");
    Put("ChangeOnDate", "10/01/2027");
    // Only the rotation is unreadable. The frequency 7 loads and is remembered as 7, so the save
    // sees no change.
    PutNumber("Rotation", 1);
    ScriptedMessageBoxes user;
    auto list = NewList();
    list->SaveSettings();
    EXPECT_EQ(Get("Rotation"), "0");
    EXPECT_EQ(Get("ChangeOnDate"), "10/01/2027");
  }
}

TEST_F(ListSettings, SequentialChoice) {
  struct Case {
    const char* current;
    const char* next;
  };
  // The current entry is found without regard to case, and the one after it is taken. The last
  // wraps to the first; an empty or unknown current file also leads to the first.
  const Case cases[] = {{"C:\\B.bmp", "C:\\C.bmp"}, {"c:\\b.BMP", "C:\\C.bmp"}, {"C:\\C.bmp", "C:\\A.bmp"},
                        {"", "C:\\A.bmp"},          {"C:\\X.bmp", "C:\\A.bmp"}};
  auto list = NewList({"C:\\A.bmp", "C:\\B.bmp", "C:\\C.bmp"});
  list->SetRotation(roSequential);
  for (const auto& c : cases) {
    list->WriteCurrentFile(c.current);
    list->SelectNext();
    EXPECT_EQ(list->ReadCurrentFile(), c.next) << c.current;
  }
  RegDeleteKeyValueA(HKEY_CURRENT_USER, kKey.c_str() + 1, "FileName");
  list->SelectNext();
  EXPECT_EQ(list->ReadCurrentFile(), "C:\\A.bmp");  // missing current file
}

TEST_F(ListSettings, RandomChoiceNeverRepeatsWhileAnotherExists) {
  // Unlike the sequential search, the random choice tells "c:\a.bmp" from "C:\A.bmp", so it stays
  // a candidate.
  auto list = NewList({"C:\\A.bmp", "C:\\B.bmp", "C:\\C.bmp", "c:\\a.bmp"});
  list->SetRotation(roRandom);
  std::set<std::string> chosen;
  for (int i = 0; i < 200; ++i) {
    // Put back each round, so that all 200 draws start from the same current file.
    list->WriteCurrentFile("C:\\A.bmp");
    list->SelectNext();
    std::string next = list->ReadCurrentFile();
    ASSERT_NE(next, "C:\\A.bmp");
    chosen.insert(next);
  }
  // Every other entry can be chosen, the one differing only in case included.
  EXPECT_EQ(chosen, (std::set<std::string>{"C:\\B.bmp", "C:\\C.bmp", "c:\\a.bmp"}));
}

TEST_F(ListSettings, SmallListsAndOtherRotations) {
  struct Case {
    std::vector<std::string> entries;
    int rotation;
    const char* current;
    const char* next;
  };
  // A sole entry is taken under every rotation tried, even 5. With two entries rotation 5 leaves
  // the current file alone, listed or not. Two equal entries offer no other choice, and an empty
  // list clears the current file.
  const Case cases[] = {
      {{"C:\\A.bmp", "C:\\A.bmp"}, roRandom, "C:\\A.bmp", "C:\\A.bmp"},
      {{"C:\\A.bmp", "C:\\B.bmp"}, roRandom, "C:\\A.bmp", "C:\\B.bmp"},
      {{"C:\\A.bmp", "C:\\B.bmp"}, 5, "C:\\A.bmp", "C:\\A.bmp"},  // no choice
      {{"C:\\A.bmp", "C:\\B.bmp"}, 5, "C:\\Z.bmp", "C:\\Z.bmp"},
      {{"C:\\Only.bmp"}, 5, "C:\\Z.bmp", "C:\\Only.bmp"},
      {{"C:\\Only.bmp"}, roSequential, "", "C:\\Only.bmp"},
      {{"C:\\Only.bmp"}, roRandom, "C:\\Only.bmp", "C:\\Only.bmp"},
      {{}, roSequential, "C:\\Z.bmp", ""},
      {{}, roRandom, "C:\\Z.bmp", ""},
  };
  for (const auto& c : cases) {
    // NewList writes no file for an empty list, so the single entry of the preceding case would be
    // loaded.
    DeleteFileA(file.c_str());
    auto list = NewList(c.entries);
    list->SetRotation(c.rotation);
    // Repeated because a wrong random pick might not show in one draw.
    for (int i = 0; i < 20; ++i) {
      list->WriteCurrentFile(c.current);
      list->SelectNext();
      ASSERT_EQ(list->ReadCurrentFile(), c.next) << c.entries.size() << " " << c.rotation << " " << c.current;
    }
  }
}

TEST_F(ListSettings, LongListFileNameGivesShortenedKey) {
  const std::string longFile = ListDir() + "PavoraTestCursorApp.dat";
  const std::string longKey = std::string(SettingsKeyRoot) + "PavoraTestCursor";  // not "PavoraTestCursorApp"
  // This key lies outside the one the fixture cleans, so the test removes it before and after.
  TRegistry().DeleteKey(longKey);
  {
    std::unique_ptr<TestList> list(TListConfig::Create<TestList>(longFile, ltCursor));
    list->WriteCurrentFile("C:\\x.ani");
  }
  TRegistry reg;
  ASSERT_TRUE(reg.OpenKeyReadOnly(longKey));
  EXPECT_EQ(reg.ReadString("FileName"), "C:\\x.ani");
  reg.CloseKey();
  reg.DeleteKey(longKey);
}

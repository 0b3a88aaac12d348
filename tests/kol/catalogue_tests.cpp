// The catalogue of the configuration program's ten lists: each list's file, kind, item tab and
// what it applies, and the list each page and item tab shows.
#include <gtest/gtest.h>
#include <windows.h>
#include <memory>
#include <string>
#include "fd_com.h"
#include "listcatalogue.h"
#include "lists_fixture.h"

namespace {

// The lists made here read and write their settings keys: a private current-user root keeps
// them apart from the program's own, which other test programs use meanwhile.
class PrivateCurrentUser {
public:
  // An existing key is opened rather than emptied, so values left there by an earlier run stay
  // visible. It has to be created before the override, while HKEY_CURRENT_USER still means the
  // real root.
  PrivateCurrentUser() {
    HKEY root = nullptr;
    RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\PavoraTests\\Catalogue", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                    &root, nullptr);
    RegOverridePredefKey(HKEY_CURRENT_USER, root);
    // The system keeps its own reference to the overriding key, so this handle can be closed while
    // the override stays in force.
    RegCloseKey(root);
  }
  // A null key restores the real root. As a destructor this also runs when an ASSERT leaves the
  // test early, so later tests do not inherit the private root.
  ~PrivateCurrentUser() { RegOverridePredefKey(HKEY_CURRENT_USER, nullptr); }
};

enum TClass { cLogo, cSound, cWallpaper, cSaver, cCursor };

}  // namespace

TEST(ListCatalogue, HoldsTheTenListsInFieldOrderWithWhatEachApplies) {
  // Only the columns that belong to cls are compared; the rest are fillers. In the Wallpaper row,
  // for example, sound and cursor hold seSystemStart and ckArrow, which no check reads.
  struct Case {
    const char* field;
    const char* file;
    TListType kind;
    int tab;
    TClass cls;
    std::string logo;
    TSoundEvent sound;
    TCursorKind cursor;
    int systemCursor;
  };
  const std::string windows = GetWindowsDir();
  // Row i is compared with ListCatalogue[i], so the order matters. A row too many does not
  // compile; a missing one leaves a null file name, which fails the first comparison.
  const Case cases[ListCount] = {
      {"StartupLogo", "Startup.dat", ltLogo, 0, cLogo, "C:\\logo.sys", seSystemStart, ckArrow, 0},
      {"WaitLogo", "Wait.dat", ltLogo, 2, cLogo, windows + "logow.sys", seSystemStart, ckArrow, 0},
      {"ShutdownLogo", "ShutDown.dat", ltLogo, 1, cLogo, windows + "logos.sys", seSystemStart, ckArrow, 0},
      {"Wallpaper", "WallPaper.dat", ltWallpaper, 0, cWallpaper, "", seSystemStart, ckArrow, 0},
      {"StartupSound", "SoundStartUp.dat", ltSound, 0, cSound, "", seSystemStart, ckArrow, 0},
      {"ShutdownSound", "SoundShutDown.dat", ltSound, 1, cSound, "", seSystemExit, ckArrow, 0},
      {"Saver", "Saver.dat", ltScreenSaver, 0, cSaver, "", seSystemStart, ckArrow, 0},
      {"ArrowCursor", "CursorArrow.dat", ltCursor, 0, cCursor, "", seSystemStart, ckArrow, 32512},
      {"WaitCursor", "CursorWait.dat", ltCursor, 1, cCursor, "", seSystemStart, ckWait, 32514},
      {"AppStartingCursor", "CursorAppStarting.dat", ltCursor, 2, cCursor, "", seSystemStart, ckAppStarting, 32650},
  };
  // Declared ahead of the lists, which are made and destroyed inside the loop, so their
  // construction and destruction both happen under the private root.
  PrivateCurrentUser user;
  const std::string dir = ListDir();
  for (int i = 0; i < ListCount; ++i) {
    const Case& c = cases[i];
    const TListEntry& entry = ListCatalogue[i];
    EXPECT_STREQ(entry.FileName, c.file) << c.field;
    EXPECT_EQ(entry.Kind, c.kind) << c.field;
    EXPECT_EQ(entry.Tab, c.tab) << c.field;
    std::unique_ptr<TListConfig> list(MakeList(entry, dir));
    ASSERT_NE(list, nullptr) << c.field;
    EXPECT_EQ(list->GetListFile(), dir + c.file) << c.field;
    EXPECT_EQ(list->GetListType(), c.kind) << c.field;
    switch (c.cls) {
      case cLogo: {
        auto* logo = dynamic_cast<TLogoChange*>(list.get());
        ASSERT_NE(logo, nullptr) << c.field;
        EXPECT_EQ(logo->LogoFile, c.logo) << c.field;
        break;
      }
      case cSound: {
        auto* sound = dynamic_cast<TSoundChange*>(list.get());
        ASSERT_NE(sound, nullptr) << c.field;
        EXPECT_EQ(sound->Event, c.sound) << c.field;
        break;
      }
      case cWallpaper:
        EXPECT_NE(dynamic_cast<TWallPaperChange*>(list.get()), nullptr) << c.field;
        break;
      case cSaver:
        EXPECT_NE(dynamic_cast<TScreenSaverChange*>(list.get()), nullptr) << c.field;
        break;
      case cCursor: {
        auto* cursor = dynamic_cast<TCursorChange*>(list.get());
        ASSERT_NE(cursor, nullptr) << c.field;
        EXPECT_EQ(cursor->CursorKind, c.cursor) << c.field;
        EXPECT_EQ(cursor->SystemCursorId, c.systemCursor) << c.field;
        break;
      }
    }
  }
  // Succeeds only on an empty directory, so a file left in it keeps it on disk.
  RemoveDirectoryA(dir.c_str());
}

TEST(ListCatalogue, EachPageAndItemTabShowsItsList) {
  struct Case {
    int category, item;
    const char* shown;  // the list's file, nullptr for none
  };
  // An item without a tab of its own falls back to the page's first list: on page 1, items 3 and
  // -1 both give Startup.dat. Categories 5 and -1 have no list at all.
  const Case cases[] = {
      {0, 0, "WallPaper.dat"},     {0, 1, "WallPaper.dat"},      {0, 2, "WallPaper.dat"},
      {1, 0, "Startup.dat"},       {1, 1, "ShutDown.dat"},       {1, 2, "Wait.dat"},
      {1, 3, "Startup.dat"},       {1, -1, "Startup.dat"},       {2, 0, "SoundStartUp.dat"},
      {2, 1, "SoundShutDown.dat"}, {2, 2, "SoundStartUp.dat"},   {3, 0, "Saver.dat"},
      {3, 2, "Saver.dat"},         {4, 0, "CursorArrow.dat"},    {4, 1, "CursorWait.dat"},
      {4, 2, "CursorAppStarting.dat"}, {4, 5, "CursorArrow.dat"}, {5, 0, nullptr},
      {-1, 0, nullptr},
  };
  for (const Case& c : cases) {
    int index = ListIndexAt(c.category, c.item);
    if (!c.shown) {
      EXPECT_EQ(index, -1) << c.category << "," << c.item;
      continue;
    }
    ASSERT_GE(index, 0) << c.category << "," << c.item;
    EXPECT_STREQ(ListCatalogue[index].FileName, c.shown) << c.category << "," << c.item;
  }
  // Indexed by list kind; the counts add up to 1 + 3 + 2 + 1 + 3 = 10, the whole catalogue.
  // PageCount is 4 all the same, although category 4 also resolves to lists.
  const int tabs[] = {1, 3, 2, 1, 3};
  for (int kind = 0; kind < 5; ++kind) EXPECT_EQ(ListsOfKind(kind), tabs[kind]) << kind;
  EXPECT_EQ(PageCount, 4);
}

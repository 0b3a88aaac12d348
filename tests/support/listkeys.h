// The registry places of the configuration program's settings, for its tests.
#pragma once
#include <string>
#include "listcatalogue.h"
#include "listconfig.h"
#include "testregistry.h"

inline const std::string kSettingsKey = "Software\\Orvanis\\Velmora";
inline const std::string kDesktopKey = "Control Panel\\desktop";

// The settings key of a list, by its key name ("WallPaper") or by its catalogue entry.
inline std::string SettingsKey(const std::string& keyName) { return kSettingsKey + "\\" + keyName; }
inline std::string ListKey(const TListEntry& list) { return SettingsKey(TListConfig::KeyName(list.FileName)); }

// Removes the settings keys of the program's ten lists (and no other list keys: other tests
// keep keys of their own beside them).
inline void DeleteProgramListKeys() {
  for (const TListEntry& list : ListCatalogue) DeleteUserKey(ListKey(list));
}

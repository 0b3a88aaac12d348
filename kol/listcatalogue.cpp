#include "listcatalogue.h"
#include "fd_com.h"

TListConfig* MakeList(const TListEntry& entry, const std::string& dir) {
  const std::string file = dir + entry.FileName;
  switch (entry.Kind) {
    case ltWallpaper: return TListConfig::Create<TWallPaperChange>(file, entry.Kind);
    case ltLogo: {
      std::string logo = entry.LogoFile;
      if (ExtractFilePath(logo).empty()) logo = GetWindowsDir() + logo;
      return TListConfig::Create<TLogoChange>(file, logo, entry.Kind);
    }
    case ltSound: return TListConfig::Create<TSoundChange>(file, entry.Kind, entry.Sound);
    case ltScreenSaver: return TListConfig::Create<TScreenSaverChange>(file, entry.Kind);
    case ltCursor: return TListConfig::Create<TCursorChange>(file, entry.Kind, entry.Cursor);
  }
  return nullptr;
}

int ListIndexAt(int kind, int tab) {
  int first = -1;
  for (int i = 0; i < ListCount; ++i) {
    if (ListCatalogue[i].Kind != kind) continue;
    if (ListCatalogue[i].Tab == tab) return i;
    if (ListCatalogue[i].Tab == 0) first = i;
  }
  return first;
}

int ListsOfKind(int kind) {
  int n = 0;
  for (const TListEntry& entry : ListCatalogue)
    if (entry.Kind == kind) ++n;
  return n;
}

// The kinds of list, their file masks, and TFileListManager: one list of full paths kept in a
// list file.
//
// List file: 8-bit text, one entry per line, every line ended by CR LF. Reading accepts CR LF,
// CR or LF, stops at a NUL, and drops lines that are empty once trimmed of codes up to 32;
// other lines are kept exactly as read.
#pragma once
#include <cstdint>
#include <string>
#include "object.h"
#include "stringlist.h"

enum TListType : uint8_t { ltWallpaper = 0, ltLogo = 1, ltSound = 2, ltScreenSaver = 3, ltCursor = 4 };

inline constexpr const char* FileMasks[] = {
    "*.SYS;*.BMP;*.JPG;*.JPEG",  // ltWallpaper
    "*.SYS;*.BMP",               // ltLogo
    "*.WAV",                     // ltSound
    "*.SCR",                     // ltScreenSaver
    "*.CUR;*.ANI",               // ltCursor
};

class TFileListManager : public TObject {
public:
  // Loads the list file; a missing or unreadable one gives an empty list, silently.
  TFileListManager(const std::string& listFile, TListType listType);
  ~TFileListManager() override;  // writes nothing

  // Writes Items to the list file, replacing it whole ("Cannot create file %s" on failure).
  // A file that was not read whole (unreadable, or its text ended by a NUL before its end) is
  // never written over: an empty list leaves it silently, one with entries raises that error.
  void Save();
  // False when the list file exists but its entries were not all read (see Save).
  bool ReadWhole() const { return !unreadFile_; }
  int GetCount() const;
  TListType GetListType() const;
  std::string GetFileMask() const;
  const std::string& GetListFile() const { return ListFile; }
  // Ascending, without regard to case by the user's locale.
  void Sort();

  TStringList* Items;  // owned; the main window edits it directly

protected:
  std::string ListFile;
  TListType ListType;

private:
  void SetFileName(const std::string& path);
  void Load();
  void RemoveBlankLines();
  bool unreadFile_ = false;  // the file existed but its entries were not read
};

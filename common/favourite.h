// TFavourite: the favourite directories of one kind of item, kept in a favourites file.
//
// Favourites file: 8-bit text, one favourite per line, "name;directory", every line ended by
// CR LF; an empty store is a file of zero bytes. Reading accepts CR LF, CR or LF, stops at a
// NUL, and splits each line at its first ";" (a line without one is an empty name and the whole
// line as the directory). Nothing is trimmed; a name holding ";" does not survive a round trip.
#pragma once
#include <string>
#include "object.h"
#include "stringlist.h"

class TFavourite : public TObject {
public:
  // Loads the file when it exists.
  explicit TFavourite(const std::string& fileName);
  ~TFavourite() override;  // writes nothing

  // Replaces the favourites by the file's; a missing file changes nothing. A file that cannot be
  // read is reported in an error box and the favourites stay as they were.
  void Load();
  // Writes every favourite to the file (beside it first, then renamed over it); a failure is
  // reported in an error box. A file that exists but could not be read is never replaced: an
  // empty store leaves it alone, one with favourites reports the save as failed.
  void Save();
  // The directory of the first favourite of that name (case ignored, by the user's locale);
  // a name no favourite has raises the string list's index error and changes nothing.
  void GetDirectory(const std::string& name, std::string& directory) const;
  // Appends a favourite at the end; no check of any kind.
  void Add(const std::string& name, const std::string& directory);
  // Removes the first favourite of that name (as GetDirectory finds it).
  void Delete(const std::string& name);
  // Removes the favourite at that store position (the dialogs tell like names apart by it).
  void DeleteAt(int index);

  // The names, in store order, at the positions of their directories.
  const TStringList& GetNames() const { return *Names; }
  const TStringList& GetDirectories() const { return *Directories; }
  const std::string& GetFavouriteFile() const { return FavouriteFile; }

private:
  void AddLine(const std::string& line);
  void ParseLines(const TStringList& lines);
  void BuildLines(TStringList& lines) const;

  TStringList* Names;
  TStringList* Directories;
  std::string FavouriteFile;
  bool unreadFile_ = false;  // the file existed but its favourites were not read
};

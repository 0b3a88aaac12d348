#include "favourite.h"
#include "commonmsgs.h"
#include "msg_com.h"
#include "sysutils.h"

TFavourite::TFavourite(const std::string& fileName)
    : Names(new TStringList), Directories(new TStringList), FavouriteFile(fileName) {
  Load();
}

TFavourite::~TFavourite() {
  delete Names;
  delete Directories;
}

void TFavourite::Load() {
  TStringList lines;
  if (!FileExists(FavouriteFile)) return;
  try {
    lines.LoadFromFile(FavouriteFile);
  } catch (const Exception&) {
    unreadFile_ = true;
    ErrorMessage(Format(CommonText::FavouriteLoadFailed, FavouriteFile.c_str()), 0);
    return;
  }
  Names->Clear();
  Directories->Clear();
  unreadFile_ = false;
  ParseLines(lines);
}

void TFavourite::ParseLines(const TStringList& lines) {
  for (const std::string& line : lines.Items()) AddLine(line);
}

void TFavourite::AddLine(const std::string& line) {
  size_t semicolon = line.find(';');
  if (semicolon == std::string::npos) Add("", line);
  else Add(line.substr(0, semicolon), line.substr(semicolon + 1));
}

void TFavourite::BuildLines(TStringList& lines) const {
  for (int i = 0; i < Names->Count(); ++i) lines.Add(Names->Strings(i) + ";" + Directories->Strings(i));
}

void TFavourite::Save() {
  if (unreadFile_ && FileExists(FavouriteFile)) {
    // The file's own favourites were never read: writing the store would lose them.
    if (Names->Count() > 0) ErrorMessage(Format(CommonText::FavouriteSaveFailed, FavouriteFile.c_str()), 0);
    return;
  }
  TStringList lines;
  BuildLines(lines);
  try {
    lines.SaveToFileAtomic(FavouriteFile);
  } catch (const Exception&) {
    ErrorMessage(Format(CommonText::FavouriteSaveFailed, FavouriteFile.c_str()), 0);
    return;
  }
  unreadFile_ = false;
}

void TFavourite::GetDirectory(const std::string& name, std::string& directory) const {
  directory = Directories->Strings(Names->IndexOf(name));
}

void TFavourite::Add(const std::string& name, const std::string& directory) {
  Names->Add(name);
  Directories->Add(directory);
}

void TFavourite::Delete(const std::string& name) { DeleteAt(Names->IndexOf(name)); }

void TFavourite::DeleteAt(int index) {
  Names->Delete(index);  // an index out of range raises here, before either list changes
  Directories->Delete(index);
}

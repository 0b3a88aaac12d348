#include "addfavourite.h"
#include "editdialogue.h"
#include "favourite.h"
#include "kolmsgs.h"
#include "msg_com.h"
#include "sysutils.h"

namespace {
void PromptFavouriteName(TFavourite& favourites, const std::string& directory) {
  std::string name = ExtractFileName(directory);
  if (!EditText(KolText::FavouriteNamePrompt, name)) return;
  if (Trim(name).empty()) {
    ErrorMessage(KolText::FavouriteNameBlank, 0);
  } else if (name.find(';') != std::string::npos) {
    // The file has no escape for ";": the favourite would come back cut in two.
    ErrorMessage(KolText::FavouriteNameSemicolon, 0);
  } else {
    favourites.Add(name, directory);  // exactly as typed, blanks included
  }
}
}  // namespace

void AddFavourite(const std::string& favouriteFile, const std::string& directory) {
  TFavourite favourites(favouriteFile);
  PromptFavouriteName(favourites, directory);
  favourites.Save();
}

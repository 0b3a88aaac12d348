// Adds a folder to a favourites file under a name the user types.
#pragma once
#include <string>

// Proposes the folder's own name (empty for a drive's root), asks for the name, adds the
// favourite on OK, and rewrites the favourites file in every case.
void AddFavourite(const std::string& favouriteFile, const std::string& directory);

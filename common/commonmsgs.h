// Texts of the shared components and routines, in one place. A message is one whole format
// string, filled with Format().
#pragma once

namespace CommonText {
// Registry helpers (the root key's name as given)
inline constexpr const char UnknownHKey[] = "Unknown HKEY: %s";
inline constexpr const char CannotReadRegistry[] = "Cannot read registry: %s";

// Small routines
inline constexpr const char DefaultUserName[] = ".Default";  // when the system cannot tell it
inline constexpr const char ErrorBoxCaption[] = "Error";
inline constexpr const char EmptyDateText[] = "  /  /    ";  // an empty date edit's text

// The program starter (TAppExec): the text for a successful start, the loader's error numbers
// with their texts, and the text for a failed start the table has nothing to say about and the
// system has no message for.
inline constexpr const char LoaderNoError[] = "Pas d'erreur";
struct TLoaderText {
  int code;
  const char* text;
};
inline constexpr TLoaderText LoaderTexts[] = {
    {-1, "Pas d'exécution"},
    {0, "Système dépassé en capacité mémoire, exécutable corrompu, ou réallocations invalides"},
    {2, "Fichier non trouvé"},
    {3, "Chemin non trouvé"},
    {5, "Tentative de liaison dynamique à une tâche, ou erreur de partage, ou erreur de protection réseau"},
    {6, "Librairie nécessitant des segments de données séparés pour chaque tâche"},
    {8, "Mémoire insuffisante pour démarrer l'application"},
    {10, "Version de Windows incorrecte"},
    {11, "Exécutable invalide, application non Windows, ou erreur dans l'image du fichier .EXE"},
    {12, "Application écrite pour un système d'exploitation différent"},
    {13, "Application écrite pour MS-DOS 4.0"},
    {14, "Type d'exécutable inconnu"},
    {15, "Tentative de chargement d'une application en mode réel (développée pour une version antérieure de Windows)"},
    {16, "Tentative de chargement d'une seconde instance d'un exécutable contenant plusieurs segments de données non marqués en lecture seule"},
    {19, "Tentative de chargement d'un exécutable compressé. Le fichier doit être décompressé avant de pouvoir être chargé"},
    {20, "Fichier Dynamic-link library (DLL) invalide. Une des DLLs requises pour exécuter cette application est corrompue"},
    {21, "Application nécessitant des extensions 32-bit"},
};
inline constexpr const char LoaderSystemErrorCode[] = "Erreur système %d";

// The screen-saver start (the saver's file)
inline constexpr const char ErrorInStarting[] = "Error in starting: '%s'";

// The favourites store (the favourites file)
inline constexpr const char FavouriteLoadFailed[] = "Unable to load favourite file: %s";
inline constexpr const char FavouriteSaveFailed[] = "Unable to save favourite file: %s";
// The favourites dialogs
inline constexpr const char FavouritesCaption[] = "Favourites";
inline constexpr const char NewFavouriteCaption[] = "New Favourite";
inline constexpr const char ModifyFavouriteCaption[] = "Modify Favourite";
inline constexpr const char ReallyDeleteFavourite[] = "Really delete: '%s'";
inline constexpr const char FavouriteNameMissing[] = "You must enter a name for this favourite";
inline constexpr const char FavouriteDirectoryMissing[] = "You must enter a directory";
inline constexpr const char FavouriteDirectoryNotFound[] = "Directory does not exist";
// The favourites file has no escape for ";": such a name would come back cut in two.
inline constexpr const char FavouriteNameSemicolon[] = "Name cannot contain ';'";
}  // namespace CommonText

// Texts of the shared components and routines, in one place.
#pragma once

inline constexpr const char SUnknownHKey[] = "Unknown HKEY: ";
inline constexpr const char SCannotReadRegistry[] = "Cannot read registry: ";
inline constexpr const char SDefaultUserName[] = ".Default";
inline constexpr const char SErrorBoxCaption[] = "Error";
inline constexpr const char SEmptyDateText[] = "  /  /    ";

// The program starter (TAppExec): the text for a successful start, the loader's error numbers
// with their texts, and the text for a failed start the table has nothing to say about and the
// system has no message for.
inline constexpr const char SLoaderNoError[] = "Pas d'erreur";
struct TLoaderText {
  int code;
  const char* text;
};
inline constexpr TLoaderText SLoaderTexts[] = {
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
inline constexpr const char SLoaderSystemErrorCode[] = "Erreur système %d";

// The screen-saver start: "Error in starting: '<file>'".
inline constexpr const char SErrorInStarting[] = "Error in starting: '";
inline constexpr const char SErrorInStartingEnd[] = "'";

// The favourites store: "<text><favourites file>".
inline constexpr const char SFavouriteLoadFailed[] = "Unable to load favourite file: %s";
inline constexpr const char SFavouriteSaveFailed[] = "Unable to save favourite file: %s";

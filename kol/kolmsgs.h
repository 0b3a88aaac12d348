// The configuration program's own texts, and the names it reads and writes, in one place. A
// message is one whole format string, filled with Format().
#pragma once

namespace KolText {
// The program's title
inline constexpr const char Title[] = "Pavora";

// The main window: the item tabs of each page (a page has one, two or three)
inline constexpr const char ItemTabs[5][3][12] = {
    {"Normal", "", ""},
    {"Start Up", "Shutdown", "Wait"},
    {"Start Up", "Shutdown", ""},
    {"Normal", "", ""},
    {"Arrow", "Wait", "App Start"},
};
// The options box's caption: the global one, or the page's (the page's caption)
inline constexpr const char GlobalOptions[] = "Global Options:";
inline constexpr const char PageOptions[] = "%s Options:";
// The next file's label when the list has no current file
inline constexpr const char NoNextFile[] = "<None>";

// Previews and the viewer
inline constexpr const char PreviewFileMissing[] = "File '%s' does not exist";            // the file
inline constexpr const char ImageFileMissing[] = "File not found: %s. Run File Validation";  // the file
inline constexpr const char CopyFailed[] = "Unable to copy file";
inline constexpr const char ShowImageFailed[] = "Unable to show image";
inline constexpr const char CannotShowGraphic[] = "Cannot show graphic";
inline constexpr const char ViewerExitHint[] = "Double click to exit viewer";

// The lines of the choice of check, by the check's bit (files exist, pictures, logo size). The
// logo line names the size the other way round from the check, which wants 320 wide, 400 high.
inline constexpr const char ValidationChoices[3][40] = {
    "Check Files exist",
    "Check files are images",
    "Check Logos are correct 400x320 size",
};

// The commands' messages
inline constexpr const char RunnerMissing[] = "Quillet.exe does not exist in: '%s'";  // the runner's folder
inline constexpr const char RunnerNotStarted[] = "Unable to execute: '%s'";          // the runner's path
inline constexpr const char UseFileMissing[] = "File '%s' does not exist";           // the entry

// The file browser and the selected list
inline constexpr const char NotListFileType[] = "%s is not a %s file";  // the dropped name, the list's mask
inline constexpr const char RenameFailed[] = "Unable to rename:\r%s\rTo:\r%s";  // the old name, the new one
inline constexpr const char DeleteConfirm[] = "Delete the selected file(s)";
inline constexpr const char CannotDelete[] = "%scannot be deleted";  // the entry
inline constexpr const char GotoDirectoryCaption[] = "Goto Directory";
inline constexpr const char DirectoryMissing[] = "Directory:'%s' does not exist";  // the typed text
inline constexpr const char DirectoryChangeFailed[] = "Unable to change to directory:'%s' does not exist";  // the typed text
inline constexpr const char DriveNotReady[] = "Drive not ready";
inline constexpr const char InvalidDriveId[] = "Not a valid drive ID";

// Adding a favourite
inline constexpr const char FavouriteNamePrompt[] = "Enter a name for this favourite";
inline constexpr const char FavouriteNameBlank[] = "Name cannot be blank";
inline constexpr const char FavouriteNameSemicolon[] = "Name cannot contain ';'";

// The find dialog: its status line during a search, and its list's hint after one (the count)
inline constexpr const char Searching[] = "Searching... please wait.";
inline constexpr const char FilesFoundCount[] = "%d files found.";

// The find and validation commands of the main window
inline constexpr const char FindCaption[] = "Find %s";  // the page tab's text
inline constexpr const char AddChosenFiles[] = "Add these chosen files to list?";

// Names the program reads and writes (not shown)
// The favourites file of each page, by page index; the last is the cursors' (no page shows it).
inline constexpr const char FavouriteFiles[5][14] = {"WallPaper.fav", "Logo.fav", "Sound.fav", "Saver.fav", "Cursor.fav"};
inline constexpr const char HelpFileName[] = "Help.hlp";
inline constexpr const char RunnerProgram[] = "Quillet.exe";
inline constexpr const char RunnerSwitch[] = "/CHANGE";
inline constexpr const char CurrentUserRoot[] = "HKEY_CURRENT_USER";
inline constexpr const char UsersRoot[] = "HKEY_USERS";
inline constexpr const char TileValuePath[] = "\\Control Panel\\desktop\\TileWallPaper";
// The program's pictures: the default one, and those of the sound and screen-saver pages
inline constexpr const char MainPicture[] = "MAIN";
inline constexpr const char SoundPicture[] = "SOUND";
inline constexpr const char SaverPicture[] = "SCREENSAVER";
}  // namespace KolText

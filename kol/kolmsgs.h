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

// Names the program reads and writes (not shown)
inline constexpr const char HelpFileName[] = "Help.hlp";
inline constexpr const char RunnerProgram[] = "Quillet.exe";
inline constexpr const char RunnerSwitch[] = "/CHANGE";
inline constexpr const char CurrentUserRoot[] = "HKEY_CURRENT_USER";
inline constexpr const char UsersRoot[] = "HKEY_USERS";
inline constexpr const char TileValuePath[] = "\\Control Panel\\desktop\\TileWallPaper";
}  // namespace KolText

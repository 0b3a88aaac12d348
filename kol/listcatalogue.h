// The configuration program's ten lists, in the main window's field order: each list's file in
// the program's directory, its kind (which is also the page that shows it; the cursors have no
// page), the item tab of that page, and what its Change applies. The main window, the change
// runner stand-in and the tests make and walk their lists from here.
#pragma once
#include <string>
#include "desktopchange.h"

enum TListId {
  liStartupLogo, liWaitLogo, liShutdownLogo, liWallpaper, liStartupSound, liShutdownSound, liSaver,
  liArrowCursor, liWaitCursor, liAppStartingCursor
};
constexpr int ListCount = 10;
constexpr int PageCount = ltCursor;  // the kinds before the cursors have a page each

struct TListEntry {
  const char* FileName;
  TListType Kind;
  int Tab;                           // the item tab that shows it on its kind's page
  const char* LogoFile = nullptr;    // logos: the file replaced; a bare name lies in the Windows directory
  TSoundEvent Sound = seSystemStart;  // sounds: the event
  TCursorKind Cursor = ckArrow;       // cursors: the system cursor
};

inline constexpr TListEntry ListCatalogue[ListCount] = {
    {.FileName = "Startup.dat", .Kind = ltLogo, .Tab = 0, .LogoFile = "C:\\logo.sys"},
    // The logo page's tabs read Start Up, Shutdown, Wait: the wait logo's tab is the last.
    {.FileName = "Wait.dat", .Kind = ltLogo, .Tab = 2, .LogoFile = "logow.sys"},
    {.FileName = "ShutDown.dat", .Kind = ltLogo, .Tab = 1, .LogoFile = "logos.sys"},
    {.FileName = "WallPaper.dat", .Kind = ltWallpaper, .Tab = 0},
    {.FileName = "SoundStartUp.dat", .Kind = ltSound, .Tab = 0, .Sound = seSystemStart},
    {.FileName = "SoundShutDown.dat", .Kind = ltSound, .Tab = 1, .Sound = seSystemExit},
    {.FileName = "Saver.dat", .Kind = ltScreenSaver, .Tab = 0},
    {.FileName = "CursorArrow.dat", .Kind = ltCursor, .Tab = 0, .Cursor = ckArrow},
    {.FileName = "CursorWait.dat", .Kind = ltCursor, .Tab = 1, .Cursor = ckWait},
    {.FileName = "CursorAppStarting.dat", .Kind = ltCursor, .Tab = 2, .Cursor = ckAppStarting},
};

// A new list object of the entry's class; it reads its file in dir and its settings.
TListConfig* MakeList(const TListEntry& entry, const std::string& dir);

// The list that the page of kind shows under the item tab: the page's first list for a tab it
// does not have; -1 for a kind that is none.
int ListIndexAt(int kind, int tab);
// How many lists are of that kind (the number of item tabs of its page).
int ListsOfKind(int kind);

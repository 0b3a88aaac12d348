// The current user and the desktop wallpaper.
#pragma once
#include <string>

// The name of the user logged on; ".Default" when the system call fails.
std::string GetCurrentUserName();

// Sets the desktop wallpaper to the file path, written to the user profile, not broadcast.
void SetDesktopWallpaper(const std::string& path);

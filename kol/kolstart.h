// The configuration program's main window, made for the program's start (this header keeps the
// start free of the window's many includes).
#pragma once

// Creates the main window as the application's main form; creating it shows it.
void CreateMainWindow();

// Starting a screen saver.
#pragma once
#include <string>
#include "mvq_constant.h"

// Starts the saver file with the switch of Mode, from the saver's own directory (which stays
// the current directory); waits for it in every mode but smConfigure. Never raises: a failure
// is shown as "Error in starting: '<file>'".
void ExecuteScreenSaver(TSaverMode mode, const std::string& fileName);

// Helpers of the list tests: the scratch directory of list files, with the shared file helpers
// and the scripted user at the message-box seam.
#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include "scriptedboxes.h"
#include "testfiles.h"

// The one scratch folder of the list files, for the whole test program.
inline std::string ListDir() {
  static ScratchDir dir("lists");
  return dir.Path();
}

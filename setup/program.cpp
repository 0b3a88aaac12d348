// The setup program's start: COM for the shell link object, then the setup description.
// The wizard that walks the description's pages is not part of this program yet.
#include <windows.h>
#include <objbase.h>
#include <exception>
#include "app_com.h"
#include "msg_com.h"
#include "setup_info.h"
#include "setup_msgs.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  if (FAILED(CoInitialize(nullptr))) {
    ErrorMessage(SetupMsg::ShortcutError);
    return 1;
  }
  int result = 0;
  try {
    TSetupInformation info(GetApplicationDir() + SetupMsg::DescriptionName);
  } catch (const std::exception& e) {
    ErrorMessage(e.what());
    result = 1;
  }
  CoUninitialize();
  return result;
}

#include "mvq_utilities.h"
#include <memory>
#include "appexec.h"
#include "commonmsgs.h"
#include "msg_com.h"

void ExecuteScreenSaver(TSaverMode mode, const std::string& fileName) {
  std::unique_ptr<TAppExec> exec(new TAppExec(nullptr));
  try {
    exec->ExeName = ExtractFileName(fileName);
    // The added "\" is taken off again by SetExePath, so the directory keeps its own one.
    exec->SetExePath(ExtractFilePath(fileName) + "\\");
    exec->ExeParams()->Add(SaverSwitches[mode]);
    exec->Wait = mode != smConfigure;
    exec->Execute();
  } catch (...) {
    ErrorMessage(Format(CommonText::ErrorInStarting, fileName.c_str()), 0);
  }
}

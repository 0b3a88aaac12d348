// The configuration program's start.
#include <windows.h>
#include "forms.h"
#include "kolmsgs.h"
#include "kolstart.h"
#include "peeko.h"

namespace {
// Runs between the start and the end of the program's units.
void MainBlock() {
  Application->Initialize();
  Application->SetTitle(KolText::Title);
  Application->HelpFile = KolText::HelpFileName;
  CreateMainWindow();
  Application->Run();
  // The application's clean-up destroys the main window and with it the ten lists, before
  // the units end.
  Application->Finalize();
}
}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return RunMonitoredProgram(MainBlock); }

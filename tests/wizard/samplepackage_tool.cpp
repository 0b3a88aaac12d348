// samplepackage.exe FOLDER PROGRAM UNINSTALLER: writes the sample package into FOLDER (which
// must exist), with PROGRAM as its "pvsample.exe" and UNINSTALLER as its "TIDYOUT.EXE". The
// setup command puts setup.exe beside it and starts it there. Exit code 0, or 2 for a wrong call.
#include <cstdio>
#include "sample_package.h"
#include "setup_test_support.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: samplepackage FOLDER PROGRAM UNINSTALLER\n");
    return 2;
  }
  wizardtest::SampleOptions options;
  options.Program = setuptest::ReadBytes(argv[2]);
  options.Uninstaller = setuptest::ReadBytes(argv[3]);
  if (options.Program == "<unreadable>" || options.Uninstaller == "<unreadable>") {
    std::fprintf(stderr, "cannot read %s or %s\n", argv[2], argv[3]);
    return 2;
  }
  wizardtest::WriteSamplePackage(argv[1], wizardtest::MakeSamplePackage(options));
  std::printf("sample package written to %s\n", argv[1]);
  return 0;
}

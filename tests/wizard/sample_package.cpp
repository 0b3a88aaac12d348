#include "sample_package.h"
#include "setup_test_support.h"
#include "szdd_encoder.h"

namespace wizardtest {

std::string SamplePackage::Ini() const {
  std::string text;
  for (const auto& [name, lines] : Sections) text += "[" + name + "]\r\n" + lines;
  return text;
}

SamplePackage MakeSamplePackage(const SampleOptions& o) {
  SamplePackage p;
  const std::string program = o.Program.empty() ? setuptest::Content(30000, 1) : o.Program;
  const std::string uninstaller = o.Uninstaller.empty() ? setuptest::Content(2000, 3) : o.Uninstaller;
  const std::string run = o.Run.empty() ? "%APPPATH\\" + o.ProgramName : o.Run;
  p.Sources = {
      {"pkg_sample.ex_", SzddEncode(program, 'e')},
      {"pkg_sample.da_", SzddEncode(setuptest::Content(9000, 2), 't')},
      {"pkg_notes.txt", "Notes of the sample.\r\n"},
      {"pkg_tidyout.ex_", SzddEncode(uninstaller, 'e')},
      {"pkg_readme.txt", "Read me first.\r\nThe sample installs four files.\r\n"},
      {"pkg_licence.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0 The sample's {\\b licence}.\\par "
                          "Use it as you like.}"},
  };
  p.Sections = {
      {"GENERAL", "Title=" + o.Title + "\r\nExecutable=" + o.ProgramName + "\r\nReadMe=pkg_readme.txt\r\n"
                  "License=" + o.License + "\r\nDirectory=" + o.Directory + "\r\nNewDirectory=" + o.Title +
                  "\r\nStartMenu=" + o.StartMenu + "\r\nNewMenu=" + o.Title + "\r\nTotalSize=" + o.TotalSize +
                  "\r\nRoute=" + o.Route + "\r\nRun=" + run + "\r\nRun Description=" + o.RunDescription + "\r\n"},
      {"FILES", "1=pkg_sample.ex_," + o.ProgramName + "," + std::to_string(program.size()) + ",%APPPATH\r\n"
                "2=pkg_sample.da_,sample.dat,9000,%APPPATH\\Data\r\n"
                "3=pkg_notes.txt,notes.txt,22,%APPPATH\r\n"
                "4=pkg_tidyout.ex_,TIDYOUT.EXE," + std::to_string(uninstaller.size()) + ",%APPPATH\r\n"},
      {"ICONS", "1=" + o.Title + ",%SMICON,%APPPATH\\" + o.ProgramName + "\r\n"
                "2=Sample Notes,%SMICON,%APPPATH\\notes.txt\r\n"},
      {"DIRECTORIES", "1=%APPPATH\r\n2=%APPPATH\\Data\r\n3=%SMICON\r\n"},
      {"REGISTRY", std::string("1=HKEY_CURRENT_USER,\\") + SampleKey + "\\Mode,fast\r\n" +
                   "2=HKEY_CURRENT_USER,\\" + SampleKey + "\\Folder,%APPPATH\r\n"},
  };
  return p;
}

void WriteSamplePackage(const std::string& Folder, const SamplePackage& Package) {
  for (const SampleFile& f : Package.Sources) {
    setuptest::WriteBytes(Folder + "\\" + f.Name, f.Bytes);
    setuptest::SetModified(Folder + "\\" + f.Name, 2000, 1, 1, 12, 0);
  }
  setuptest::WriteBytes(Folder + "\\Setup.INI", Package.Ini());
}

}  // namespace wizardtest

#include <gtest/gtest.h>
#include <objbase.h>
#include <shlobj.h>
#include <algorithm>
#include <map>
#include "install_engine.h"
#include "reg_utl.h"
#include "setup_test_support.h"
#include "sys_folders.h"
#include "szdd_encoder.h"

using namespace setuptest;

namespace {

const std::string AppPaths = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";
const std::string Uninstall = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
const std::string TestKey = "Software\\PavoraSetupTest";

class Recorder {
public:
  void Connect(TInstallation& i) {
    i.OnStatus = [this](const std::string& s) { events.push_back("status " + s); };
    i.OnStep = [this] { events.push_back("step"); };
    i.OnFileCopy = [this](const std::string& s) { events.push_back("file " + s); };
  }
  std::vector<std::string> events;
};

void Choose(TInstallation& i, const Package& p, const std::string& product) {
  i.Directory = p.Programs();
  i.NewDirectory = product;
  i.StartMenu = p.Menu();
  i.NewMenu = product;
  i.Title = product;
}

std::string General(const std::string& title) {
  return "Title=" + title +
         "\r\nExecutable=pvsample.exe\r\nReadMe=pkg_readme.txt\r\nLicense=pkg_licence.txt\r\n"
         "Directory=%PROGRAMFILES\r\nNewDirectory=" + title + "\r\nStartMenu=%PROGRAMDIR\r\nNewMenu=" + title +
         "\r\nTotalSize=100000\r\nRoute=012345\r\nRun=%APPPATH\\pvsample.exe\r\nRun Description=Start it?\r\n";
}

std::string Message(TInstallation& i) {
  try {
    i.Install();
    return "";
  } catch (const Exception& e) {
    return e.Message;
  }
}

bool InTempFolder(const std::string& path) {
  return path.rfind(GetTempDir() + "\\", 0) == 0;
}

// This run's private temporary folders ("Setup<pid>.<n>") that still exist.
int RunTempFolders() {
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA((GetTempDir() + "\\Setup*").c_str(), &fd);
  int n = 0;
  if (h == INVALID_HANDLE_VALUE) return 0;
  std::string mine = Format("Setup%lX.", GetCurrentProcessId());
  do {
    if ((fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) && std::string(fd.cFileName).rfind(mine, 0) == 0) ++n;
  } while (FindNextFileA(h, &fd));
  FindClose(h);
  return n;
}

class InstallTest : public ::testing::Test {
protected:
  void SetUp() override {
    CoInitialize(nullptr);
    previousQuestion = SetOverwriteQuestion({});
  }
  void TearDown() override {
    SetOverwriteQuestion(previousQuestion);
    RegDeleteTree(HKEY_CURRENT_USER, TestKey);
    for (const char* t : {"Pavora Sample", "Overwrite Case", "Refused Case"}) RegDeleteTree(HKEY_LOCAL_MACHINE, Uninstall + t);
    RegDeleteTree(HKEY_LOCAL_MACHINE, AppPaths + "pvsample.exe");
    CoUninitialize();
  }
  TOverwriteQuestion previousQuestion;
};

}  // namespace

TEST_F(InstallTest, SamplePackageInstallsCompletely) {
  Package pkg("sample");
  const std::string exe = Content(30000, 1), data = Content(9000, 2), notes = "Notes of the sample.\r\n";
  const std::string tidy = Content(2000, 3);
  SzddStats stats;
  pkg.AddSource("pkg_sample.ex_", SzddEncode(exe, 'e', &stats));
  ASSERT_GT(stats.References, 0u);
  pkg.AddSource("pkg_sample.da_", SzddEncode(data, 't'));
  pkg.AddSource("pkg_notes.txt", notes);
  pkg.AddSource("pkg_tidyout.ex_", SzddEncode(tidy, 'e'));
  pkg.AddSource("pkg_readme.txt", "Read me.\r\n");
  pkg.AddSource("pkg_licence.txt", "Licence.\r\n");
  SetFileAttributesA(pkg.Source("pkg_sample.ex_").c_str(), FILE_ATTRIBUTE_READONLY);  // as on a CD
  std::string ini = pkg.WriteIni({
      {"GENERAL", General("Pavora Sample")},
      {"FILES", "1=pkg_sample.ex_,pvsample.exe,30000,%APPPATH\r\n2=pkg_sample.da_,sample.dat,9000,%APPPATH\\Data\r\n"
                "3=pkg_notes.txt,notes.txt,22,%APPPATH\\\r\n4=pkg_tidyout.ex_,TIDYOUT.EXE,2000,%APPPATH\r\n"},
      {"ICONS", "1=Sample,%SMICON,%APPPATH\\pvsample.exe\r\n2=Sample 1.5 Notes,%SMICON,%APPPATH\\notes.txt,/view /x\r\n"},
      {"DIRECTORIES", "1=%APPPATH\r\n2=%APPPATH\\Data\r\n3=%SMICON\r\n"},
      {"REGISTRY", "1=HKEY_CURRENT_USER,\\Software\\PavoraSetupTest\\Mode,fast\r\n"
                   "2=hkey_current_user,\\Software\\PavoraSetupTest\\.,%APPPATH\r\n"
                   "3=HKEY_CURRENT_USER,\\Software\\PavoraSetupTest\\Sub\\Name,x\r\n"}});
  // Another program's file of the same name in the temporary folder must stay as it is.
  CreateDirectoryA(GetTempDir().c_str(), nullptr);
  std::string decoy = GetTempDir() + "\\pvsample.exe";
  WriteBytes(decoy, "another program's file");
  const std::vector<std::string> appDirBefore = FilesBelow(ProgramDir().substr(0, ProgramDir().size() - 1));

  TSetupInformation info(ini);
  TInstallation inst(&info);
  Choose(inst, pkg, "Pavora Sample");
  Recorder rec;
  rec.Connect(inst);
  inst.Install();

  const std::string P = pkg.Programs() + "\\Pavora Sample\\", M = pkg.Menu() + "\\Pavora Sample\\";
  EXPECT_EQ(rec.events, (std::vector<std::string>{
                            "status Creating directories...", "step", "status Copying Files...", "step",
                            "file pvsample.exe", "file sample.dat", "file notes.txt", "file TIDYOUT.EXE",
                            "status Creating shortcuts...", "step", "status Creating registry entries...", "step",
                            "status Saving uninstall log...", "step"}));

  // Files: bytes and times.
  EXPECT_EQ(ReadBytes(P + "pvsample.exe"), exe);
  EXPECT_EQ(ReadBytes(P + "Data\\sample.dat"), data);
  EXPECT_EQ(ReadBytes(P + "notes.txt"), notes);
  EXPECT_EQ(ReadBytes(P + "TIDYOUT.EXE"), tidy);
  for (auto [src, dst] : {std::pair{"pkg_sample.ex_", "pvsample.exe"}, {"pkg_notes.txt", "notes.txt"}}) {
    FILETIME a = Modified(pkg.Source(src)), b = Modified(P + dst);
    EXPECT_EQ(CompareFileTime(&a, &b), 0) << dst;
  }
  EXPECT_EQ(FilesBelow(pkg.root.Path()),
            (std::vector<std::string>{M + "Sample 1.LNK", M + "Sample.LNK", P + "Data\\sample.dat", P + "Install.log",
                                      P + "TIDYOUT.EXE", P + "notes.txt", P + "pvsample.exe"}));

  // Shortcuts, loaded back through the shell link object.
  Shortcut s1 = LoadShortcut(M + "Sample.LNK");
  EXPECT_EQ(s1.Path, P + "pvsample.exe");
  EXPECT_EQ(s1.Arguments, "");
  EXPECT_EQ(s1.Description, "Sample");
  EXPECT_EQ(s1.WorkingDirectory, "");
  Shortcut s2 = LoadShortcut(M + "Sample 1.LNK");
  EXPECT_EQ(s2.Path, P + "notes.txt");
  EXPECT_EQ(s2.Arguments, "/view /x");
  EXPECT_EQ(s2.Description, "Sample 1.5 Notes");

  // Registry values.
  EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, AppPaths + "pvsample.exe", ""), P + "pvsample.exe");
  EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, AppPaths + "pvsample.exe", "Path"), P);
  EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, Uninstall + "Pavora Sample", "DisplayName"), "Pavora Sample");
  EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, Uninstall + "Pavora Sample", "UninstallString"),
            "tidyout.exe \"" + P + "Install.log\"");
  EXPECT_EQ(RegString(HKEY_CURRENT_USER, TestKey, "Mode"), "fast");
  EXPECT_EQ(RegString(HKEY_CURRENT_USER, TestKey, ""), "%APPPATH");
  EXPECT_EQ(RegString(HKEY_CURRENT_USER, TestKey + "\\Sub", "Name"), "x");

  // The uninstall log, byte for byte.
  const std::string log =
      "[APPLICATION]\r\nPavora Sample\r\n"
      "[REGISTRY]\r\n"
      "HKEY_LOCAL_MACHINE,\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\pvsample.exe\r\n"
      "HKEY_LOCAL_MACHINE,\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Pavora Sample\r\n"
      "HKEY_CURRENT_USER,\\Software\\PavoraSetupTest\r\n"
      "hkey_current_user,\\Software\\PavoraSetupTest\r\n"
      "HKEY_CURRENT_USER,\\Software\\PavoraSetupTest\\Sub\r\n"
      "[FILES]\r\n" +
      P + "pvsample.exe\r\n" + P + "Data\\sample.dat\r\n" + P + "notes.txt\r\n" + M + "Sample.LNK\r\n" + M +
      "Sample 1.LNK\r\n" + P + "Install.log\r\n" +
      "[DIRECTORIES]\r\n" + pkg.Programs() + "\\Pavora Sample\r\n" + pkg.Programs() + "\\Pavora Sample\r\n" +
      pkg.Programs() + "\\Pavora Sample\\Data\r\n" + pkg.Menu() + "\\Pavora Sample\r\n";
  EXPECT_EQ(ReadBytes(P + "Install.log"), log);

  // The temporary copies are gone with their folder; nothing else was touched.
  EXPECT_EQ(RunTempFolders(), 0);
  EXPECT_EQ(inst.RunTempDir(), "");
  EXPECT_EQ(ReadBytes(decoy), "another program's file");
  DeleteFileA(decoy.c_str());
  EXPECT_EQ(FilesBelow(ProgramDir().substr(0, ProgramDir().size() - 1)), appDirBefore);

  // The uninstaller stand-in reads the log.
  DWORD code = 0;
  std::string report = RunCapture("\"" + HostPath(TIDYOUT_EXE) + "\" \"" + P + "Install.log\"", &code);
  EXPECT_EQ(code, 0u);
  EXPECT_NE(report.find("Application: Pavora Sample\r\n"), std::string::npos) << report;
  EXPECT_NE(report.find("File: " + P + "Install.log\r\n"), std::string::npos) << report;
  EXPECT_NE(report.find("Folder: " + pkg.Menu() + "\\Pavora Sample\r\nFolder: " + P + "Data\r\nFolder: " +
                        pkg.Programs() + "\\Pavora Sample\r\n"),
            std::string::npos)
      << report;
}

TEST_F(InstallTest, OverwriteDecisionFollowsTheAnswers) {
  enum State { None, Older, Equal, Newer };
  struct Case {
    std::vector<State> existing;
    std::vector<uint8_t> answers;
    std::vector<int> asked;    // files the question was asked about
    std::vector<bool> copied;
  } cases[] = {
      {{Newer, Equal, Older}, {oaYes}, {0}, {true, true, true}},
      {{Newer, Newer, None}, {oaNo, oaYes}, {0, 1}, {false, true, true}},
      {{Newer, Newer, Older}, {oaNo, oaNo}, {0, 1}, {false, false, true}},
      {{Newer, None, Older}, {oaNoToAll}, {0}, {false, false, false}},
      {{Older, Newer, Newer}, {oaYesToAll}, {1}, {true, true, true}},
      {{None, None, None}, {}, {}, {true, true, true}},
  };
  int n = 0;
  for (const Case& c : cases) {
    ++n;
    Package pkg("overwrite");
    std::string files;
    for (int f = 0; f < 3; ++f) {
      std::string name = "pkg_ow" + std::to_string(f) + ".ex_";
      pkg.AddSource(name, SzddEncode("new " + Content(500, f)));
      files += std::to_string(f + 1) + "=" + name + ",ow" + std::to_string(f) + ".bin,500,%APPPATH\r\n";
    }
    std::string ini = pkg.WriteIni({{"GENERAL", General("Overwrite Case")},
                                    {"FILES", files},
                                    {"ICONS", "1=Ow,%SMICON,%APPPATH\\ow0.bin\r\n"},
                                    {"DIRECTORIES", "1=%APPPATH\r\n2=%SMICON\r\n"}});
    const std::string P = pkg.Programs() + "\\Overwrite Case\\";
    CreateDirectoryA(P.c_str(), nullptr);
    for (int f = 0; f < 3; ++f) {
      std::string dest = P + "ow" + std::to_string(f) + ".bin";
      if (c.existing[f] == None) continue;
      WriteBytes(dest, "old");
      if (c.existing[f] == Newer) SetModified(dest, 2000, 1, 2, 12, 0);
      if (c.existing[f] == Equal) SetModified(dest, 2000, 1, 1, 12, 0);
      if (c.existing[f] == Older) SetModified(dest, 1999, 12, 31, 12, 0);
    }
    std::vector<int> asked;
    size_t next = 0;
    SetOverwriteQuestion([&](const std::string& installFile, const std::string& existingFile) {
      EXPECT_TRUE(InTempFolder(installFile)) << installFile;
      EXPECT_EQ(ExtractFileName(installFile), ExtractFileName(existingFile));
      asked.push_back(existingFile[existingFile.size() - 5] - '0');  // ...\\owN.bin
      return next < c.answers.size() ? c.answers[next++] : oaYes;
    });
    TSetupInformation info(ini);
    TInstallation inst(&info);
    Choose(inst, pkg, "Overwrite Case");
    Recorder rec;
    rec.Connect(inst);
    inst.Install();
    EXPECT_EQ(asked, c.asked) << "case " << n;
    for (int f = 0; f < 3; ++f) {
      std::string dest = P + "ow" + std::to_string(f) + ".bin";
      bool copied = ReadBytes(dest) == "new " + Content(500, f);
      EXPECT_EQ(copied, c.copied[f]) << "case " << n << " file " << f;
      bool logged = std::find(inst.FileLog.begin(), inst.FileLog.end(), dest) != inst.FileLog.end();
      EXPECT_EQ(logged, c.copied[f]) << "case " << n << " file " << f;
    }
    EXPECT_EQ(RunTempFolders(), 0);
  }
}

TEST_F(InstallTest, RefusedInputsStopWithTheirErrors) {
  struct Case {
    const char* what;
    std::string files, icons, directories, registry;
    std::string message;  // expected start of the message; "<root>" stands for the package root
    bool sourceCut = false;
  } cases[] = {
      {"missing source", "1=pkg_none.txt,r.txt,1,%APPPATH\r\n", "1=R,%SMICON,%APPPATH\\r.txt\r\n",
       "1=%APPPATH\r\n", "", "File not found"},
      {"truncated source", "1=pkg_r.txt,r.txt,1,%APPPATH\r\n", "1=R,%SMICON,%APPPATH\\r.txt\r\n", "1=%APPPATH\r\n",
       "", "Unable to uncompress or copy: " + GetTempDir() + "\\Setup", true},
      {"folder that must exist", "1=pkg_r.txt,r.txt,1,%APPPATH\r\n", "1=R,%SMICON,%APPPATH\\r.txt\r\n",
       "1=%APPPATH\r\n2=<root>\\Missing\r\n", "", "Unable to create path: <root>\\Missing"},
      {"destination folder missing", "1=pkg_r.txt,r.txt,1,<root>\\Nowhere\r\n", "1=R,%SMICON,%APPPATH\\r.txt\r\n",
       "1=%APPPATH\r\n", "", "Invalid filename"},
      {"shortcut folder missing", "1=pkg_r.txt,r.txt,1,%APPPATH\r\n", "1=R,<root>\\NoMenu,%APPPATH\\r.txt\r\n",
       "1=%APPPATH\r\n", "", "Unable to create shortcut: <root>\\NoMenu\\R.LNK"},
  };
  for (const Case& c : cases) {
    Package pkg("refused");
    auto rooted = [&](std::string s) {
      for (size_t p; (p = s.find("<root>")) != std::string::npos;) s.replace(p, 6, pkg.root.Path());
      return s;
    };
    std::string image = SzddEncode(Content(4000, 9));
    pkg.AddSource("pkg_r.txt", c.sourceCut ? image.substr(0, image.size() / 2) : image);
    std::map<std::string, std::string> sections = {{"GENERAL", General("Refused Case")},
                                                   {"FILES", rooted(c.files)},
                                                   {"ICONS", rooted(c.icons)},
                                                   {"DIRECTORIES", rooted(c.directories)}};
    if (!c.registry.empty()) sections["REGISTRY"] = c.registry;
    TSetupInformation info(pkg.WriteIni(sections));
    TInstallation inst(&info);
    Choose(inst, pkg, "Refused Case");
    Recorder rec;
    rec.Connect(inst);
    std::string message = Message(inst);
    std::string expected = rooted(c.message);
    EXPECT_EQ(message.substr(0, expected.size()), expected) << c.what << ": " << message;
    EXPECT_FALSE(FileExists(inst.LogFileName)) << c.what;
    EXPECT_EQ(std::count(inst.FileLog.begin(), inst.FileLog.end(), rooted("<root>\\NoMenu\\R.LNK")), 0) << c.what;
    EXPECT_EQ(RunTempFolders(), 0) << c.what;
    std::vector<std::string> left = FilesBelow(pkg.root.Path());
    for (const auto& f : left)  // only inside the program and menu folders
      EXPECT_TRUE(f.rfind(pkg.Programs() + "\\Refused Case\\", 0) == 0 ||
                  f.rfind(pkg.Menu() + "\\Refused Case\\", 0) == 0)
          << c.what << ": " << f;
  }
}

TEST_F(InstallTest, DescriptionWithoutShortcutsIsRefusedBeforeAnythingIsWritten) {
  struct Case {
    const char* what;
    const char* icons;  // nullptr: no ICONS section at all
  } cases[] = {
      {"section missing", nullptr},
      {"section empty", ""},
      {"keys without values", "1=\r\n2=\r\n"},
  };
  for (const Case& c : cases) {
    Package pkg("noicons");
    pkg.AddSource("pkg_r.txt", SzddEncode(Content(4000, 9)));
    std::map<std::string, std::string> sections = {
        {"GENERAL", General("Refused Case")},
        {"FILES", "1=pkg_r.txt,pvsample.exe,4000,%APPPATH\r\n"},
        {"DIRECTORIES", "1=%APPPATH\r\n2=%SMICON\r\n"},
        {"REGISTRY", "1=HKEY_CURRENT_USER,\\Software\\PavoraSetupTest\\Mode,fast\r\n"}};
    if (c.icons) sections["ICONS"] = c.icons;
    const std::string ini = pkg.WriteIni(sections);
    // As the program does: the installation runs only on a description that was read.
    std::string failure;
    try {
      TSetupInformation info(ini);
      TInstallation inst(&info);
      Choose(inst, pkg, "Refused Case");
      failure = Message(inst);
    } catch (const EInvalidIni& e) {
      failure = "EInvalidIni: " + e.Message;
    }
    EXPECT_EQ(failure, "EInvalidIni: Unable to read ICONS section of ini file") << c.what;
    EXPECT_EQ(FilesBelow(pkg.root.Path()), std::vector<std::string>{}) << c.what;
    EXPECT_FALSE(DirectoryExists(pkg.Programs() + "\\Refused Case")) << c.what;
    EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, AppPaths + "pvsample.exe", ""), "<missing>") << c.what;
    EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, Uninstall + "Refused Case", "DisplayName"), "<missing>") << c.what;
    EXPECT_EQ(RegString(HKEY_CURRENT_USER, TestKey, "Mode"), "<missing>") << c.what;
    EXPECT_EQ(RunTempFolders(), 0) << c.what;
  }
}

namespace {
class WalkInstallation : public TInstallation {
public:
  using TInstallation::CreateDirectories;
  using TInstallation::CreatePath;
  using TInstallation::TInstallation;
};
}  // namespace

TEST_F(InstallTest, FolderWalkCreatesAndLogsAfterTheMarker) {
  Package pkg("walk");
  const std::string R = pkg.root.Path();
  struct Case {
    std::string entry;
    std::vector<std::string> before;  // folders made first
    std::vector<std::string> logged;
    std::string failure;
  } cases[] = {
      {"%APPPATH", {}, {"<P>\\Demo", "<P>\\Demo\\Bin"}, ""},
      {"%APPPATH", {"<P>\\Demo"}, {"<P>\\Demo", "<P>\\Demo\\Bin"}, ""},
      {"<R>\\Tools\\\\New\\", {"<R>\\Tools"}, {"<R>\\Tools\\New"}, ""},
      {"<R>\\Tools", {}, {}, "Unable to create path: <R>\\Tools"},
      {"<R>\\Tools\\\\", {"<R>\\Tools"}, {}, ""},
      {"<R>\\A\\\\B\\C\\D", {"<R>\\A"}, {"<R>\\A\\B", "<R>\\A\\B\\C", "<R>\\A\\B\\C\\D"}, ""},
      {"<R>\\Base\\\\X", {}, {"<R>\\Base\\X"}, "Unable to create path: <R>\\Base\\X"},
      // A share's leading "\\" is not the marker: nothing above the marker is made or logged.
      {"\\\\nosuchserver\\share\\\\Demo", {}, {"\\\\nosuchserver\\share\\Demo"},
       "Unable to create path: \\\\nosuchserver\\share\\Demo"},

      // A special folder given with a trailing "\" brings no marker: the folder must exist.
      {"%PERSONAL\\PvSetupNoMarker", {}, {}, "Unable to create path: <D>\\PvSetupNoMarker"},
  };
  char personal[MAX_PATH] = {};
  SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, personal);
  const std::string D = StripTrailingBackslash(personal);
  for (const Case& c : cases) {
    auto expand = [&](std::string s) {
      for (size_t p; (p = s.find("<R>")) != std::string::npos;) s.replace(p, 3, R);
      for (size_t p; (p = s.find("<P>")) != std::string::npos;) s.replace(p, 3, pkg.Programs());
      for (size_t p; (p = s.find("<D>")) != std::string::npos;) s.replace(p, 3, D);
      return s;
    };
    for (const char* d : {"Tools", "A", "Base"}) RemoveTree(R + "\\" + d);
    RemoveTree(pkg.Programs() + "\\Demo");
    for (const auto& d : c.before) CreateDirectoryA(expand(d).c_str(), nullptr);
    pkg.AddSource("pkg_w.txt", "w");
    TSetupInformation info(pkg.WriteIni({{"GENERAL", General("Walk")},
                                         {"FILES", "1=pkg_w.txt,w.txt,1,%APPPATH\r\n"},
                                         {"ICONS", "1=W,%SMICON,%APPPATH\\w.txt\r\n"},
                                         {"DIRECTORIES", "1=" + expand(c.entry) + "\r\n"}}));
    WalkInstallation inst(&info);
    inst.Directory = pkg.Programs();
    inst.NewDirectory = "Demo\\Bin";
    std::string failure;
    try {
      inst.CreateDirectories();
    } catch (const EInstallError& e) {
      failure = e.Message;
    }
    std::vector<std::string> logged;
    for (const auto& l : c.logged) logged.push_back(expand(l));
    EXPECT_EQ(inst.DirectoryLog, logged) << c.entry;
    EXPECT_EQ(failure, expand(c.failure)) << c.entry;
    if (c.failure.empty()) {
      for (const auto& l : logged) EXPECT_TRUE(DirExists(l)) << l;
    }
  }
  EXPECT_FALSE(DirExists(R + "\\Programs\\Demo\\Bin\\Install.log"));
  EXPECT_FALSE(DirExists(D + "\\PvSetupNoMarker"));
}

TEST_F(InstallTest, DescriptionWithEveryAcceptedOddFormInstallsAsWritten) {
  Package pkg("oddforms");
  const std::string exe = Content(12000, 21), data = Content(3000, 22), notes = "Odd notes.\r\n";
  pkg.AddSource("pkg_odd.ex_", SzddEncode(exe, 'e'));
  pkg.AddSource("pkg_data.da_", SzddEncode(data, 't'));
  pkg.AddSource("pkg_notes.txt", notes);
  // Written by hand: letter case, blanks and tabs around keys and values, quotes, comments,
  // lines without "=" or without a value, repeated keys and sections, LF-only line ends, fields
  // after the last one read, "\\" and a trailing "\" in folders.
  const std::string ini = pkg.Source("Setup.INI");
  WriteBytes(ini,
             "; a description written by hand\r\n"
             "Stray=before any section\r\n"
             "[general]\r\n"
             "title = \"Odd Forms\" \r\n"
             "Executable=odd.exe\n"
             "  ReadMe\t=\tpkg_readme.txt  \r\n"
             "License='pkg_licence.txt'\r\n"
             "Directory=%PROGRAMFILES\r\n"
             "NewDirectory=Odd Forms\r\n"
             "StartMenu=%PROGRAMDIR\r\n"
             "NewMenu=Odd Forms\r\n"
             "TotalSize= 1024 \r\n"
             "Route=012345\r\n"
             "RUN=%APPPATH\\odd.exe\r\n"
             "Run Description=Start=now?\r\n"
             "Title=Second title\r\n"
             "[Files]\r\n"
             ";1=commented,out,1,%APPPATH\r\n"
             "1=pkg_odd.ex_, odd.exe ,$400,%APPPATH\\\r\n"
             "2 = pkg_data.da_,data.dat, -12 ,%APPPATH\\Data,ignored field\n"
             "Note\r\n"
             "3=\"pkg_notes.txt,notes.txt,0,%APPPATH\\\\Docs\"\r\n"
             "2=pkg_none.txt,none.txt,1,%APPPATH\r\n"
             "Extra=\r\n"
             "\r\n"
             "[ICONS]\r\n"
             "1=Odd,%SMICON,%APPPATH\\odd.exe\r\n"
             "2=Odd Notes 1.0,%SMICON,%APPPATH\\Docs\\notes.txt,\r\n"
             "[DIRECTORIES]\r\n"
             "2=%APPPATH\\Data\r\n"
             "1=%APPPATH\r\n"
             "3=%APPPATH\\\\Docs\\\r\n"
             "4=%SMICON\r\n"
             "[REGISTRY]\r\n"
             "1=hkey_current_user,\\Software\\PavoraSetupTest\\.,'quoted default'\r\n"
             "2=HKEY_CURRENT_USER,\\Software\\PavoraSetupTest\\Mode,fast,extra\r\n"
             "[FILES]\r\n"
             "4=pkg_none.txt,none.txt,1,%APPPATH\r\n");
  pkg.written.push_back(ini);

  TSetupInformation info(ini);
  EXPECT_EQ(info.Title, "Odd Forms");
  EXPECT_EQ(info.ReadMe, "pkg_readme.txt");
  EXPECT_EQ(info.License, "pkg_licence.txt");
  EXPECT_EQ(info.Run, "%APPPATH\\odd.exe");
  EXPECT_EQ(info.RunDescription, "Start=now?");
  EXPECT_EQ(info.TotalSize, 1024);
  ASSERT_EQ(info.Files.size(), 3u);
  EXPECT_EQ(info.Files[0].Size, 0x400);
  EXPECT_EQ(info.Files[1].Size, -12);
  EXPECT_EQ(info.Files[2].DestDir, "%APPPATH\\\\Docs");
  ASSERT_EQ(info.Icons.size(), 2u);
  EXPECT_EQ(info.Icons[1].Arguments, "");
  EXPECT_EQ(info.Directories,
            (std::vector<std::string>{"%APPPATH", "%APPPATH\\Data", "%APPPATH\\\\Docs\\", "%SMICON"}));
  ASSERT_EQ(info.RegistryItems.size(), 2u);
  EXPECT_EQ(info.RegistryItems[0].Value, "'quoted default'");

  TInstallation inst(&info);
  Choose(inst, pkg, "Odd Forms");
  Recorder rec;
  rec.Connect(inst);
  inst.Install();

  const std::string P = pkg.Programs() + "\\Odd Forms\\", M = pkg.Menu() + "\\Odd Forms\\";
  EXPECT_EQ(FilesBelow(pkg.root.Path()),
            (std::vector<std::string>{M + "Odd Notes 1.LNK", M + "Odd.LNK", P + "Data\\data.dat", P + "Docs\\notes.txt",
                                      P + "Install.log", P + "odd.exe"}));
  EXPECT_EQ(ReadBytes(P + "odd.exe"), exe);
  EXPECT_EQ(ReadBytes(P + "Data\\data.dat"), data);
  EXPECT_EQ(ReadBytes(P + "Docs\\notes.txt"), notes);
  EXPECT_EQ(LoadShortcut(M + "Odd Notes 1.LNK").Path, P + "Docs\\notes.txt");
  EXPECT_EQ(RegString(HKEY_CURRENT_USER, TestKey, ""), "'quoted default'");
  EXPECT_EQ(RegString(HKEY_CURRENT_USER, TestKey, "Mode"), "fast");
  // The second name keeps its trailing blank, which the file system drops.
  EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, AppPaths + "odd.exe ", ""), P + "odd.exe ");
  const std::string log =
      "[APPLICATION]\r\nOdd Forms\r\n"
      "[REGISTRY]\r\n"
      "HKEY_LOCAL_MACHINE,\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\odd.exe \r\n"
      "HKEY_LOCAL_MACHINE,\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Odd Forms\r\n"
      "hkey_current_user,\\Software\\PavoraSetupTest\r\n"
      "HKEY_CURRENT_USER,\\Software\\PavoraSetupTest\r\n"
      "[FILES]\r\n" +
      P + "odd.exe \r\n" + P + "Data\\data.dat\r\n" + P + "Docs\\notes.txt\r\n" + M + "Odd.LNK\r\n" + M +
      "Odd Notes 1.LNK\r\n" + P + "Install.log\r\n" +
      "[DIRECTORIES]\r\n" + pkg.Programs() + "\\Odd Forms\r\n" + pkg.Programs() + "\\Odd Forms\r\n" + pkg.Programs() +
      "\\Odd Forms\\Data\r\n" + pkg.Programs() + "\\Odd Forms\r\n" + pkg.Programs() + "\\Odd Forms\\Docs\r\n" +
      pkg.Menu() + "\\Odd Forms\r\n";
  EXPECT_EQ(ReadBytes(P + "Install.log"), log);
  RegDeleteTree(HKEY_LOCAL_MACHINE, AppPaths + "odd.exe ");
  RegDeleteTree(HKEY_LOCAL_MACHINE, Uninstall + "Odd Forms");
}

// Descriptions and choices that would write outside the user's folders, or fail after files were
// copied, are refused before anything is made.
#include <gtest/gtest.h>
#include <objbase.h>
#include <algorithm>
#include <map>
#include "fd_com.h"
#include "install_engine.h"
#include "reg_utl.h"
#include "setup_checks.h"
#include "setup_test_support.h"
#include "sys_folders.h"
#include "szdd_encoder.h"

using namespace setuptest;

namespace {

// Every name a refused description in this file uses for what it would make starts so.
const std::string Mark = "pvrefused";
// Lower-cased, this title starts with the mark, so folders, menus and keys named after it pass
// Marked.
const std::string Title = "PvRefused Case";
// This key does not begin with the mark, so Marked passes it by: Snapshot has to list it by its
// own path, and TearDown has to delete it.
const std::string TestKey = "Software\\PavoraSetupTest";
// The trailing backslash is part of the constant, because callers append "App Paths" or
// "Uninstall" directly to it.
const std::string WindowsKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\";

// Searching backwards from position 0 can match at position 0 alone, so this is a prefix test. The
// name is lower-cased first because Windows keeps the case of names but ignores it when comparing
// them.
bool Marked(const std::string& name) { return LowerCase(name).rfind(Mark, 0) == 0; }

// The marked entries of one folder, and everything below them; with runFolders also the
// temporary folders of installations ("Setup...").
void ListMarked(const std::string& dir, std::vector<std::string>& out, bool runFolders = false) {
  // The filter holds for the first level; below a kept folder ListTree adds the contents whatever
  // their names, so a file made inside a marked folder that already existed still changes the
  // snapshot.
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA((dir + "\\*").c_str(), &fd);
  // A folder that cannot be opened adds nothing. If an installation then created it with marked
  // entries inside, the second snapshot would show them.
  if (h == INVALID_HANDLE_VALUE) return;
  do {
    std::string n = fd.cFileName;
    if (!Marked(n) && !(runFolders && n.rfind("Setup", 0) == 0)) continue;
    out.push_back(dir + "\\" + n);
    if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ListTree(dir + "\\" + n, out);
  } while (FindNextFileA(h, &fd));
  FindClose(h);
}

// Subkeys and values of a key, below it as deep as depth; with marked, only marked names at the
// first level.
void ListKey(HKEY root, const std::string& name, const std::string& shown, int depth, bool marked,
             std::vector<std::string>& out) {
  // Names of subkeys are gathered while the key is open and followed after it is closed, so the
  // recursion does not hold a chain of open handles.
  HKEY key;
  // An empty name opens the root itself, which is how values written straight onto
  // HKEY_CURRENT_USER come into view.
  if (RegOpenKeyExA(root, name.empty() ? nullptr : name.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return;
  char buf[1024];
  std::vector<std::string> subkeys;
  for (DWORD i = 0;; ++i) {
    // The call overwrites len with the length of the name it returned, so the full buffer size has
    // to be set again in each round; otherwise a short name would leave too little room for a
    // longer one after it.
    DWORD len = sizeof buf;
    if (RegEnumKeyExA(key, i, buf, &len, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
    if (!marked || Marked(buf) || std::string(buf) == Title) subkeys.push_back(buf);
  }
  for (DWORD i = 0;; ++i) {
    DWORD len = sizeof buf;
    BYTE data[2048];
    DWORD size = sizeof data, type = 0;
    if (RegEnumValueA(key, i, buf, &len, nullptr, &type, data, &size) != ERROR_SUCCESS) break;
    // A key's default value has an empty name and could not carry the mark, so it is kept even in
    // marked mode. The case that writes the default value of the root depends on this.
    if (!marked || Marked(buf) || buf[0] == '\0')
      out.push_back(shown + "=" + buf + ":" + std::string(reinterpret_cast<char*>(data), size));
  }
  RegCloseKey(key);
  for (const auto& s : subkeys) {
    // Below the root itself the path must not start with a backslash, so the separator is added
    // just when there is a name before it.
    std::string path = name.empty() ? s : name + "\\" + s;
    out.push_back(shown + "\\" + s);
    // Names below a kept key are free, so the recursion passes false for marked. With depth 3,
    // four levels of subkey names are listed; the keys of the fourth level appear by name without
    // their values.
    if (depth > 0) ListKey(root, path, shown + "\\" + s, depth - 1, false, out);
  }
}

// Keeps the drive letter and colon, such as "D:" from "D:\work". ListMarked adds the backslash
// itself.
std::string CurrentDriveRoot() {
  char buf[MAX_PATH];
  GetCurrentDirectoryA(MAX_PATH, buf);
  return std::string(buf).substr(0, 2);
}

// What a refused installation must leave as it was: the test folders, the marked entries of
// the drive roots, the temporary, setup and Windows folders, and the registry keys the engine
// writes, with the marked names at the roots.
std::vector<std::string> Snapshot(const Package& pkg) {
  // The lists are gathered in one vector so that two snapshots can be compared with a single
  // equality.
  std::vector<std::string> out;
  // Cutting the path at its last backslash gives the parent of the package root, so a folder that
  // lands one level above the package is noticed as well.
  ListTree(pkg.root.Path().substr(0, pkg.root.Path().rfind('\\')), out);
  // If the current drive is C:, its entries are listed twice, but in both snapshots alike, so
  // comparing them still works. The last character of ProgramDir() is cut off because ListMarked
  // adds its own separator.
  for (const std::string& dir : {std::string("C:"), CurrentDriveRoot(), ProgramDir().substr(0, ProgramDir().size() - 1),
                                 StripTrailingBackslash(GetWindowsDir())})
    ListMarked(dir, out);
  // This is the one folder listed with runFolders, so a temporary "Setup..." folder left behind by
  // a refused installation makes the snapshots differ.
  ListMarked(GetTempDir(), out, true);
  // The root of HKEY_CURRENT_USER holds many foreign keys, so just marked names and the default
  // value are taken. The test's own key, two lines on, is listed in full.
  ListKey(HKEY_CURRENT_USER, "", "HKCU", 3, true, out);
  ListKey(HKEY_CURRENT_USER, "Software", "HKCU\\Software", 3, true, out);
  ListKey(HKEY_CURRENT_USER, TestKey, "HKCU\\" + TestKey, 3, false, out);
  ListKey(HKEY_LOCAL_MACHINE, "SOFTWARE", "HKLM\\SOFTWARE", 3, true, out);
  ListKey(HKEY_LOCAL_MACHINE, WindowsKey + "App Paths", "AppPaths", 3, true, out);
  ListKey(HKEY_LOCAL_MACHINE, WindowsKey + "Uninstall", "Uninstall", 3, true, out);
  // Neither files nor registry entries are promised to come in a fixed order; sorted lists are
  // equal exactly when they hold the same entries.
  std::sort(out.begin(), out.end());
  return out;
}

// GENERAL of the refused cases: the base folders lie in the package root, so that the wizard's
// first choices are the test's folders.
std::map<std::string, std::string> GeneralOf(const Package& pkg) {
  // The executable has the name under which the FILES entry installs its file, so the App Paths
  // key made for it carries the mark and is found by Snapshot and removed by TearDown. The empty
  // values are valid and leave nothing to show or run.
  return {{"Title", Title},           {"Executable", "pvrefused.txt"}, {"ReadMe", ""},
          {"License", ""},            {"Directory", pkg.Programs()},  {"NewDirectory", Title},
          {"StartMenu", pkg.Menu()},  {"NewMenu", Title},             {"TotalSize", "1"},
          {"Route", "5"},             {"Run", ""},                    {"Run Description", ""}};
}

// Writes one "key=value" line for each pair. A map holds a key once, so a case that sets a key
// replaces the accepted value and does not add a second line.
std::string Lines(const std::map<std::string, std::string>& values) {
  std::string out;
  for (const auto& [k, v] : values) out += k + "=" + v + "\r\n";
  return out;
}

// Reads the description and installs it with the wizard's first choices; the failure's text.
std::string ReadAndInstall(const std::string& ini) {
  // Reading and installing share one try block: a case passes whichever of the two refuses it, as
  // long as the text matches and the snapshot is unchanged.
  try {
    TSetupInformation info(ini);
    TInstallation inst(&info);
    DefaultChoices(info, inst);
    inst.Title = info.Title;
    // Progress is thrown away here; the test of the wizard's choices records it to show that none
    // was reported.
    inst.OnStatus = [](const std::string&) {};
    inst.OnStep = [] {};
    inst.OnFileCopy = [](const std::string&) {};
    inst.Install();
    return "";
  } catch (const EInvalidIni& e) {
    // The prefix makes the type of the exception part of the compared text. A size such as
    // "1e5000" fails with a different type, so its expected text has no prefix.
    return "EInvalidIni: " + e.Message;
  } catch (const Exception& e) {
    return e.Message;
  }
}

// Built with the same prefix that ReadAndInstall adds, so expected and actual text can be compared
// whole.
std::string SectionError(const std::string& section) {
  return "EInvalidIni: Unable to read " + section + " section of ini file";
}

// Gives each test COM, a harmless current directory and a clean-up of the registry keys that the
// accepted description makes.
class RefusedTest : public ::testing::Test {
protected:
  // A root-relative path that got through would land on the current drive: let that be the
  // prefix's drive, not the build machine's own root.
  void SetUp() override {
    CoInitialize(nullptr);
    char dir[MAX_PATH];
    GetCurrentDirectoryA(MAX_PATH, dir);
    saved_ = dir;
    // The folder may not exist yet, and changing into a missing folder would fail and leave the
    // old current directory in force. If it exists already, the call fails without effect.
    CreateDirectoryA(GetTempDir().c_str(), nullptr);
    SetCurrentDirectoryA(GetTempDir().c_str());
  }
  // Runs after failed expectations too, so keys made by an installation that should have been
  // refused do not reach the next test. Keys that do not exist are no concern here.
  void TearDown() override {
    SetCurrentDirectoryA(saved_.c_str());
    RegDeleteTree(HKEY_CURRENT_USER, TestKey);
    RegDeleteTree(HKEY_LOCAL_MACHINE, WindowsKey + "App Paths\\pvrefused.txt");
    // Covers the common title; a test that installs under another title has to delete that
    // Uninstall key itself.
    RegDeleteTree(HKEY_LOCAL_MACHINE, WindowsKey + "Uninstall\\" + Title);
    CoUninitialize();
  }
  // The directory to go back to, since the current directory belongs to the whole process and
  // later tests would inherit the change.
  std::string saved_;
};

}  // namespace

// Each case alters one entry of a description that is otherwise accepted, so the refusal can be
// put down to that entry. The accepted form is installed at the end as the counter-check.
TEST_F(RefusedTest, DescriptionsThatLeaveTheirFoldersOrFailLateAreRefusedBeforeAnythingIsMade) {
  // A registry key name may have 255 characters and this one has 256. "Mode" is the name of the
  // value, not a further key.
  const std::string longKey = "\\Software\\PavoraSetupTest\\" + std::string(256, 'k') + "\\Mode";
  // The title case is just past its limit: the Uninstall prefix has 52 characters and the title 9
  // + 200, together 261 against a MAX_PATH of 260. In the path cases "%APPPATH\..\..\pvrefused"
  // climbs from Programs\PvRefused Case through Programs to the package root, which Snapshot
  // lists.
  struct Case {
    const char* what;
    const char* section;  // the section that differs from the accepted description
    // The key is set in the section above: "1" replaces the accepted first entry, and a GENERAL
    // key replaces that one value.
    std::string key, value;
    // The complete text from ReadAndInstall, so being refused for a different section also fails
    // the case.
    std::string failure;
  } cases[] = {
      {"title too long for its key", "GENERAL", "Title", Mark + std::string(200, 't'), SectionError("GENERAL")},
      {"program folder above the base", "GENERAL", "NewDirectory", "..\\" + Mark, SectionError("GENERAL")},
      {"program folder a device", "GENERAL", "NewDirectory", Mark + "\\CON", SectionError("GENERAL")},
      {"size that overflows", "GENERAL", "TotalSize", "1e5000", "'1e5000' is not a valid floating point value"},
      {"destination above the program folder", "FILES", "1", "pkg_r.txt,pvrefused.txt,1,%APPPATH\\..\\..\\" + Mark,
       SectionError("FILES")},
      {"destination above, with slashes", "FILES", "1", "pkg_r.txt,pvrefused.txt,1,%APPPATH/../" + Mark,
       SectionError("FILES")},
      {"destination this folder", "FILES", "1", "pkg_r.txt,pvrefused.txt,1,%APPPATH\\.", SectionError("FILES")},
      {"destination of dots", "FILES", "1", "pkg_r.txt,pvrefused.txt,1,%APPPATH\\...", SectionError("FILES")},
      {"empty destination: the drive's root", "FILES", "1", "pkg_r.txt,pvrefused.txt,1,", SectionError("FILES")},
      {"destination that expands to nothing", "FILES", "1", "pkg_r.txt,pvrefused.txt,1,%CONTROLS",
       SectionError("FILES")},
      {"destination name a device", "FILES", "1", "pkg_r.txt,CON,1,%APPPATH", SectionError("FILES")},
      {"destination name a device with extension", "FILES", "1", "pkg_r.txt,nul.txt,1,%APPPATH",
       SectionError("FILES")},
      {"destination name not a name", "FILES", "1", "pkg_r.txt,pvrefused|x.txt,1,%APPPATH", SectionError("FILES")},
      {"destination name that expands to a path", "FILES", "1", "pkg_r.txt,%FONTS,1,%APPPATH",
       SectionError("FILES")},
      {"source a device", "FILES", "1", "AUX,pvrefused.txt,1,%APPPATH", SectionError("FILES")},
      {"shortcut name a path", "ICONS", "1", "..\\..\\..\\" + Mark + ",%SMICON,%APPPATH\\pvrefused.txt",
       SectionError("ICONS")},
      {"shortcut name a device", "ICONS", "1", "AUX,%SMICON,%APPPATH\\pvrefused.txt", SectionError("ICONS")},
      {"shortcut folder above the menu folder", "ICONS", "1", "R,%SMICON\\..\\..,%APPPATH\\pvrefused.txt",
       SectionError("ICONS")},
      {"shortcut folder that expands to nothing", "ICONS", "1", "R,%NETWORK,%APPPATH\\pvrefused.txt",
       SectionError("ICONS")},
      {"folder above the program folder", "DIRECTORIES", "1", "%APPPATH\\..\\..\\" + Mark,
       SectionError("DIRECTORIES")},
      {"folder with this folder in it", "DIRECTORIES", "1", "%APPPATH\\.\\" + Mark, SectionError("DIRECTORIES")},
      {"folder that expands to nothing", "DIRECTORIES", "1", "%PRINTERS", SectionError("DIRECTORIES")},
      {"folder a device", "DIRECTORIES", "1", "%APPPATH\\COM1", SectionError("DIRECTORIES")},
      {"value on the root", "REGISTRY", "1", "HKEY_CURRENT_USER,\\" + Mark + ",x", SectionError("REGISTRY")},
      {"value on the root without a backslash", "REGISTRY", "1", "HKEY_CURRENT_USER," + Mark + ",x",
       SectionError("REGISTRY")},
      {"default value of the root", "REGISTRY", "1", "HKEY_CURRENT_USER,\\.,x", SectionError("REGISTRY")},
      {"key on the root, value on the root", "REGISTRY", "1", "HKEY_CURRENT_USER,\\" + Mark + "\\,x",
       SectionError("REGISTRY")},
      {"root the engine does not know", "REGISTRY", "1", "HKEY_CLASSES_ROOT,\\Software\\PavoraSetupTest\\X,y",
       SectionError("REGISTRY")},
      {"key name too long", "REGISTRY", "1", "HKEY_CURRENT_USER," + longKey + ",x", SectionError("REGISTRY")},
  };
  Package pkg("refused");
  // The source file is present and properly compressed, so a case cannot fail merely because there
  // is nothing to copy.
  pkg.AddSource("pkg_r.txt", SzddEncode(Content(4000, 9)));
  // Called with a null pointer it gives the accepted description, which keeps the counter-check
  // and the refused cases built from the same text.
  auto description = [&](const Case* c) {
    std::map<std::string, std::string> general = GeneralOf(pkg);
    std::map<std::string, std::map<std::string, std::string>> sections = {
        {"FILES", {{"1", "pkg_r.txt,pvrefused.txt,4000,%APPPATH"}}},
        {"ICONS", {{"1", "R,%SMICON,%APPPATH\\pvrefused.txt"}}},
        {"DIRECTORIES", {{"1", "%APPPATH"}, {"2", "%SMICON"}}},
        {"REGISTRY", {{"1", "HKEY_CURRENT_USER,\\Software\\PavoraSetupTest\\Mode,fast"}}}};
    // GENERAL is held as a map of its own, apart from the list sections, so a change to it has to
    // go there.
    if (c && std::string(c->section) == "GENERAL") general[c->key] = c->value;
    else if (c) sections[c->section][c->key] = c->value;
    std::map<std::string, std::string> text = {{"GENERAL", Lines(general)}};
    for (const auto& [name, values] : sections) text[name] = Lines(values);
    return pkg.WriteIni(text);
  };

  for (const Case& c : cases) {
    // The description is written before the first snapshot; written after it, the file itself
    // could count as something the installation made.
    const std::string ini = description(&c);
    const std::vector<std::string> before = Snapshot(pkg);
    EXPECT_EQ(ReadAndInstall(ini), c.failure) << c.what;
    // Compared even when the message was right, because an engine that copies first and refuses
    // afterwards would give the same message.
    EXPECT_EQ(Snapshot(pkg), before) << c.what;
  }

  // The same description without the refused entry installs, and the snapshot sees it.
  const std::string ini = description(nullptr);
  // Taken afresh so that the check below can require the entries to be absent before and present
  // after.
  const std::vector<std::string> before = Snapshot(pkg);
  EXPECT_EQ(ReadAndInstall(ini), "");
  const std::vector<std::string> after = Snapshot(pkg);
  const std::string P = pkg.Programs() + "\\" + Title + "\\";
  // One sample of each kind of trace: copied file, log, shortcut, App Paths key and Uninstall key.
  // If Snapshot were blind to one of these, equal snapshots in the refused cases would say nothing
  // about it.
  for (const std::string& made : {P + "pvrefused.txt", P + "Install.log", pkg.Menu() + "\\" + Title + "\\R.LNK",
                                  std::string("AppPaths\\pvrefused.txt"), "Uninstall\\" + Title})
    EXPECT_TRUE(std::count(after.begin(), after.end(), made) == 1 && std::count(before.begin(), before.end(), made) == 0)
        << made;
}

// Here the description is valid and is read without failure; the bad folder is set on the
// installation afterwards, as a user's entry in the wizard would be. Install itself therefore has
// to check the folders.
TEST_F(RefusedTest, ChoicesThatLeaveTheBaseFoldersAreRefusedBeforeAnythingIsMade) {
  // A bad program folder is reported as a GENERAL error and a bad menu folder as an ICONS error.
  // "PvRefused Case\..\..\pvrefused" starts with a harmless step but ends beside Programs, so
  // looking at the first step alone would not be enough.
  struct Case {
    const char* what;
    std::string directory, newDirectory, startMenu, newMenu;  // "" keeps the description's
    std::string failure;
  } cases[] = {
      {"program folder above the base", "", "..\\" + Mark, "", "", SectionError("GENERAL")},
      {"program folder that climbs out", "", Title + "\\..\\..\\" + Mark, "", "", SectionError("GENERAL")},
      {"program folder a device", "", "LPT1", "", "", SectionError("GENERAL")},
      {"base folder with a parent step", "<root>\\Programs\\..", "", "", "", SectionError("GENERAL")},
      {"menu folder above the start menu", "", "", "", "..\\" + Mark, SectionError("ICONS")},
      {"start menu folder with a parent step", "", "", "<root>\\Menu\\..\\..", "", SectionError("ICONS")},
  };
  Package pkg("refusedchoice");
  pkg.AddSource("pkg_r.txt", SzddEncode(Content(4000, 9)));
  std::map<std::string, std::string> general = GeneralOf(pkg);
  const std::string ini = pkg.WriteIni({{"GENERAL", Lines(general)},
                                        {"FILES", "1=pkg_r.txt,pvrefused.txt,4000,%APPPATH\r\n"},
                                        {"ICONS", "1=R,%SMICON,%APPPATH\\pvrefused.txt\r\n"},
                                        {"DIRECTORIES", "1=%APPPATH\r\n2=%SMICON\r\n"}});
  for (const Case& c : cases) {
    // The table is set up before the package exists, so "<root>" holds the place of its path until
    // then. The loop ends because a Windows path cannot contain "<" and so cannot bring the marker
    // back.
    auto rooted = [&](std::string s) {
      for (size_t p; (p = s.find("<root>")) != std::string::npos;) s.replace(p, 6, pkg.root.Path());
      return s;
    };
    const std::vector<std::string> before = Snapshot(pkg);
    // Both objects are made anew for each case, so a folder chosen in one does not carry over to
    // the next.
    TSetupInformation info(ini);
    TInstallation inst(&info);
    DefaultChoices(info, inst);
    // Applied after DefaultChoices, which would otherwise overwrite the case's folder; empty
    // fields leave the default in place.
    if (!c.directory.empty()) inst.Directory = rooted(c.directory);
    if (!c.newDirectory.empty()) inst.NewDirectory = c.newDirectory;
    if (!c.startMenu.empty()) inst.StartMenu = rooted(c.startMenu);
    if (!c.newMenu.empty()) inst.NewMenu = c.newMenu;
    inst.Title = info.Title;
    // Status texts, steps and file names go into one list. It has to stay empty: a single entry
    // would mean that Install had begun its work before refusing.
    std::vector<std::string> events;
    inst.OnStatus = [&](const std::string& s) { events.push_back(s); };
    inst.OnStep = [&] { events.push_back("step"); };
    inst.OnFileCopy = [&](const std::string& s) { events.push_back(s); };
    // Stays empty if Install succeeds, which then differs from the expected text. An exception of
    // another type is not caught here and makes the test fail.
    std::string failure;
    try {
      inst.Install();
    } catch (const EInvalidIni& e) {
      failure = "EInvalidIni: " + e.Message;
    }
    EXPECT_EQ(failure, c.failure) << c.what;
    EXPECT_EQ(events, std::vector<std::string>{}) << c.what;
    EXPECT_EQ(Snapshot(pkg), before) << c.what;
  }
}

TEST_F(RefusedTest, TheLongestTitleTheUninstallKeyTakesInstalls) {
  // The key path below the root may hold MAX_PATH characters: its Uninstall prefix and the title.
  const std::string prefix = WindowsKey + "Uninstall\\";
  // The prefix has 52 characters, which leaves 260 - 52 = 208 for the title: the 9 of the mark and
  // 199 times "t".
  const std::string longest = Mark + std::string(MAX_PATH - prefix.size() - Mark.size(), 't');
  Package pkg("longtitle");
  pkg.AddSource("pkg_r.txt", SzddEncode(Content(4000, 9)));
  std::map<std::string, std::string> general = GeneralOf(pkg);
  general["Title"] = longest;
  // The folder names do not follow the title, so the registry path is what reaches the limit.
  general["NewDirectory"] = "Long";
  general["NewMenu"] = "Long";
  const std::string ini = pkg.WriteIni({{"GENERAL", Lines(general)},
                                        {"FILES", "1=pkg_r.txt,pvrefused.txt,4000,%APPPATH\r\n"},
                                        {"ICONS", "1=R,%SMICON,%APPPATH\\pvrefused.txt\r\n"},
                                        {"DIRECTORIES", "1=%APPPATH\r\n2=%SMICON\r\n"}});
  EXPECT_EQ(ReadAndInstall(ini), "");
  // Reading the name back through the full key path shows that neither the key nor the value was
  // cut short.
  EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, prefix + longest, "DisplayName"), longest);
  // TearDown deletes the key of the common title, not this one.
  RegDeleteTree(HKEY_LOCAL_MACHINE, prefix + longest);

  // One more character makes the key path 261 long, and the title is refused.
  general["Title"] = longest + "t";
  EXPECT_EQ(ReadAndInstall(pkg.WriteIni({{"GENERAL", Lines(general)},
                                         {"FILES", "1=pkg_r.txt,pvrefused.txt,4000,%APPPATH\r\n"},
                                         {"ICONS", "1=R,%SMICON,%APPPATH\\pvrefused.txt\r\n"}})),
            SectionError("GENERAL"));
}

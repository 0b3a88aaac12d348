// What the wizard's tests share: the sample package beside the test program, the scripted user
// of the wizard's message boxes, what a page shows, and the names the installation leaves.
#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include "msgbox.h"
#include "scriptedbrowse.h"
#include "sample_package.h"
#include "setup_test_support.h"
#include "wizard.h"

namespace wizardtest {

inline const std::string AppPathsKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\";
inline const std::string UninstallKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";
// The names the wizard's tests install under: no other test program's.
inline const std::string TestTitle = "Wizard Sample";
inline const std::string TestProgram = "pvwizard.exe";

// The sample package of one test beside the test program (the setup folder of a wizard made in
// the test), with its installation root: "Programs" and "Menu" are the base folders it names.
class TestPackage : public setuptest::Package {
public:
  explicit TestPackage(const std::string& name) : Package(name) {}
  // The options the tests start from: the names above, the base folders, the runmark program.
  SampleOptions Options() const;
  void Write(const SampleOptions& options);
  // The program folder and the menu folder of the installation, ending in "\".
  std::string ProgramFolder() const { return Programs() + "\\" + TestTitle + "\\"; }
  std::string MenuFolder() const { return Menu() + "\\" + TestTitle + "\\"; }
};

// Every file and folder below a folder, as full paths, sorted.
std::vector<std::string> TreeBelow(const std::string& dir);
// True when no folder from the path up to its drive is a link (Wine links some shell folders to
// the host's home; what the tests make stays inside the build's own prefix).
bool InsideThePrefix(const std::string& path);
// A shortcut file read back through the shell link object: target, arguments, description.
struct Shortcut {
  std::string Path, Arguments, Description;
};
Shortcut LoadShortcut(const std::string& file);
// Removes what an installation of the test sample writes into the registry.
void RemoveSampleKeys();

// The scripted user of the wizard's message boxes: Yes/No questions get the next of the given
// answers (Yes once none is left), any other box OK. Keeps "caption: text" of every box.
class BoxUser {
public:
  explicit BoxUser(std::vector<int> answers = {});
  ~BoxUser();
  std::vector<std::string> Boxes;

private:
  std::vector<int> answers_;
  size_t next_ = 0;
  MessageBoxScript old_;
};

// The steps of a user of the folder picker who picks the folder of that path and presses OK. The
// pick is made again while the dialog shows another selection: Wine's dialog may drop the first
// one while it is still filling its tree.
std::vector<browsetest::ScriptedBrowseDialog::Step> PickFolder(const std::string& path);
// The same for the tree's root item (a click on it).
std::vector<browsetest::ScriptedBrowseDialog::Step> PickRoot();

// One line of what the wizard shows: the notebook's page with its texts, then the buttons.
std::string Snapshot(TfmSetup& wizard);
// Only the shown page's texts, and only the buttons.
std::string PageText(TfmSetup& wizard);
std::string ButtonStates(TfmSetup& wizard);
// The start of a path up to its second "\" (where the summary's shortening cuts).
std::string UpToSecondBackslash(const std::string& path);

}  // namespace wizardtest

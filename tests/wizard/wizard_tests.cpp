// The setup wizard driven through its windows on the sample package: its pages in Route order,
// Previous and Next, the folder picker and the overwrite question answered by the scripted user,
// the installation with its progress and result, and what it leaves on the system.
#include <gtest/gtest.h>
#include <objbase.h>
#include <shlobj.h>
#include <functional>
#include <memory>
#include <cmath>
#include "about_form.h"
#include "overwrite_form.h"
#include "sys_folders.h"
#include "scriptedbrowse.h"
#include "uitest.h"
#include "wizard_support.h"

using namespace uitest;
using namespace setuptest;
using namespace wizardtest;
using browsetest::ScriptedBrowseDialog;

namespace {

// The licence page shows this after the licence's own text. Snapshots are compared as whole
// strings, so a changed blank or full stop here fails the walk test.
const std::string Agreement = "By clicking the Next button you agree with the license.";
// The last text of the summary page. The two blanks after the full stop are part of what is
// compared.
const std::string Location =
    "Wizard Sample will be installed to the above directory and start menu folder.  Click Next to begin installation.";

// A test writes its package, then hands Run a walk. RunSetup brings up the wizard, the scripted
// user passes it to the walk, and the walk clicks through the pages while the wizard is still
// alive. What the walk wants to keep it copies into locals of the test, which are compared after
// Run has returned, together with the boxes, the files and the registry.
class Wizard : public ::testing::Test {
protected:
  // COM has to be up before the tests use the shell link object and the folder picker. The keys
  // are removed here as well as in TearDown, because a run that broke off may have left them, and
  // the route test expects to find them missing.
  void SetUp() override {
    CoInitialize(nullptr);
    RemoveSampleKeys();
  }
  void TearDown() override {
    RemoveSampleKeys();
    CoUninitialize();
    // Messages still in the queue are handled now, so that they do not turn up in the middle of
    // the next test.
    Pump();
  }

  // Runs the wizard as the program does, with the scripted user working the wizard (walk) and
  // the overwrite questions (answer).
  void Run(const std::function<void(TfmSetup&)>& walk,
           const std::function<void(TfmOverWrite&)>& answer = nullptr) {
    // The scripted user is a local, so it serves the modal forms for as long as RunSetup runs.
    // Overwrite questions open while the walk is still inside its click on Next, which means that
    // answer is called nested within walk.
    ScriptedModalForms user([&](TForm& f) {
      if (auto* q = dynamic_cast<TfmOverWrite*>(&f)) {
        // In a lambda ASSERT_TRUE leaves just the lambda: the failure is recorded, but the rest of
        // the test goes on.
        ASSERT_TRUE(answer) << "an overwrite question nobody expected";
        answer(*q);
        return;
      }
      // Counted before the walk starts, so that a walk that throws still counts as a shown wizard.
      ++WizardsShown;
      // The cast to a reference throws std::bad_cast for a form that is neither the question nor
      // the wizard. A test that opens another form, such as the about box, needs its own scripted
      // user.
      walk(dynamic_cast<TfmSetup&>(f));
    });
    RunSetup();
  }

  // Starts at 0 for each test, since googletest makes a new fixture object for each. A test that
  // calls Run several times has to reset it itself.
  int WizardsShown = 0;
};

// A file of the program folder that is newer than the one the package installs.
void Existing(const std::string& path, const std::string& bytes) {
  WriteBytes(path, bytes);
  // The date is set after the bytes are written, because writing would set it to the present time.
  // The package's files are dated 1 January 2000, so 15 June 2010 makes the existing file the
  // later one and brings up the question.
  SetModified(path, 2010, 6, 15);
}

// Alt and a letter, as the message loop sees them.
// Without a focused window (a focused button was disabled) the keys go to the active window.
void PressAlt(char letter) {
  // The letter must be a capital, because it is sent as a virtual key code: 'P' is the code of the
  // P key, while 'p' has the value of VK_F1.
  HWND target = GetFocus() ? GetFocus() : GetActiveWindow();
  BYTE state[256], saved[256];
  GetKeyboardState(saved);
  memcpy(state, saved, sizeof(state));
  // Posted key messages do not change the thread's key state, so code that asks whether Alt is
  // down would be told no. The state is therefore set by hand, from a copy whose original is kept
  // for restoring.
  state[VK_MENU] = state[VK_LMENU] = 0x80;
  SetKeyboardState(state);
  // Bit 29 of the last argument says that Alt is held, and the low word is the repeat count of 1.
  // The release below adds bits 30 and 31: the key was down and is now going up.
  PostMessageA(target, WM_SYSKEYDOWN, letter, 0x20000001);
  PostMessageA(target, WM_SYSKEYUP, letter, 0xE0000001);
  // The messages have to be handled before the saved state comes back; restored earlier, they
  // would be read without Alt.
  Pump();
  SetKeyboardState(saved);
}

std::string WaitForFile(const std::string& path) {
  // Waits at most 200 times 50 ms, about ten seconds. The loop ends as soon as the file exists,
  // which may be before its writer has finished, hence the further 100 ms. After a timeout the
  // file is read all the same, and the caller's comparison reports the difference.
  for (int i = 0; i < 200 && GetFileAttributesA(path.c_str()) == INVALID_FILE_ATTRIBUTES; ++i) Sleep(50);
  Sleep(100);
  return ReadBytes(path);
}

}  // namespace

// The walk gathers snapshots, questions and progress lines in the order they occur, and they are
// compared as whole lists afterwards. A page too many, too few or out of order therefore fails as
// surely as a wrong text.
TEST_F(Wizard, TheSamplePackageIsInstalledThroughEveryPageInRouteOrder) {
  TestPackage pkg("wizard_walk");
  SampleOptions o = pkg.Options();
  pkg.Write(o);
  const std::string P = pkg.ProgramFolder(), M = pkg.MenuFolder(), other = pkg.root / "Other";
  CreateDirectoryA(other.c_str(), nullptr);
  CreateDirectoryA(P.c_str(), nullptr);
  CreateDirectoryA((P + "Data").c_str(), nullptr);
  // Three files are there beforehand, one for each way of answering: No, Yes and the close box.
  // The program itself is missing from the folder and so brings up no question.
  Existing(P + "Data\\sample.dat", "the user's data");
  Existing(P + "notes.txt", "newer notes");
  Existing(P + "TIDYOUT.EXE", "newer uninstaller");
  // The separator comes from the system's settings, so the expected dates are put together with
  // it. The order of day, month and year is fixed.
  const std::string date = Format("01%c01%c2000", DateSeparator, DateSeparator);
  const std::string newer = Format("15%c06%c2010", DateSeparator, DateSeparator);

  BoxUser boxes({IDYES});  // the last question: run the program
  std::vector<std::string> pages, questions, progress;
  std::string typed, browseRoot, preselected, focusAtOpen;
  // Starts with a value other than the expected foStartMenu, so the check below passes only if the
  // wizard's picker really supplied it.
  TSHFolders startMenuRoot = foDesktop;
  int browsed = 0;
  Run(
      [&](TfmSetup& w) {
        EXPECT_EQ(w.Caption(), "Wizard Sample Setup");
        TControl* focus = TControl::ControlAt(GetFocus());
        focusAtOpen = focus ? focus->Name : "<none>";
        pages.push_back(Snapshot(w));  // licence
        Click(w.btnNext);
        pages.push_back(Snapshot(w));  // read-me
        Click(w.btnPrevious);
        pages.push_back(Snapshot(w));  // licence again
        Click(w.btnNext);
        Click(w.btnNext);
        pages.push_back(Snapshot(w));  // program folder
        // A typed folder name is taken trimmed, at once.
        SendMessageA(w.edtNew->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>("  Tools  "));
        // Read straight after the text was set, with no click in between: the edit's change alone
        // must have carried the name into the installation.
        typed = w.GetInstallation()->NewDirectory;
        // The sample's name is put back, since the later pages and the folder P are expected with
        // it.
        SendMessageA(w.edtNew->Handle(), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(TestTitle.c_str()));
        {
          // The picker opens at the chosen folder, under My Computer; another folder is chosen.
          std::vector<ScriptedBrowseDialog::Step> steps = PickFolder(other);
          // Put in front of the picking steps, so that the root and the folder are read as the
          // dialog opened and not after the new choice.
          steps.insert(steps.begin(), [&](TBrowseFolder& p, HWND d) {
            ++browsed;
            browseRoot = browsetest::RootText(d);
            preselected = p.Directory;
          });
          ScriptedBrowseDialog browse(steps);
          Click(w.sbtnDirectory);
        }
        pages.push_back(Snapshot(w));  // the other folder
        {
          // Another folder is selected first, so that Cancel has something to discard. Without
          // that, the unchanged page would prove nothing.
          ScriptedBrowseDialog cancel({[](TBrowseFolder& p, HWND d) { p.SetSelection(d, "C:\\"); },
                                       [](TBrowseFolder&, HWND d) { browsetest::PressCancel(d); }});
          Click(w.sbtnDirectory);
        }
        pages.push_back(Snapshot(w));  // unchanged by Cancel
        {
          // The package's own base folder is chosen again, because the checks of the installed
          // files look for them below it and expect the folder "Other" to stay empty.
          ScriptedBrowseDialog back(PickFolder(pkg.Programs()));
          Click(w.sbtnDirectory);
        }
        Click(w.btnNext);
        // Read once the start-menu page is up: from here the picker is rooted at the start menu,
        // while on the page before it showed My Computer.
        startMenuRoot = w.bsBrowse->RootFolder;
        pages.push_back(Snapshot(w));  // start-menu folder
        Click(w.btnNext);
        pages.push_back(Snapshot(w));  // summary
        // Going back and forth makes the summary be shown a second time, which must give the same
        // texts and not shorten or extend the paths further.
        Click(w.btnPrevious);
        Click(w.btnNext);
        pages.push_back(Snapshot(w));  // summary again
        // The whole installation runs inside this click, with the overwrite questions answered by
        // the second lambda and the question to run by boxes. The next snapshot thus already shows
        // the end.
        Click(w.btnNext);              // the installation, the question to run, the end
        pages.push_back(Snapshot(w));
        progress = w.lbProgress->Items.ToVector();
        EXPECT_EQ(w.ModalResult, mrCancel) << "the wizard did not close";
      },
      [&](TfmOverWrite& q) {
        questions.push_back(q.lblExistingFile->Caption() + " " + q.lblInstallDate->Caption() + " < " +
                            q.lblExistingDate->Caption());
        // The question was added to the list just above, so the size is 1 for the first one.
        switch (questions.size()) {
          case 1: Click(q.btnNo); break;                                           // the user's data
          case 2: Click(q.btnYes); break;                                          // the notes
          default: SendMessageA(q.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0); break;  // the uninstaller
        }
      });

  EXPECT_EQ(WizardsShown, 1);
  EXPECT_EQ(focusAtOpen, "btnNext");
  // The two button lines differ in Previous alone, which is off on the first step of the Route and
  // on afterwards.
  const std::string steps = " || Previous off, &Next >> on, Exit on", moving = " || Previous on, &Next >> on, Exit on";
  const std::string menuShown = pkg.Menu();
  EXPECT_EQ(pages, (std::vector<std::string>{
                       "notes [Program License] The sample's licence. | " + Agreement + steps,
                       "notes [Program Information] Read me first. | " + moving,
                       "notes [Program License] The sample's licence. | " + Agreement + steps,
                       "destination [Installation] Folder Path: " + pkg.Programs() +
                           " | Program Folder: Wizard Sample | Wizard Sample will be installed to the above folder." + moving,
                       "destination [Installation] Folder Path: " + other +
                           " | Program Folder: Wizard Sample | Wizard Sample will be installed to the above folder." + moving,
                       "destination [Installation] Folder Path: " + other +
                           " | Program Folder: Wizard Sample | Wizard Sample will be installed to the above folder." + moving,
                       "destination [Start Menu] Start Menu Folder: " + menuShown +
                           " | Program Menu: Wizard Sample | Wizard Sample icons will be placed in the above Start Menu folder." +
                           moving,
                       "summary [Installation Settings] " + UpToSecondBackslash(P) + "...\\Programs\\Wizard Sample | " +
                           UpToSecondBackslash(M) + "...\\Menu\\Wizard Sample | " + Location + moving,
                       "summary [Installation Settings] " + UpToSecondBackslash(P) + "...\\Programs\\Wizard Sample | " +
                           UpToSecondBackslash(M) + "...\\Menu\\Wizard Sample | " + Location + moving,
                       "install [Progress] TIDYOUT.EXE 8/8 | Wizard Sample has been successfully installed."
                       " || Previous hidden, &Finish on, Exit off",
                   }));
  EXPECT_EQ(typed, "Tools");
  EXPECT_EQ(browsed, 1);
  EXPECT_EQ(browseRoot, browsetest::SpecialFolderName(CSIDL_DRIVES));
  // The picker opens at the base folder, without the name of the program folder that the page
  // shows separately.
  EXPECT_EQ(preselected, pkg.Programs());
  EXPECT_EQ(startMenuRoot, foStartMenu);
  EXPECT_EQ(questions, (std::vector<std::string>{"sample.dat " + date + " < " + newer,
                                                 "notes.txt " + date + " < " + newer,
                                                 "TIDYOUT.EXE " + date + " < " + newer}));
  EXPECT_EQ(progress, (std::vector<std::string>{"Creating directories...", "Copying Files...", "Creating shortcuts...",
                                                "Creating registry entries...", "Saving uninstall log..."}));
  EXPECT_EQ(boxes.Boxes, (std::vector<std::string>{"Confirm: Do you want to run the sample now?"}));

  // The files: the program and the notes copied, the user's data kept (No), the uninstaller
  // overwritten (the close box counts as Yes).
  EXPECT_EQ(ReadBytes(P + TestProgram), o.Program);
  EXPECT_EQ(ReadBytes(P + "Data\\sample.dat"), "the user's data");
  EXPECT_EQ(ReadBytes(P + "notes.txt"), "Notes of the sample.\r\n");
  // The uninstaller now has the package's bytes, so closing the question did overwrite the newer
  // file.
  EXPECT_EQ(ReadBytes(P + "TIDYOUT.EXE"), Content(2000, 3));
  // The program was started as one program although its path holds blanks.
  EXPECT_EQ(WaitForFile(P + "started.txt"), "\"" + P + TestProgram + "\"\r\n" + P + TestProgram + "\r\n");
  // The whole tree is compared, so a stray file or folder fails too. The order is by character
  // code, which puts capitals before small letters: "TIDYOUT.EXE" comes before "notes.txt".
  EXPECT_EQ(TreeBelow(pkg.root.Path()),
            (std::vector<std::string>{pkg.Menu(), M.substr(0, M.size() - 1), M + "Sample Notes.LNK",
                                      M + "Wizard Sample.LNK", other, pkg.Programs(), P.substr(0, P.size() - 1),
                                      P + "Data", P + "Data\\sample.dat", P + "Install.log", P + "TIDYOUT.EXE",
                                      P + "notes.txt", P + TestProgram, P + "started.txt"}));
  EXPECT_TRUE(InsideThePrefix(M)) << M;
  EXPECT_TRUE(InsideThePrefix(P)) << P;

  Shortcut program = LoadShortcut(M + "Wizard Sample.LNK"), notes = LoadShortcut(M + "Sample Notes.LNK");
  EXPECT_EQ(program.Path, P + TestProgram);
  EXPECT_EQ(program.Description, "Wizard Sample");
  EXPECT_EQ(notes.Path, P + "notes.txt");

  EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, AppPathsKey + TestProgram, ""), P + TestProgram);
  // The "Path" value is the folder with its closing backslash, while the key's default value is
  // the full path of the program.
  EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, AppPathsKey + TestProgram, "Path"), P);
  EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, UninstallKey + TestTitle, "DisplayName"), TestTitle);
  // The log's path is in quotes because it holds a blank; otherwise the uninstaller would receive
  // it in pieces.
  EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, UninstallKey + TestTitle, "UninstallString"),
            "tidyout.exe \"" + P + "Install.log\"");
  EXPECT_EQ(RegString(HKEY_CURRENT_USER, SampleKey, "Mode"), "fast");
  // The placeholder is expected unexpanded in this registry value, unlike in the program to run,
  // where it stands for the program folder.
  EXPECT_EQ(RegString(HKEY_CURRENT_USER, SampleKey, "Folder"), "%APPPATH");

  const std::string K = std::string("HKEY_CURRENT_USER,\\") + SampleKey;
  // The log is compared byte for byte, repeated lines included: the sample's key stands there
  // twice and so does the program folder. The files listed are the ones copied, the shortcuts and
  // the log itself. The user's sample.dat, kept by No, is not among them, and neither is
  // TIDYOUT.EXE, although it was overwritten.
  EXPECT_EQ(ReadBytes(P + "Install.log"),
            "[APPLICATION]\r\nWizard Sample\r\n"
            "[REGISTRY]\r\n"
            "HKEY_LOCAL_MACHINE,\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\" + TestProgram + "\r\n"
            "HKEY_LOCAL_MACHINE,\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Wizard Sample\r\n" +
                K + "\r\n" + K + "\r\n"
                "[FILES]\r\n" + P + TestProgram + "\r\n" + P + "notes.txt\r\n" + M + "Wizard Sample.LNK\r\n" + M +
                "Sample Notes.LNK\r\n" + P + "Install.log\r\n"
                "[DIRECTORIES]\r\n" + P.substr(0, P.size() - 1) + "\r\n" + P.substr(0, P.size() - 1) + "\r\n" + P +
                "Data\r\n" + M.substr(0, M.size() - 1) + "\r\n");
}

// Two files of the package are already there in a newer form. The first question is answered with
// Yes to all, so the second file must be replaced without another one.
TEST_F(Wizard, YesToAllOverwritesEveryLaterFileWithoutAsking) {
  TestPackage pkg("wizard_yes_all");
  SampleOptions o = pkg.Options();
  // Route is read one character per step: "45" begins with the summary (4), and the first click on
  // Next goes to the installation (5).
  o.Route = "45";
  pkg.Write(o);
  const std::string P = pkg.ProgramFolder();
  CreateDirectoryA(P.c_str(), nullptr);
  CreateDirectoryA((P + "Data").c_str(), nullptr);
  Existing(P + TestProgram, "a newer program");
  Existing(P + "Data\\sample.dat", "newer data");
  BoxUser boxes({IDNO});
  int questions = 0;
  Run([](TfmSetup& w) { Click(w.btnNext); },
      [&](TfmOverWrite& q) {
        ++questions;
        // The program is copied before the data file, so the single question is about the program.
        EXPECT_EQ(q.lblInstallFile->Caption(), TestProgram);
        Click(q.btnYesToAll);
      });
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(ReadBytes(P + TestProgram), o.Program);
  EXPECT_EQ(ReadBytes(P + "Data\\sample.dat"), Content(9000, 2));
  // No to the last question: nothing is started.
  EXPECT_EQ(boxes.Boxes, (std::vector<std::string>{"Confirm: Do you want to run the sample now?"}));
  // That something did not happen can only be seen after a while: a program started by mistake
  // gets this time to write its file.
  Sleep(300);
  EXPECT_EQ(GetFileAttributesA((P + "started.txt").c_str()), INVALID_FILE_ATTRIBUTES);
}

// The data file and the notes do not exist yet and would bring up no question of their own. That
// they are missing afterwards shows that No to all ends the copying, rather than just keeping
// files that are newer. The result is still reported as a success.
TEST_F(Wizard, NoToAllKeepsTheFileAndCopiesNoLaterOne) {
  TestPackage pkg("wizard_no_all");
  SampleOptions o = pkg.Options();
  o.Route = "45";
  o.Run = "  ";  // a blank program to run asks nothing
  pkg.Write(o);
  const std::string P = pkg.ProgramFolder();
  CreateDirectoryA(P.c_str(), nullptr);
  Existing(P + TestProgram, "a newer program");
  BoxUser boxes;
  int questions = 0;
  std::string result;
  Run(
      [&](TfmSetup& w) {
        Click(w.btnNext);
        // Taken inside the walk, because the wizard is gone once Run returns.
        result = w.lblResult->Caption();
      },
      [&](TfmOverWrite& q) {
        ++questions;
        Click(q.btnNoToAll);
      });
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(result, "Wizard Sample has been successfully installed.");
  EXPECT_TRUE(boxes.Boxes.empty());
  EXPECT_EQ(ReadBytes(P + TestProgram), "a newer program");
  EXPECT_EQ(GetFileAttributesA((P + "Data\\sample.dat").c_str()), INVALID_FILE_ATTRIBUTES);
  EXPECT_EQ(GetFileAttributesA((P + "notes.txt").c_str()), INVALID_FILE_ATTRIBUTES);
  std::string log = ReadBytes(P + "Install.log");
  // A file that was not copied must not be in the log either, whose entries name what the
  // installation made.
  EXPECT_EQ(log.find("notes.txt"), std::string::npos) << log;
}

// The user says Yes, the start fails, and the list of boxes still holds nothing but the question.
// The installation itself stays complete and the wizard closes.
TEST_F(Wizard, AProgramThatCannotBeStartedAtTheEndIsNotReported) {
  TestPackage pkg("wizard_no_program");
  SampleOptions o = pkg.Options();
  o.Route = "45";
  o.Run = "%APPPATH\\missing program.exe";
  pkg.Write(o);
  BoxUser boxes({IDYES});
  bool closed = false;
  Run([&](TfmSetup& w) {
    Click(w.btnNext);
    closed = w.ModalResult != mrNone;
  });
  EXPECT_TRUE(closed);
  EXPECT_EQ(boxes.Boxes, (std::vector<std::string>{"Confirm: Do you want to run the sample now?"}));
  EXPECT_EQ(ReadBytes(pkg.ProgramFolder() + TestProgram), o.Program);
}

TEST_F(Wizard, RouteErrorsEndTheWizardAndTouchNothing) {
  struct Case {
    const char* route;
    // For "0126" the steps 0, 1 and 2 have pages. Two clicks lead from the first to the third, and
    // one more meets the faulty 6. Where the wizard is not shown, the walk does not run and the
    // number goes unused.
    int nexts;               // Next clicks that show a page before the faulty step
    bool shown;              // the wizard got as far as being shown
    const char* message;
  } cases[] = {
      {"", 0, false, "Error: Error in Setup.ini.  Setup will terminate"},
      {"9", 0, false, "Error: Error in Setup.ini.  Setup will terminate"},
      {"0126", 2, true, "Error: Error in Setup.ini.  Setup will terminate"},
      {"01x5", 1, true, "Error: 'x' is not a valid integer value"},
  };
  // The two routes without a usable first step fail before the wizard shows. The other two fail at
  // the third character, with the earlier pages already seen, so a Route is not checked as a whole
  // beforehand.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.route);
    TestPackage pkg("wizard_route");
    SampleOptions o = pkg.Options();
    o.Route = c.route;
    pkg.Write(o);
    BoxUser boxes;
    std::vector<std::string> pages;
    // The counter belongs to the test and not to the case, so it would go on adding up over the
    // loop.
    WizardsShown = 0;
    Run([&](TfmSetup& w) {
      for (int i = 0; i < c.nexts; ++i) {
        // Twenty characters are enough to tell the pages apart: "notes [Program Licen" against
        // "notes [Program Infor".
        pages.push_back(PageText(w).substr(0, 20));
        Click(w.btnNext);
      }
      pages.push_back(PageText(w).substr(0, 20));
      Click(w.btnNext);  // the faulty step
      EXPECT_EQ(w.ModalResult, mrCancel) << "the wizard stayed open";
    });
    EXPECT_EQ(WizardsShown, c.shown ? 1 : 0);
    EXPECT_EQ(boxes.Boxes, (std::vector<std::string>{c.message}));
    if (std::string(c.route) == "0126") {
      EXPECT_EQ(pages, (std::vector<std::string>{"notes [Program Licen", "notes [Program Infor", "destination [Install"}));
    }
    // Nothing was made: the base folders are as empty as before, no key was written.
    EXPECT_EQ(TreeBelow(pkg.root.Path()), (std::vector<std::string>{pkg.Menu(), pkg.Programs()}));
    EXPECT_EQ(RegString(HKEY_LOCAL_MACHINE, UninstallKey + TestTitle, "DisplayName"), "<missing>");
    EXPECT_EQ(RegString(HKEY_CURRENT_USER, SampleKey, "Mode"), "<missing>");
  }
}

TEST_F(Wizard, ADescriptionOrNotesFileThatCannotBeReadIsShownAndEndsTheWizard) {
  {
    // No description beside the program: its own message, the wizard never shown.
    BoxUser boxes;
    // No package is made in this block. It relies on the tests before it having left no
    // description beside the test program.
    Run([](TfmSetup&) { ADD_FAILURE() << "shown without a description"; });
    // ASSERT and not EXPECT, since reading the first box of an empty list would be undefined
    // behaviour.
    ASSERT_EQ(boxes.Boxes.size(), 1u);
    EXPECT_EQ(boxes.Boxes[0], "Error: Unable to read GENERAL section of ini file");
  }
  {
    // A licence file that is missing: the file-open message, naming it, before the wizard shows.
    TestPackage pkg("wizard_notes");
    SampleOptions o = pkg.Options();
    o.License = "pkg_missing.rtf";
    pkg.Write(o);
    BoxUser boxes;
    Run([](TfmSetup&) { ADD_FAILURE() << "shown without its first page"; });
    // The licence is named without a folder and is looked for in the folder of the program, as the
    // full path in the message shows.
    EXPECT_EQ(boxes.Boxes, (std::vector<std::string>{"Error: Cannot open file " + ProgramDir() + "pkg_missing.rtf"}));
  }
}

TEST_F(Wizard, AFailedInstallationShowsItsMessageAndLeavesOnlyExit) {
  TestPackage pkg("wizard_failed");
  SampleOptions o = pkg.Options();
  o.Route = "45";
  pkg.Write(o);
  // A file where the program folder would be made.
  WriteBytes(pkg.ProgramFolder().substr(0, pkg.ProgramFolder().size() - 1), "in the way");
  // One answer for each click on Exit. The failure itself is shown on the page and uses up none of
  // them.
  BoxUser boxes({IDNO, IDYES});
  std::string after, afterExit;
  Run([&](TfmSetup& w) {
    Click(w.btnNext);
    after = Snapshot(w);
    Click(w.btnExit);  // No: stays
    afterExit = ButtonStates(w);
    EXPECT_EQ(w.ModalResult, mrNone);
    Click(w.btnExit);  // Yes: ends
  });
  // The two blanks before "1/8" enclose an empty file name: the installation failed before it came
  // to a file. Next stays off, so the user cannot start it again.
  EXPECT_EQ(after, "install [Progress]  1/8 | Unable to create path: " + pkg.ProgramFolder().substr(0, pkg.ProgramFolder().size() - 1) +
                       " || Previous hidden, &Next >> off, Exit on");
  EXPECT_EQ(afterExit, "Previous hidden, &Next >> off, Exit on");
  EXPECT_EQ(boxes.Boxes, (std::vector<std::string>{"Confirm: Wizard Sample will not be installed. Are you sure?",
                                                   "Confirm: Wizard Sample will not be installed. Are you sure?"}));
}

TEST_F(Wizard, TheStartMenuPageShowsTheFolderBelowTheStartMenuAndBrowsesThere) {
  TestPackage pkg("wizard_menu");
  SampleOptions o = pkg.Options();
  o.Route = "32";
  o.StartMenu = "%STARTMENU\\Programs";
  pkg.Write(o);
  char startMenu[MAX_PATH] = {};
  // The real start menu of the user is asked for, because the page's text and the chosen folder
  // are both measured against it.
  ASSERT_TRUE(SHGetSpecialFolderPathA(nullptr, startMenu, CSIDL_STARTMENU, FALSE));
  const std::string programs = std::string(startMenu) + "\\Programs";
  BoxUser boxes({IDNO});
  std::string first, chosen, root, choice;
  Run([&](TfmSetup& w) {
    first = PageText(w);
    // Picking the root is the edge case: nothing is left of the path below the start menu, and the
    // page must show an empty folder.
    std::vector<ScriptedBrowseDialog::Step> steps = PickRoot();  // the Start Menu itself
    steps.insert(steps.begin(), [&](TBrowseFolder&, HWND d) { root = browsetest::RootText(d); });
    ScriptedBrowseDialog browse(steps);
    Click(w.sbtnDirectory);
    chosen = PageText(w);
    choice = w.GetInstallation()->StartMenu;
    Click(w.btnExit);  // No: the wizard stays
    EXPECT_EQ(w.ModalResult, mrNone);
    // The close box ends it without a question.
    SendMessageA(w.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
  });
  // The page shows the path with the start menu's own part taken off, so "%STARTMENU\Programs"
  // becomes "\Programs".
  EXPECT_EQ(first, "destination [Start Menu] Start Menu Folder: \\Programs | Program Menu: Wizard Sample | "
                   "Wizard Sample icons will be placed in the above Start Menu folder.");
  EXPECT_EQ(root, browsetest::SpecialFolderName(CSIDL_STARTMENU));
  EXPECT_EQ(chosen, "destination [Start Menu] Start Menu Folder:  | Program Menu: Wizard Sample | "
                    "Wizard Sample icons will be placed in the above Start Menu folder.");
  // The installation keeps the full path even though the page shows nothing for it.
  EXPECT_EQ(choice, startMenu);
  EXPECT_EQ(boxes.Boxes, (std::vector<std::string>{"Confirm: Wizard Sample will not be installed. Are you sure?"}));
}

TEST_F(Wizard, TheKeyboardWorksTheWizardAsADialog) {
  TestPackage pkg("wizard_keys");
  SampleOptions o = pkg.Options();
  o.Route = "012";
  pkg.Write(o);
  std::vector<std::string> pages;
  Run([&](TfmSetup& w) {
    // The focus is asked for anew before each key, as it may move when a page changes or a button
    // is disabled.
    PressKey(GetFocus(), VK_RETURN);  // Next has the focus
    pages.push_back(PageText(w).substr(0, 28));
    PressKey(GetFocus(), VK_ESCAPE);  // no Cancel button: nothing
    pages.push_back(PageText(w).substr(0, 28));
    PressAlt('P');  // Alt+P: Previous
    pages.push_back(PageText(w).substr(0, 28));
    PressAlt('N');  // Alt+N: Next
    // Alt+P went back to the licence, so it takes two steps to reach the program folder, the last
    // step of "012".
    PressAlt('N');
    pages.push_back(PageText(w).substr(0, 28));
    EXPECT_EQ(ButtonStates(w), "Previous on, &Next >> off, Exit on");  // the last step
    // The Route has no installation that would close the wizard, so the walk has to end it itself.
    SendMessageA(w.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
  });
  EXPECT_EQ(pages, (std::vector<std::string>{"notes [Program Information] ", "notes [Program Information] ",
                                             "notes [Program License] The ", "destination [Installation] F"}));
}

TEST_F(Wizard, AFailureThatEscapesTheWizardEndsItWithSetupWillTerminate) {
  TestPackage pkg("wizard_escape");
  pkg.Write(pkg.Options());
  BoxUser boxes;
  // The exception leaves the walk while the wizard is shown modally. It has to be caught further
  // out, and the box gives a fixed text without the exception's own.
  Run([](TfmSetup&) { throw Exception("something the wizard did not expect"); });
  EXPECT_EQ(boxes.Boxes, (std::vector<std::string>{"Error: Setup will terminate."}));
  // The wizard was freed: the engine's overwrite question is the one from before it again.
  EXPECT_FALSE(SetOverwriteQuestion({}));
}

namespace {

// The shortage box as the user sees it: its fixed text, then the free bytes read when it shows.
bool IsShortage(const std::string& box, const std::string& drive, const std::string& size) {
  const std::string head = "Error: You do not have enough space on drive:" + drive + "\rApplication Size: " + size +
                           "\r       Free space: ";
  // A box shorter than the fixed text compares unequal as well, so the substr below is not reached
  // with too large a start.
  if (box.compare(0, head.size(), head) != 0) return false;
  std::string rest = box.substr(head.size());
  // The number is checked for its form alone, because the free space may have changed since the
  // box was shown.
  return !rest.empty() && rest.find_first_not_of("0123456789") == std::string::npos;
}

// The two drives of the prefix with different room: C: and the fixture's T:.
struct Drives {
  std::string Small, Roomy;
  long double SmallFree = 0, RoomyFree = 0;
};
bool TwoDrives(Drives& d) {
  long double c = DriveFreeSpace("C:\\"), t = DriveFreeSpace("T:\\");
  // A negative result means that the space could not be read. The gap of at least 1e8 bytes leaves
  // room for a size between the two drives that still separates them when a little space is used
  // or freed during the test.
  if (c < 0 || t < 0 || std::fabs(static_cast<double>(c - t)) < 1e8) return false;
  d.Small = c < t ? "C:\\" : "T:\\";
  d.Roomy = c < t ? "T:\\" : "C:\\";
  d.SmallFree = c < t ? c : t;
  d.RoomyFree = c < t ? t : c;
  return true;
}

// Written without decimals or exponent. A double holds whole numbers exactly up to 2^53, so byte
// counts in that range come through unchanged, which the test of equal space needs.
std::string Whole(long double n) { return Format("%.0f", static_cast<double>(n)); }

}  // namespace

TEST_F(Wizard, AShortageKeepsTheUserOnTheFolderPageUntilARoomierFolderIsChosen) {
  Drives d;
  if (!TwoDrives(d)) GTEST_SKIP() << "the prefix has no second drive with another amount of room";
  TestPackage pkg("wizard_space");
  SampleOptions o = pkg.Options();
  o.Route = "23";
  o.Directory = d.Small;
  // Half way between the two: with 2e9 bytes free on one drive and 5e9 on the other, the size is
  // 3.5e9, too much for the first and well within the second.
  o.TotalSize = Whole((d.SmallFree + d.RoomyFree) / 2);
  pkg.Write(o);
  BoxUser boxes;
  std::vector<std::string> states;
  Run([&](TfmSetup& w) {
    Click(w.btnNext);  // too little room: the user stays
    // The step stays 1, the first of the Route, so the refused click did not move the wizard on.
    // Next is now off.
    states.push_back(PageText(w).substr(0, 26) + " " + std::to_string(w.GetStep()) + " || " + ButtonStates(w));
    {
      // Choosing a folder makes the check run again without a click on Next, which is off. This
      // brings up the second box.
      ScriptedBrowseDialog again(PickFolder(d.Small));
      Click(w.sbtnDirectory);  // the same drive: still too little
    }
    states.push_back(ButtonStates(w));
    {
      ScriptedBrowseDialog roomier(PickFolder(d.Roomy));
      Click(w.sbtnDirectory);  // room enough: Next again
    }
    states.push_back(w.edtDirectory->Text() + " || " + ButtonStates(w));
    Click(w.btnNext);
    states.push_back(PageText(w).substr(0, 24));
    SendMessageA(w.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
  });
  EXPECT_EQ(states, (std::vector<std::string>{"destination [Installation] 1 || Previous off, &Next >> off, Exit on",
                                              "Previous off, &Next >> off, Exit on",
                                              d.Roomy + " || Previous off, &Next >> on, Exit on",
                                              "destination [Start Menu]"}));
  // The first check reads the description's folder as shown ("T:", its "\\" taken off as from
  // every expanded path), the second the folder chosen ("T:\\").
  ASSERT_EQ(boxes.Boxes.size(), 2u);
  // The two boxes differ in how they name the drive, for example "T:" in the first and "T:\" in
  // the second.
  EXPECT_TRUE(IsShortage(boxes.Boxes[0], d.Small.substr(0, 2), o.TotalSize)) << boxes.Boxes[0];
  EXPECT_TRUE(IsShortage(boxes.Boxes[1], d.Small, o.TotalSize)) << boxes.Boxes[1];
}

TEST_F(Wizard, FreeSpaceEqualToTheSizePassesOneByteLessIsAShortage) {
  Drives d;
  if (!TwoDrives(d) || (d.Small != "T:\\" && d.Roomy != "T:\\")) GTEST_SKIP() << "no drive T: in the prefix";
  // T: is the fixture's quiet drive: its free space holds still while the test runs.
  for (long double extra : {0.0L, 1.0L}) {
    SCOPED_TRACE(static_cast<double>(extra));
    long double free = DriveFreeSpace("T:\\");
    TestPackage pkg("wizard_equal");
    SampleOptions o = pkg.Options();
    o.Route = "23";
    o.Directory = "T:\\";
    o.TotalSize = Whole(free + extra);
    pkg.Write(o);
    BoxUser boxes;
    std::string page;
    Run([&](TfmSetup& w) {
      Click(w.btnNext);
      page = PageText(w).substr(0, 26);
      SendMessageA(w.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    // Asked before the comparisons, since a change in between would shift the limit by more than
    // the single byte being tested.
    if (DriveFreeSpace("T:\\") != free) GTEST_SKIP() << "the free space of T: changed meanwhile";
    if (extra == 0) {
      EXPECT_EQ(page, "destination [Start Menu] S");
      EXPECT_TRUE(boxes.Boxes.empty());
    } else {
      EXPECT_EQ(page, "destination [Installation]");
      ASSERT_EQ(boxes.Boxes.size(), 1u);
      // With the space known to be unchanged, the box can be compared whole, the free bytes
      // included.
      EXPECT_EQ(boxes.Boxes[0], "Error: You do not have enough space on drive:T:\rApplication Size: " + o.TotalSize +
                                    "\r       Free space: " + Whole(free));
    }
  }
}

TEST_F(Wizard, AFolderWhoseFreeSpaceCannotBeHadLetsTheUserGoOn) {
  TestPackage pkg("wizard_unknown_space");
  SampleOptions o = pkg.Options();
  o.Route = "23";
  o.Directory = "\\\\nosuchserver\\share";  // no drive root in its first three characters
  o.TotalSize = "1E15";
  pkg.Write(o);
  // This makes sure of the precondition: the folder's first three characters give a negative free
  // space. Compared plainly with the size, that would look like a shortage, yet the wizard must
  // let the user pass.
  ASSERT_LT(DriveFreeSpace("\\\\n"), 0);
  BoxUser boxes;
  std::string page;
  Run([&](TfmSetup& w) {
    Click(w.btnNext);
    page = PageText(w).substr(0, 24);
    SendMessageA(w.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
  });
  EXPECT_EQ(page, "destination [Start Menu]");
  EXPECT_TRUE(boxes.Boxes.empty());
}

TEST_F(Wizard, TheBannerStripShowsTheNameAndItsButtonTheAboutBox) {
  TestPackage pkg("wizard_banner");
  pkg.Write(pkg.Options());
  std::vector<std::string> shown;
  // The test has its own scripted user, because Run knows no about box. The box opens inside the
  // click on its button, so "About" is in the list before the page's text.
  ScriptedModalForms user([&](TForm& f) {
    if (auto* about = dynamic_cast<TAboutBox*>(&f)) {
      shown.push_back(about->Caption());
      Click(about->btnOK);
      return;
    }
    auto& w = dynamic_cast<TfmSetup&>(f);
    EXPECT_EQ(w.gbLogo->BackColor(), clGreen);
    EXPECT_EQ(w.gbLogo->Direction(), gdDown);
    EXPECT_EQ(w.gbLogo->Left(), 0);
    EXPECT_EQ(w.gbLogo->Width(), 59);
    EXPECT_EQ(w.gbLogo->Height(), 364);
    EXPECT_EQ(w.rlblLogo->Caption(), "Marlith    ");
    EXPECT_EQ(w.rlblLogo->Escapement(), 90);
    // The notebook begins where the strip ends: the strip is 59 wide from 0, and the notebook
    // starts at 59.
    EXPECT_EQ(w.nbMain->Left(), 59);
    EXPECT_EQ(w.nbMain->Width(), 426);
    Click(w.sbtnAbout);
    shown.push_back(PageText(w).substr(0, 23));  // the wizard is where it was
    SendMessageA(w.Handle(), WM_SYSCOMMAND, SC_CLOSE, 0);
  });
  RunSetup();
  EXPECT_EQ(shown, (std::vector<std::string>{"About", "notes [Program License]"}));
}

TEST_F(Wizard, ScreenshotsOfThePages) {
  TestPackage pkg("wizard_shots");
  SampleOptions o = pkg.Options();
  o.Route = "01245";
  pkg.Write(o);
  BoxUser boxes({IDNO});
  char cwd[MAX_PATH];
  GetCurrentDirectoryA(MAX_PATH, cwd);
  std::vector<std::string> saved;
  Run([&](TfmSetup& w) {
    // Route "01245" has five steps, one for each round. The picture is taken before the click, so
    // the fourth click runs the installation and the fifth picture shows its result.
    for (int page = 1; page <= 5; ++page) {
      std::string path = std::string(cwd) + "\\wizard-page" + std::to_string(page) + ".png";
      // A picture that could not be saved is left out of the list, which the count after the run
      // then shows.
      if (SaveWindowPng(w.Handle(), path)) saved.push_back(path);
      Click(w.btnNext);
    }
  });
  EXPECT_EQ(saved.size(), 5u);  // the last one after the installation, before the wizard hides
  for (const std::string& s : saved) printf("wizard screenshot: %s\n", s.c_str());
}

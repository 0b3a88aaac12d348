// The installation engine: folders, files, shortcuts, registry entries and the uninstall log.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>
#include "fileinfo.h"
#include "object.h"
#include "setup_info.h"
#include "sysutils.h"

class EInstallError : public Exception {
public:
  using Exception::Exception;
};

// The user's four choices, read by the application tokens.
class TInstallOption : public TObject {
public:
  std::string Directory;     // chosen base folder, tokens expanded
  std::string StartMenu;     // chosen start-menu folder, expanded
  std::string NewDirectory;  // program folder name
  std::string NewMenu;       // program's menu folder name, expanded
};

// Answers of the overwrite question.
enum : uint8_t { oaYes = 0, oaNo = 1, oaYesToAll = 2, oaNoToAll = 3 };

// The overwrite question: shown for a file being installed (its temporary copy) that is older
// than the existing file; answers oaYes..oaNoToAll. The question window installs itself here;
// without one every file is overwritten, as when the window is closed without a button.
using TOverwriteQuestion = std::function<uint8_t(const std::string& InstallFile, const std::string& ExistingFile)>;
// Installs a question (an empty function restores the default); returns the previous one.
TOverwriteQuestion SetOverwriteQuestion(TOverwriteQuestion Question);

using TStringEvent = std::function<void(const std::string&)>;
using TStepEvent = std::function<void()>;

class TInstallation : public TInstallOption {
public:
  explicit TInstallation(TSetupInformation* SetupInfo);
  ~TInstallation() override;

  void Install();
  std::string InstallDir() const;  // the program folder, ending in "\"

  const std::vector<TProgramItem>& Files;
  const std::vector<TRegistryItem>& RegistryItems;
  const std::vector<TIconItem>& Icons;
  std::vector<std::string> RegistryLog;
  std::vector<std::string> FileLog;
  std::vector<std::string> DirectoryLog;
  std::string LogFileName;
  uint8_t OverwriteAnswer = oaYes;
  std::string SourcePath;
  std::string DestPath;
  TSetupInformation* SetupInfo;
  std::string Title;
  TStringEvent OnFileCopy;
  TStringEvent OnStatus;
  TStepEvent OnStep;

  // The private folder of this run inside the temporary folder; empty outside the run.
  const std::string& RunTempDir() const { return RunTempDir_; }

protected:
  void CreateDirectories();
  bool CreatePath(const std::string& Base, const std::string& Path);
  bool CreateDirAndLog(const std::string& Folder, bool Log);
  void CreateTempDir();
  void RemoveTempDir();
  void CopyFiles();
  bool CopyOneFile(bool Log);
  void NormalizePaths();
  bool ShouldOverwrite();
  void AskOverwrite();
  void CreateShortcuts();
  void CreateRegistryEntries();
  void WriteAppKeys();
  void SaveUninstallLog();
  void LogDirectory(const std::string& S) { DirectoryLog.push_back(S); }
  void LogFile(const std::string& S) { FileLog.push_back(S); }
  void LogRegistry(const std::string& S) { RegistryLog.push_back(S); }

private:
  void Status(const char* text);
  // After a copy to DestPath: whether it succeeded and left the file, logged when Log is set.
  bool Copied(bool copied, bool Log);
  std::string RunTempDir_;
};

// The file's modification date as a TFileInfo reads it (NullDate for a folder or no file).
TDateTime GetFileDate(const std::string& FileName);
// S shortened for display when it holds more than three "\": its start up to the 2nd "\",
// "...", and its end from the next-to-last "\".
std::string AbbreviatePath(const std::string& S);
// Makes one shell link file; a link that cannot be saved raises EInstallError.
void CreateShortcut(const std::string& LinkFile, const std::string& Description, const std::string& Target,
                    const std::string& Arguments, const std::string& WorkDir);

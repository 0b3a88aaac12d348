#include "install_engine.h"
#include <windows.h>
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>
#include "app_com.h"
#include "copy_utl.h"
#include "path_tokens.h"
#include "reg_utl.h"
#include "rtlconsts.h"
#include "setup_checks.h"
#include "setup_msgs.h"
#include "stringlist.h"
#include "sys_folders.h"

namespace {

TOverwriteQuestion& OverwriteQuestion() {
  static TOverwriteQuestion question;
  return question;
}

// Text of S up to its last "\" or ":", without a trailing "\" (the parent of a path, the key
// part of a registry path).
std::string UpToLastSeparator(const std::string& s) { return StripTrailingBackslash(ExtractFilePath(s)); }

template <typename T>
void RequireFirst(const std::vector<T>& list) {
  if (list.empty()) throw EStringListError(Format(RtlText::ListIndexError, 0));
}

}  // namespace

TOverwriteQuestion SetOverwriteQuestion(TOverwriteQuestion Question) {
  TOverwriteQuestion previous = std::move(OverwriteQuestion());
  OverwriteQuestion() = std::move(Question);
  return previous;
}

TInstallation::TInstallation(TSetupInformation* SetupInfo)
    : Files(SetupInfo->Files), RegistryItems(SetupInfo->RegistryItems), Icons(SetupInfo->Icons),
      SetupInfo(SetupInfo) {}

TInstallation::~TInstallation() { RemoveTempDir(); }

std::string TInstallation::InstallDir() const {
  return CollapseDoubleBackslash(Directory + "\\" + NewDirectory + "\\");
}

void TInstallation::Status(const char* text) {
  OnStatus(text);
  OnStep();
}

void TInstallation::Install() {
  // The user's choices may differ from the description's: nothing is made before every folder,
  // file, shortcut and key they lead to is known to stay where it belongs.
  CheckDescription(*SetupInfo, *this);
  LogFileName = CollapseDoubleBackslash(InstallDir() + SetupMsg::LogName);
  struct TempCleanup {
    TInstallation* self;
    ~TempCleanup() { self->RemoveTempDir(); }
  } cleanup{this};
  Status(SetupMsg::StatusDirectories);
  CreateDirectories();
  CreateTempDir();
  Status(SetupMsg::StatusFiles);
  CopyFiles();
  RemoveTempDir();
  Status(SetupMsg::StatusShortcuts);
  CreateShortcuts();
  Status(SetupMsg::StatusRegistry);
  CreateRegistryEntries();
  Status(SetupMsg::StatusLog);
  SaveUninstallLog();
}

void TInstallation::CreateDirectories() {
  for (const std::string& entry : SetupInfo->Directories) {
    std::string x = ExpandTokens(entry, this);
    // The marker is the first "\\" after a share's own leading one.
    size_t from = x.rfind("\\\\", 0) == 0 ? x.find_first_not_of('\\') : 0;
    size_t marker = from == std::string::npos ? std::string::npos : x.find("\\\\", from);
    std::string base = marker == std::string::npos ? x : x.substr(0, marker);
    std::string path = CollapseDoubleBackslash(x);
    if (!CreatePath(base, path)) throw EInstallError(Format(SetupMsg::CreatePathFailed, path.c_str()));
  }
}

bool TInstallation::CreatePath(const std::string& Base, const std::string& Path) {
  std::string b = StripTrailingBackslash(Base);
  std::string t = StripTrailingBackslash(Path);
  std::vector<std::string> folders;
  while (lstrcmpiA(t.c_str(), b.c_str()) != 0) {
    folders.push_back(t);
    std::string parent = UpToLastSeparator(t);
    if (parent == t) break;
    t = parent;
  }
  for (auto it = folders.rbegin(); it != folders.rend(); ++it) CreateDirAndLog(*it, true);
  return DirectoryExists(Path);
}

bool TInstallation::CreateDirAndLog(const std::string& Folder, bool Log) {
  bool made = CreateDirectoryA(Folder.c_str(), nullptr) != 0;
  if (Log) LogDirectory(Folder);
  return made;
}

void TInstallation::CreateTempDir() {
  std::string temp = GetTempDir();
  CreateDirectoryA(temp.c_str(), nullptr);
  if (!DirectoryExists(temp)) throw EInstallError(Format(SetupMsg::CreateTempFailed, temp.c_str()));
  // A folder of this run's own, so that no other program's file of the same name is touched.
  RemoveTempDir();
  for (unsigned n = 0; n < 1000; ++n) {
    std::string dir = temp + "\\" + Format(SetupMsg::RunTempFolder, GetCurrentProcessId(), n);
    if (CreateDirectoryA(dir.c_str(), nullptr)) {
      RunTempDir_ = dir;
      return;
    }
    if (GetLastError() != ERROR_ALREADY_EXISTS) break;
  }
  throw EInstallError(Format(SetupMsg::CreateTempFailed, temp.c_str()));
}

void TInstallation::RemoveTempDir() {
  if (RunTempDir_.empty()) return;
  // Only this run's copies lie there: the one of a file whose copy failed may be left.
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA((RunTempDir_ + "\\*").c_str(), &fd);
  if (h != INVALID_HANDLE_VALUE) {
    do {
      if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        std::string file = RunTempDir_ + "\\" + fd.cFileName;
        SetFileAttributesA(file.c_str(), FILE_ATTRIBUTE_NORMAL);
        DeleteFileA(file.c_str());
      }
    } while (FindNextFileA(h, &fd));
    FindClose(h);
  }
  RemoveDirectoryA(RunTempDir_.c_str());
  RunTempDir_.clear();
}

void TInstallation::NormalizePaths() {
  SourcePath = CollapseDoubleBackslash(SourcePath);
  DestPath = CollapseDoubleBackslash(DestPath);
}

void TInstallation::CopyFiles() {
  RequireFirst(Files);
  for (const TProgramItem& item : Files) {
    SourcePath = GetApplicationDir() + "\\" + item.SourceName;
    DestPath = RunTempDir_ + "\\" + item.DestName;
    NormalizePaths();
    OnFileCopy(ExtractFileName(DestPath));
    if (!CopyOneFile(false)) throw EInstallError(Format(SetupMsg::UncompressFailed, DestPath.c_str()));
    SourcePath = DestPath;
    DestPath = ExpandTokens(item.DestDir + "\\" + item.DestName, this);
    NormalizePaths();
    // A destination that does not exist is copied without a question: it is made at once, so
    // that its folder is looked up once (Wine reads the whole folder to find a name missing).
    bool created = false;
    if (OverwriteAnswer == oaYes) {
      bool copied = LZCopyToNewFile(SourcePath, DestPath, created);
      if (created && !Copied(copied, true)) throw EInstallError(Format(SetupMsg::CopyFailed, DestPath.c_str()));
    }
    if (!created && ShouldOverwrite()) {
      if (!CopyOneFile(true)) throw EInstallError(Format(SetupMsg::CopyFailed, DestPath.c_str()));
    }
    if (OverwriteAnswer == oaNo) OverwriteAnswer = oaYes;
    DeleteFileA(SourcePath.c_str());
  }
}

bool TInstallation::CopyOneFile(bool Log) { return Copied(LZCopyFile(SourcePath, DestPath), Log); }

bool TInstallation::Copied(bool copied, bool Log) {
  bool exists = FileExists(DestPath);
  if (Log && exists && UpperCase(ExtractFileName(DestPath)) != UpperCase(SetupMsg::Uninstaller)) LogFile(DestPath);
  return copied && exists;
}

bool TInstallation::ShouldOverwrite() {
  if ((OverwriteAnswer == oaYes || OverwriteAnswer == oaNo) && FileExists(DestPath) &&
      GetFileDate(SourcePath) < GetFileDate(DestPath))
    AskOverwrite();
  return OverwriteAnswer == oaYes || OverwriteAnswer == oaYesToAll;
}

void TInstallation::AskOverwrite() {
  const TOverwriteQuestion& question = OverwriteQuestion();
  uint8_t answer = question ? question(SourcePath, DestPath) : oaYes;
  OverwriteAnswer = answer <= oaNoToAll ? answer : oaYes;
}

void TInstallation::CreateShortcuts() {
  RequireFirst(Icons);
  for (const TIconItem& icon : Icons) {
    SourcePath = ChangeFileExt(ExpandTokens(icon.Folder + "\\" + icon.Name, this), SetupMsg::LinkExtension);
    DestPath = ExpandTokens(icon.Target, this);
    NormalizePaths();
    CreateShortcut(SourcePath, icon.Name, DestPath, icon.Arguments, "");
    LogFile(SourcePath);
  }
}

void TInstallation::CreateRegistryEntries() {
  WriteAppKeys();
  for (const TRegistryItem& item : RegistryItems) {
    WriteRegistryString(item.Root, item.Path, item.Value);
    LogRegistry(item.Root + "," + UpToLastSeparator(item.Path));
  }
}

void TInstallation::WriteAppKeys() {
  const std::string hklm = SetupMsg::LocalMachine;
  std::string d = Files.at(0).DestName;
  std::string p = InstallDir();
  std::string a = SetupMsg::AppPathsKey;
  WriteRegistryString(hklm, a + d + "\\" + SetupMsg::DefaultValue, p + d);
  WriteRegistryString(hklm, a + d + "\\" + SetupMsg::ValuePath, p);
  LogRegistry(hklm + "," + a + d);
  std::string u = SetupMsg::UninstallKey + SetupInfo->Title;
  WriteRegistryString(hklm, u + "\\" + SetupMsg::ValueDisplayName, SetupInfo->Title);
  WriteRegistryString(hklm, u + "\\" + SetupMsg::ValueUninstallString,
                      Format(SetupMsg::UninstallCommand, (p + SetupMsg::LogName).c_str()));
  LogRegistry(hklm + "," + u);
}

void TInstallation::SaveUninstallLog() {
  LogFile(LogFileName);
  TStringList lines;
  lines.Add(SetupMsg::LogApplication);
  lines.Add(Title);
  lines.Add(SetupMsg::LogRegistry);
  for (const auto& s : RegistryLog) lines.Add(s);
  lines.Add(SetupMsg::LogFiles);
  for (const auto& s : FileLog) lines.Add(s);
  lines.Add(SetupMsg::LogDirectories);
  for (const auto& s : DirectoryLog) lines.Add(s);
  lines.SaveToFile(LogFileName);
  if (!FileExists(LogFileName)) throw EInstallError(Format(SetupMsg::LogMissing, LogFileName.c_str()));
}

TDateTime GetFileDate(const std::string& FileName) {
  // The dates alone, as a TFileInfo reads them: its version strings, and the program's own file
  // it starts with, are of no use here and cost more than the copy of a small file.
  TFileDateInfo dates;
  try {
    dates.ReadDates(FileName);
  } catch (const Exception&) {
  }
  return dates.Modified;
}

std::string AbbreviatePath(const std::string& S) {
  int k = CountBackslashes(S);
  if (k <= 3) return S;
  return S.substr(0, NthCharPos(S, "\\", 2)) + "..." + S.substr(NthCharPos(S, "\\", k - 1) - 1);
}

void CreateShortcut(const std::string& LinkFile, const std::string& Description, const std::string& Target,
                    const std::string& Arguments, const std::string& WorkDir) {
  IShellLinkA* link = nullptr;
  IPersistFile* file = nullptr;
  struct Release {
    IShellLinkA*& link;
    IPersistFile*& file;
    ~Release() {
      if (file) file->Release();
      if (link) link->Release();
    }
  } release{link, file};
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                              reinterpret_cast<void**>(&link))) || !link)
    throw Exception(SetupMsg::ShellLinkFailed);
  link->SetPath(Target.c_str());
  link->SetArguments(Arguments.c_str());
  if (!WorkDir.empty()) link->SetWorkingDirectory(WorkDir.c_str());
  link->SetDescription(Description.c_str());
  if (FAILED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) || !file)
    throw Exception(SetupMsg::QueryInterfaceFailed);
  int n = MultiByteToWideChar(CP_ACP, 0, LinkFile.c_str(), -1, nullptr, 0);
  std::wstring wide(n > 0 ? n : 1, L'\0');
  if (n > 0) MultiByteToWideChar(CP_ACP, 0, LinkFile.c_str(), -1, wide.data(), n);
  if (n <= 0 || FAILED(file->Save(wide.c_str(), TRUE)) || !FileExists(LinkFile))
    throw EInstallError(Format(SetupMsg::ShortcutSaveFailed, LinkFile.c_str()));
}

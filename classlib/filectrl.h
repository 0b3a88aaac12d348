// The file browser's boxes: drives, directories, and the files of a directory under a mask.
#pragma once
#include <string>
#include <vector>
#include "stdctrls.h"
#include "sysutils.h"

class TDirectoryListBox;
class TDriveComboBox;

class TFileListBox : public TListBox {
public:
  explicit TFileListBox(TComponent* owner);
  const std::string& Directory() const { return directory_; }
  void SetDirectory(const std::string& dir);  // re-reads the files
  const std::string& Mask() const { return mask_; }
  void SetMask(const std::string& mask);      // ";"-separated patterns; re-reads the files
  void Update();                              // re-reads the files of the directory
  std::string FileName() const;               // full path of the focused file, "" when none
  // Moves the linked directory box (and so this box) to the directory part of path.
  void ApplyFilePath(const std::string& path);
  TDirectoryListBox* DirList = nullptr;       // set by the directory box that drives this one
  bool SetProperty(const std::string& name, const FormValue& value) override;

protected:
  void AfterCreate() override;

private:
  std::string directory_;
  std::string mask_ = "*.*";
};
inline const TRegisteredClass<TFileListBox> FileListBoxClass("TFileListBox");

class TDirectoryListBox : public TListBox {
public:
  explicit TDirectoryListBox(TComponent* owner);
  const std::string& Directory() const { return directory_; }
  // Moves to dir (raises the run-time's EInOutError when it cannot be entered); the file box follows.
  void SetDirectory(const std::string& dir);
  char Drive() const { return directory_.empty() ? '\0' : directory_[0]; }
  void SetDrive(char letter);  // moves to the root of that drive
  void Update();               // re-reads the folders and reports a change
  void SetFileList(TFileListBox* files);
  TFileListBox* FileList() const { return fileList_; }
  TDriveComboBox* DriveCombo = nullptr;  // set by the drive box that drives this one
  TNotifyEvent OnChange;
  bool SetProperty(const std::string& name, const FormValue& value) override;
  void ResolveReferences(TComponent* root) override;

protected:
  void AfterCreate() override;
  void CommandNotify(WORD code) override;
  LRESULT WndProc(UINT msg, WPARAM wp, LPARAM lp) override;

private:
  void BuildList();
  void Change();
  std::string directory_;
  std::vector<std::string> paths_;  // the directory of each row
  TFileListBox* fileList_ = nullptr;
  std::string fileListName_;
};
inline const TRegisteredClass<TDirectoryListBox> DirectoryListBoxClass("TDirectoryListBox");

class TDriveComboBox : public TComboBox {
public:
  explicit TDriveComboBox(TComponent* owner) : TComboBox(owner) {}
  char Drive() const { return drive_; }
  void SetDrive(char letter);  // fires OnChange on a change; moves the directory box
  void SetDirList(TDirectoryListBox* dirs);
  TDirectoryListBox* DirList() const { return dirList_; }
  bool SetProperty(const std::string& name, const FormValue& value) override;
  void ResolveReferences(TComponent* root) override;

protected:
  void AfterCreate() override;
  void Select() override;

private:
  friend class TDirectoryListBox;
  void ShowDrive(char letter);
  char drive_ = '\0';
  TDirectoryListBox* dirList_ = nullptr;
  std::string dirListName_;
};
inline const TRegisteredClass<TDriveComboBox> DriveComboBoxClass("TDriveComboBox");

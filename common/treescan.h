// TTreeScanner: walks a folder tree from a starting folder and reports, through events, every
// folder it enters and every file matching one of the ";"-separated patterns of FileMask. In
// each folder the matching files come first, sorted without regard to case, then the
// subfolders in the same order. The message queue runs once per folder, so that a Stop button
// of the caller can end the walk by clearing ContinueSearch.
#pragma once
#include <string>
#include <vector>
#include "component.h"
#include "events.h"

class TTreeScanner : public TComponent {
public:
  explicit TTreeScanner(TComponent* owner = nullptr);

  // Runs the whole walk on the calling thread; returns when it has finished or been stopped.
  // Exceptions of the event handlers pass through (SearchInProgress is False again).
  void Execute();
  // One folder (ending in "\") and, when Recursive, everything below it.
  void ScanDirectory(const std::string& directory);

  // The patterns of FileMask: its non-empty pieces between ";", in order, unchanged.
  int MaskCount() const;
  std::string GetMask(int index) const;
  // The index-th (from 0) non-empty piece of s between separators sep; empty past the last.
  static std::string GetToken(const std::string& s, int index, char sep);

  TNotifyEvent OnDirectoryFound;  // each folder reported ("...\")
  TNotifyEvent OnDirectoryDone;   // a folder and everything below it are finished
  TNotifyEvent OnFileFound;       // each matching file

  // During OnFileFound: the file's path and the low 32 bits of its size; during
  // OnDirectoryFound: the folder's path ending in "\" and 0.
  const std::string& FileFound() const { return fileFound_; }
  int FileSize() const { return fileSize_; }
  bool SearchInProgress() const { return searchInProgress_; }

  std::string InitialDirectory;  // where the walk starts; Execute stores its normalised form
  std::string FileMask;          // such as "*.SYS;*.BMP"
  bool Recursive = true;
  bool ContinueSearch = false;   // set by Execute, tested at the start of each folder

  bool SetProperty(const std::string& name, const FormValue& value) override;

private:
  std::vector<std::string> Masks() const;

  std::string fileFound_;
  int fileSize_ = 0;
  bool searchInProgress_ = false;
};
inline const TRegisteredClass<TTreeScanner> TreeScannerClass("TTreeScanner");

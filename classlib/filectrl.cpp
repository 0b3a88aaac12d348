#include "filectrl.h"
#include <shlwapi.h>
#include <algorithm>
#include "eventrules.h"
#include "uiconsts.h"

namespace {
std::string NormalDirectory(const std::string& dir) {
  char full[MAX_PATH];
  DWORD n = GetFullPathNameA(dir.c_str(), MAX_PATH, full, nullptr);
  std::string s = (n && n < MAX_PATH) ? std::string(full, n) : dir;
  if (s.size() > 3 && s.back() == '\\') s.pop_back();
  return s;
}

std::vector<std::string> SplitMask(const std::string& mask) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= mask.size()) {
    size_t end = mask.find(';', start);
    if (end == std::string::npos) end = mask.size();
    std::string part = mask.substr(start, end - start);
    if (!part.empty()) parts.push_back(part);
    start = end + 1;
  }
  return parts;
}

std::string WithBackslash(const std::string& dir) {
  return (!dir.empty() && dir.back() == '\\') ? dir : dir + "\\";
}
}  // namespace

// --- file box --------------------------------------------------------------------------------

TFileListBox::TFileListBox(TComponent* owner) : TListBox(owner) { Sorted = true; }

void TFileListBox::AfterCreate() {
  TListBox::AfterCreate();
  Update();
}

void TFileListBox::SetDirectory(const std::string& dir) {
  directory_ = NormalDirectory(dir);
  Update();
}

void TFileListBox::SetMask(const std::string& mask) {
  if (mask == mask_) return;  // re-reading would lose the top row for nothing
  mask_ = mask;
  Update();
}

void TFileListBox::Update() {
  if (!handle_) return;
  SendMessageA(handle_, WM_SETREDRAW, FALSE, 0);
  Items.Clear();
  if (!directory_.empty()) {
    std::vector<std::string> patterns = SplitMask(mask_);
    WIN32_FIND_DATAA fd;
    HANDLE find = FindFirstFileA((WithBackslash(directory_) + "*").c_str(), &fd);
    if (find != INVALID_HANDLE_VALUE) {
      do {
        if (fd.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM))
          continue;
        for (const auto& p : patterns)
          if (PathMatchSpecA(fd.cFileName, p.c_str())) {
            Items.Add(fd.cFileName);
            break;
          }
      } while (FindNextFileA(find, &fd));
      FindClose(find);
    }
  }
  SendMessageA(handle_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(handle_, nullptr, TRUE);
}

std::string TFileListBox::FileName() const {
  int i = ItemIndex();
  if (i < 0 || i >= Items.Count()) return "";
  return WithBackslash(directory_) + Items.Get(i);
}

void TFileListBox::ApplyFilePath(const std::string& path) {
  std::string dir = ExtractFilePath(path);
  if (dir.empty()) return;
  if (DirList) DirList->SetDirectory(dir);
  else SetDirectory(dir);
}

bool TFileListBox::SetProperty(const std::string& name, const FormValue& v) {
  if (name == "Mask") mask_ = v.AsText();
  else if (name == "FileType" || name == "ShowGlyphs") {}
  else return TListBox::SetProperty(name, v);
  return true;
}

// --- directory box ---------------------------------------------------------------------------

TDirectoryListBox::TDirectoryListBox(TComponent* owner) : TListBox(owner) {}

void TDirectoryListBox::AfterCreate() {
  TListBox::AfterCreate();
  if (directory_.empty()) {
    char cur[MAX_PATH];
    if (GetCurrentDirectoryA(MAX_PATH, cur)) directory_ = NormalDirectory(cur);
  }
  BuildList();
  if (fileList_) fileList_->SetDirectory(directory_);
}

void TDirectoryListBox::SetFileList(TFileListBox* files) {
  fileList_ = files;
  if (fileList_) {
    fileList_->DirList = this;
    fileList_->SetDirectory(directory_);
  }
}

void TDirectoryListBox::SetDirectory(const std::string& dir) {
  std::string target = NormalDirectory(dir);
  DWORD attr = GetFileAttributesA(target.c_str());
  if (target.empty() || attr == INVALID_FILE_ATTRIBUTES || !(attr & FILE_ATTRIBUTE_DIRECTORY)) {
    DWORD code = GetLastError();
    if (attr != INVALID_FILE_ATTRIBUTES || code == 0) code = ERROR_PATH_NOT_FOUND;
    RaiseInOutError(code);
  }
  if (target == directory_) return;
  directory_ = target;
  BuildList();
  Change();
}

void TDirectoryListBox::SetDrive(char letter) {
  std::string root = std::string(1, letter) + ":\\";
  SetDirectory(root);
}

void TDirectoryListBox::Update() {
  BuildList();
  Change();
}

void TDirectoryListBox::Change() {
  static_assert(ChangeFiresEvent(TCodeChange::DirectoryListBoxDirectory));
  if (fileList_) fileList_->SetDirectory(directory_);
  if (DriveCombo && !directory_.empty()) DriveCombo->ShowDrive(directory_[0]);
  if (OnChange) OnChange(this);
}

void TDirectoryListBox::BuildList() {
  if (!handle_) return;
  SendMessageA(handle_, WM_SETREDRAW, FALSE, 0);
  Items.Clear();
  paths_.clear();
  if (!directory_.empty()) {
    // The path from the root, one row per level, then the folders inside, indented.
    std::string path = directory_.substr(0, 3);
    Items.Add(path);
    paths_.push_back(path);
    size_t pos = 3;
    int depth = 1;
    while (pos < directory_.size()) {
      size_t next = directory_.find('\\', pos);
      if (next == std::string::npos) next = directory_.size();
      std::string part = directory_.substr(pos, next - pos);
      path = WithBackslash(path) + part;
      Items.Add(std::string(depth * 2, ' ') + part);
      paths_.push_back(path);
      ++depth;
      pos = next + 1;
    }
    int current = static_cast<int>(paths_.size()) - 1;
    std::vector<std::string> subdirs;
    WIN32_FIND_DATAA fd;
    HANDLE find = FindFirstFileA((WithBackslash(directory_) + "*").c_str(), &fd);
    if (find != INVALID_HANDLE_VALUE) {
      do {
        if (!(fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) continue;
        if (fd.dwFileAttributes & FILE_ATTRIBUTE_HIDDEN) continue;
        if (strcmp(fd.cFileName, ".") == 0 || strcmp(fd.cFileName, "..") == 0) continue;
        subdirs.push_back(fd.cFileName);
      } while (FindNextFileA(find, &fd));
      FindClose(find);
    }
    std::sort(subdirs.begin(), subdirs.end(),
              [](const std::string& a, const std::string& b) { return _stricmp(a.c_str(), b.c_str()) < 0; });
    for (const auto& s : subdirs) {
      Items.Add(std::string(depth * 2, ' ') + s);
      paths_.push_back(WithBackslash(directory_) + s);
    }
    SendMessageA(handle_, LB_SETCURSEL, current, 0);
  }
  SendMessageA(handle_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(handle_, nullptr, TRUE);
}

void TDirectoryListBox::CommandNotify(WORD code) {
  if (code == LBN_DBLCLK) {
    int i = static_cast<int>(SendMessageA(handle_, LB_GETCURSEL, 0, 0));
    if (i >= 0 && i < static_cast<int>(paths_.size())) SetDirectory(paths_[i]);
    DblClick();
    return;
  }
  TListBox::CommandNotify(code);
}

LRESULT TDirectoryListBox::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_KEYDOWN && wp == VK_RETURN) {
    CommandNotify(LBN_DBLCLK);
    return 0;
  }
  return TListBox::WndProc(msg, wp, lp);
}

bool TDirectoryListBox::SetProperty(const std::string& name, const FormValue& v) {
  if (name == "FileList") fileListName_ = v.AsName();
  else if (name == "OnChange") OnChange = v.AsEvent<TNotifyEvent>();
  else return TListBox::SetProperty(name, v);
  return true;
}

void TDirectoryListBox::ResolveReferences(TComponent* root) {
  TListBox::ResolveReferences(root);
  if (!fileListName_.empty()) {
    fileList_ = ResolveReference<TFileListBox>(root, "FileList", fileListName_);
    fileList_->DirList = this;
  }
}

// --- drive box -------------------------------------------------------------------------------

void TDriveComboBox::AfterCreate() {
  TComboBox::AfterCreate();
  Items.Clear();
  DWORD drives = GetLogicalDrives();
  for (int i = 0; i < 26; ++i) {
    if (!(drives & (1u << i))) continue;
    std::string root = std::string(1, static_cast<char>('A' + i)) + ":\\";
    std::string text = std::string(1, static_cast<char>('a' + i)) + ":";
    UINT type = GetDriveTypeA(root.c_str());
    if (type == DRIVE_FIXED || type == DRIVE_RAMDISK) {
      char label[MAX_PATH] = {};
      UINT oldMode = SetErrorMode(SEM_FAILCRITICALERRORS);
      if (GetVolumeInformationA(root.c_str(), label, MAX_PATH, nullptr, nullptr, nullptr, nullptr, 0) && label[0])
        text = Format(UiText::DriveWithLabel, text.c_str(), label);
      SetErrorMode(oldMode);
    }
    Items.Add(text);
  }
  if (dirList_ && dirList_->Drive()) ShowDrive(dirList_->Drive());
}

void TDriveComboBox::ShowDrive(char letter) {
  letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  if (handle_) {
    int n = Items.Count();
    for (int i = 0; i < n; ++i)
      if (std::toupper(static_cast<unsigned char>(Items.Get(i)[0])) == letter) {
        SendMessageA(handle_, CB_SETCURSEL, i, 0);
        break;
      }
  }
  if (letter != drive_) {
    drive_ = letter;
    static_assert(ChangeFiresEvent(TCodeChange::DriveComboBoxDrive));
    if (OnChange) OnChange(this);
  }
}

void TDriveComboBox::SetDrive(char letter) {
  letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  bool moved = dirList_ && dirList_->Drive() != letter;
  ShowDrive(letter);
  if (moved) dirList_->SetDrive(letter);
}

void TDriveComboBox::Select() {
  // The click comes first; it may clear the choice, which then moves nothing.
  Click();
  int i = ItemIndex();
  if (i >= 0) SetDrive(Items.Get(i)[0]);
}

void TDriveComboBox::SetDirList(TDirectoryListBox* dirs) {
  dirList_ = dirs;
  if (dirList_) dirList_->DriveCombo = this;
}

bool TDriveComboBox::SetProperty(const std::string& name, const FormValue& v) {
  if (name == "DirList") dirListName_ = v.AsName();
  else return TComboBox::SetProperty(name, v);
  return true;
}

void TDriveComboBox::ResolveReferences(TComponent* root) {
  TComboBox::ResolveReferences(root);
  if (!dirListName_.empty()) {
    dirList_ = ResolveReference<TDirectoryListBox>(root, "DirList", dirListName_);
    dirList_->DriveCombo = this;
  }
}

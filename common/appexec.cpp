#include "appexec.h"
#include <vector>
#include "commonmsgs.h"
#include "formdesc.h"

std::string SystemMessage(DWORD code) {
  char* buffer = nullptr;
  DWORD n = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                           nullptr, code, 0, reinterpret_cast<char*>(&buffer), 0, nullptr);
  std::string s = n && buffer ? std::string(buffer, n) : std::string();
  if (buffer) LocalFree(buffer);
  s = TrimRight(s);
  return s;
}

namespace {

bool HasPathPart(const std::string& name) { return name.find_first_of("\\/:") != std::string::npos; }

bool IsFile(const std::string& path) {
  DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

std::string DirOf(const std::string& path) {
  size_t p = path.find_last_of("\\/:");
  return p == std::string::npos ? std::string() : path.substr(0, p + 1);
}

std::string WithSlash(std::string dir) {
  if (!dir.empty() && dir.back() != '\\' && dir.back() != '/' && dir.back() != ':') dir += '\\';
  return dir;
}

}  // namespace

std::string FindProgram(const std::string& name) {
  // A name without extension is looked for as a program first.
  std::vector<std::string> names;
  if (ExtractFileExt(name).empty()) names.push_back(name + ".exe");
  names.push_back(name);
  auto first = [&](const std::string& dir) -> std::string {
    for (const std::string& n : names)
      if (IsFile(dir + n)) return dir + n;
    return {};
  };
  if (HasPathPart(name)) return first("");

  std::vector<std::string> dirs;
  char buf[MAX_PATH + 1];
  DWORD n = GetModuleFileNameA(nullptr, buf, sizeof(buf));
  if (n > 0 && n < sizeof(buf)) dirs.push_back(DirOf(std::string(buf, n)));
  dirs.push_back("");  // the current directory
  if (GetSystemDirectoryA(buf, sizeof(buf))) dirs.push_back(WithSlash(buf));
  if (GetWindowsDirectoryA(buf, sizeof(buf))) dirs.push_back(WithSlash(buf));
  DWORD len = GetEnvironmentVariableA("PATH", nullptr, 0);
  if (len > 0) {
    std::string path(len, '\0');
    path.resize(GetEnvironmentVariableA("PATH", path.data(), len));
    size_t start = 0;
    while (start <= path.size()) {
      size_t end = path.find(';', start);
      if (end == std::string::npos) end = path.size();
      std::string dir = Trim(path.substr(start, end - start));
      if (!dir.empty()) dirs.push_back(WithSlash(dir));
      start = end + 1;
    }
  }
  for (const std::string& dir : dirs) {
    std::string found = first(dir);
    if (!found.empty()) return found;
  }
  return {};
}

namespace {

// Mouse and key input given while the calling thread waited is dropped, not run once the
// wait is over: a second click on the button that started the program would start it again,
// a click on a tab would change the page behind the user's back. Both the system's input and
// input messages posted to the thread's windows go.
void DropPendingInput() {
  MSG m;
  while (PeekMessageA(&m, nullptr, 0, 0, PM_REMOVE | PM_QS_INPUT)) {
  }
  const UINT ranges[][2] = {{WM_KEYFIRST, WM_KEYLAST}, {WM_MOUSEFIRST, WM_MOUSELAST}, {WM_NCMOUSEMOVE, WM_NCXBUTTONDBLCLK}};
  for (const auto& r : ranges)
    while (PeekMessageA(&m, nullptr, r[0], r[1], PM_REMOVE)) {
    }
}

}  // namespace

TAppExec::TAppExec(TComponent* owner) : TComponent(owner), exeParams_(new TStringList) {}

TAppExec::~TAppExec() { delete exeParams_; }

void TAppExec::SetExeParams(const TStringList& value) {
  if (&value != exeParams_) exeParams_->Assign(value);
}

void TAppExec::SetExePath(const std::string& value) {
  if (value == exePath_) return;
  exePath_ = value;
  bool root = exePath_ == "\\" || (exePath_.size() == 3 && exePath_[1] == ':' && exePath_[2] == '\\');
  if (!root && !exePath_.empty() && exePath_.back() == '\\') exePath_.pop_back();
}

void TAppExec::SetWindowState(TWindowState value) {
  if (value == windowState_) return;
  switch (value) {
    case wsNormal: showCmd_ = SW_SHOWNORMAL; break;
    case wsMinimized: showCmd_ = SW_SHOWMINIMIZED; break;
    case wsMaximized: showCmd_ = SW_SHOWMAXIMIZED; break;
  }
  windowState_ = value;
}

bool TAppExec::SetProperty(const std::string& name, const FormValue& v) {
  if (name == "ExeName") ExeName = v.AsText();
  else if (name == "ExePath") SetExePath(v.AsText());
  else if (name == "Wait") Wait = v.AsBool();
  else if (name == "ChangeDir") ChangeDir = v.AsBool();
  else if (name == "WindowState")
    SetWindowState(static_cast<TWindowState>(v.AsEnum({"wsNormal", "wsMinimized", "wsMaximized"})));
  else return TComponent::SetProperty(name, v);
  return true;
}

std::string TAppExec::CommandLine() const {
  std::string line = ExeName;
  for (int i = 0; i < exeParams_->Count(); ++i) line += " " + exeParams_->Strings(i);
  return line;
}

std::string TAppExec::LoaderErrorText(int errNo) {
  if (errNo >= 32) return CommonText::LoaderNoError;
  for (const CommonText::TLoaderText& t : CommonText::LoaderTexts)
    if (t.code == errNo) return t.text;
  return {};
}

void TAppExec::Execute() {
  std::string line = CommandLine();

  if (ChangeDir && !exePath_.empty() && !SetCurrentDirectoryA(exePath_.c_str()))
    throw EAppExecChDir(SystemMessage(GetLastError()));

  // The program is found here and named to the system separately, so that a name with blanks
  // ("C:\Program Files\...") is never split at its first blank; the started program still sees
  // the unquoted command line.
  std::string program = FindProgram(ExeName);
  std::vector<char> buffer(line.begin(), line.end());
  buffer.push_back('\0');

  STARTUPINFOA si{};
  si.cb = sizeof(si);
  si.dwFlags = STARTF_USESHOWWINDOW;
  si.wShowWindow = showCmd_;
  PROCESS_INFORMATION pi{};
  BOOL ok = CreateProcessA(ExeName.empty() ? nullptr : program.empty() ? ExeName.c_str() : program.c_str(), buffer.data(), nullptr, nullptr,
                           FALSE, CREATE_NEW_CONSOLE | NORMAL_PRIORITY_CLASS, nullptr, nullptr, &si, &pi);
  if (!ok) {
    errNo_ = static_cast<int>(GetLastError());
    std::string text = GetErrorText();
    // The table speaks of the old loader, whose numbers from 32 on meant success: such a
    // failure, or one the table does not know, carries the system's own message.
    if (errNo_ >= 32 || text.empty()) {
      text = SystemMessage(static_cast<DWORD>(errNo_));
      if (text.empty()) text = Format(CommonText::LoaderSystemErrorCode, errNo_);
    }
    throw EAppExecWinExec(text);
  }
  if (Wait) {
    WaitForSingleObject(pi.hProcess, INFINITE);
    DropPendingInput();
    errNo_ = 0;
  }
  CloseHandle(pi.hThread);
  CloseHandle(pi.hProcess);
}

#include "wizard_support.h"
#include <objbase.h>
#include <shlobj.h>
#include <shobjidl.h>
#include <algorithm>
#include "forms.h"

namespace wizardtest {

SampleOptions TestPackage::Options() const {
  SampleOptions o;
  o.Title = TestTitle;
  o.ProgramName = TestProgram;
  o.Directory = Programs();
  o.StartMenu = Menu();
  o.Program = setuptest::ReadBytes(setuptest::HostPath(RUNMARK_EXE));
  return o;
}

void TestPackage::Write(const SampleOptions& options) {
  SamplePackage p = MakeSamplePackage(options);
  for (const SampleFile& f : p.Sources) AddSource(f.Name, f.Bytes);
  WriteIni(p.Sections);
}

namespace {
void ListTree(const std::string& dir, std::vector<std::string>& out) {
  WIN32_FIND_DATAA fd;
  HANDLE h = FindFirstFileA((dir + "\\*").c_str(), &fd);
  if (h == INVALID_HANDLE_VALUE) return;
  do {
    std::string n = fd.cFileName;
    if (n == "." || n == "..") continue;
    out.push_back(dir + "\\" + n);
    if (fd.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ListTree(dir + "\\" + n, out);
  } while (FindNextFileA(h, &fd));
  FindClose(h);
}
}  // namespace

std::vector<std::string> TreeBelow(const std::string& dir) {
  std::vector<std::string> out;
  ListTree(dir, out);
  std::sort(out.begin(), out.end());
  return out;
}

bool InsideThePrefix(const std::string& path) {
  std::string p = path;
  while (!p.empty() && p.back() == '\\') p.pop_back();
  for (;;) {
    DWORD a = GetFileAttributesA(p.c_str());
    if (a == INVALID_FILE_ATTRIBUTES || (a & FILE_ATTRIBUTE_REPARSE_POINT)) return false;
    size_t cut = p.find_last_of('\\');
    if (cut == std::string::npos || cut <= 2) return true;
    p.resize(cut);
  }
}

Shortcut LoadShortcut(const std::string& file) {
  Shortcut s;
  IShellLinkA* link = nullptr;
  IPersistFile* pf = nullptr;
  if (FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkA,
                              reinterpret_cast<void**>(&link))))
    return s;
  link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&pf));
  std::wstring w(file.begin(), file.end());
  if (pf && SUCCEEDED(pf->Load(w.c_str(), STGM_READ))) {
    char buf[MAX_PATH] = {};
    link->GetPath(buf, MAX_PATH, nullptr, SLGP_RAWPATH);
    s.Path = buf;
    buf[0] = 0;
    link->GetArguments(buf, MAX_PATH);
    s.Arguments = buf;
    buf[0] = 0;
    link->GetDescription(buf, MAX_PATH);
    s.Description = buf;
  }
  if (pf) pf->Release();
  link->Release();
  return s;
}

void RemoveSampleKeys() {
  setuptest::RegDeleteTree(HKEY_LOCAL_MACHINE, AppPathsKey + TestProgram);
  setuptest::RegDeleteTree(HKEY_LOCAL_MACHINE, UninstallKey + TestTitle);
  setuptest::RegDeleteTree(HKEY_CURRENT_USER, SampleKey);
}

BoxUser::BoxUser(std::vector<int> answers) : answers_(std::move(answers)) {
  old_ = SetMessageBoxScript([this](const MessageBoxRequest& r) {
    Boxes.push_back(r.Caption + ": " + r.Text);
    if ((r.Style & MB_TYPEMASK) != MB_YESNO) return IDOK;
    return next_ < answers_.size() ? answers_[next_++] : IDYES;
  });
}

BoxUser::~BoxUser() { SetMessageBoxScript(std::move(old_)); }

std::vector<browsetest::ScriptedBrowseDialog::Step> PickFolder(const std::string& path) {
  auto pick = [path](TBrowseFolder& p, HWND d) { p.SetSelection(d, path); };
  auto again = [path](TBrowseFolder& p, HWND d) {
    if (AnsiCompareText(p.SelectedPath, path) != 0) p.SetSelection(d, path);
  };
  return {pick, again, again, again, [](TBrowseFolder&, HWND d) { browsetest::PressOK(d); }};
}

std::vector<browsetest::ScriptedBrowseDialog::Step> PickRoot() {
  auto pick = [](TBrowseFolder&, HWND d) { browsetest::SelectTreeItem(d, browsetest::RootText(d)); };
  return {pick, pick, pick, [](TBrowseFolder&, HWND d) { browsetest::PressOK(d); }};
}

namespace {
std::string State(TControl* c) {
  if (!c->Visible() || !IsWindowVisible(c->Handle())) return "hidden";
  return IsWindowEnabled(c->Handle()) ? "on" : "off";
}
std::string FirstLine(const std::string& s) { return s.substr(0, s.find_first_of("\r\n")); }
}  // namespace

std::string ButtonStates(TfmSetup& w) {
  return "Previous " + State(w.btnPrevious) + ", " + w.btnNext->Caption() + " " + State(w.btnNext) + ", Exit " +
         State(w.btnExit);
}

std::string PageText(TfmSetup& w) {
  // The page the notebook shows, as the screen has it: the others are hidden.
  int shown = -1, visible = 0;
  for (int i = 0; i < w.nbMain->PageCount(); ++i)
    if (IsWindowVisible(w.nbMain->Page(i)->Handle())) {
      shown = i;
      ++visible;
    }
  if (visible != 1 || shown != w.nbMain->PageIndex()) return "pages shown: " + std::to_string(visible);
  switch (shown) {
    case 0:
      return "notes [" + w.grpNotes->Caption() + "] " + FirstLine(w.memNotes->Text()) + " | " + w.lblLicense->Caption();
    case 1:
      return "destination [" + w.grpDestination->Caption() + "] " + w.lblDirectory->Caption() + ": " +
             w.edtDirectory->Text() + " | " + w.lblNew->Caption() + ": " + w.edtNew->Text() + " | " +
             w.lblInstallHint->Caption();
    case 2:
      return "summary [" + w.grpSettings->Caption() + "] " + w.lblInstallDirectory->Caption() + " | " +
             w.lblInstallProgramMenu->Caption() + " | " + w.lblInstallLocation->Caption();
    case 3:
      return "install [" + w.gbxInstall->Caption() + "] " + w.edtFile->Text() + " " +
             std::to_string(w.pbProgress->Position()) + "/" + std::to_string(w.pbProgress->Max) + " | " +
             w.lblResult->Caption();
  }
  return "no page";
}

std::string Snapshot(TfmSetup& w) { return PageText(w) + " || " + ButtonStates(w); }

std::string UpToSecondBackslash(const std::string& path) {
  size_t first = path.find('\\');
  return path.substr(0, path.find('\\', first + 1) + 1);
}

}  // namespace wizardtest

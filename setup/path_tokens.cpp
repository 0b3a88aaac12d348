#include "path_tokens.h"
#include "fd_com.h"
#include "install_engine.h"
#include "str_com.h"
#include "sys_folders.h"

const char* const AppTokenNames[AppTokenCount] = {"%APPPATH", "%SMICON", "%WINDOWSDIR", "%UNKNOWN"};

namespace {
// "\\" joins a chosen base folder and a folder name: the point where folder creation begins.
const char* const CreationMarker = "\\\\";

bool Holds(const std::string& text, const char* name) { return text.find(name) != std::string::npos; }
}  // namespace

void TSystemToken::FindToken() {
  // "%DESKTOPDIR" before "%DESKTOP", which is a part of it.
  if (Holds(Text, SystemTokenNames[12])) {
    Index = 12;
    return;
  }
  for (uint8_t i = 0; i < SystemTokenNone; ++i)
    if (Holds(Text, SystemTokenNames[i])) {
      Index = i;
      return;
    }
  Index = SystemTokenNone;
}

std::string TSystemToken::ReplaceToken() {
  return ReplaceFirst(Text, SystemTokenNames[Index], SpecialFolderPath(Index));
}

std::string TSystemToken::Expand(const std::string& S) {
  Text = S;
  FindToken();
  return Index == SystemTokenNone ? Text : ReplaceToken();
}

void TMiscSysToken::FindToken() {
  for (uint8_t i = 0; i < MachineTokenNone; ++i)
    if (Holds(Text, MachineTokenNames[i])) {
      Index = i;
      return;
    }
  Index = MachineTokenNone;
}

std::string TMiscSysToken::ReplaceToken() {
  return ReplaceFirst(Text, MachineTokenNames[Index], ReadMachineFolder(Index));
}

std::string TMiscSysToken::Expand(const std::string& S) {
  Text = S;
  FindToken();
  return Index == MachineTokenNone ? Text : ReplaceToken();
}

void TMiscToken::FindToken() {
  for (uint8_t i = 0; i < AppTokenNone; ++i)
    if (Holds(Text, AppTokenNames[i])) {
      Index = i;
      return;
    }
  Index = AppTokenNone;
}

std::string TMiscToken::AppTokenValue(const std::string& Name) const {
  if (Name == AppTokenNames[0]) return Installation->Directory + CreationMarker + Installation->NewDirectory;
  if (Name == AppTokenNames[1]) return Installation->StartMenu + CreationMarker + Installation->NewMenu;
  if (Name == AppTokenNames[2]) return GetWindowsDir();
  return Name;
}

std::string TMiscToken::ReplaceToken() {
  return ReplaceFirst(Text, AppTokenNames[Index], AppTokenValue(AppTokenNames[Index]));
}

std::string TMiscToken::Expand(const std::string& S) {
  Text = S;
  FindToken();
  return Index == AppTokenNone ? Text : ReplaceToken();
}

std::string ReplaceTokens(const std::string& Text, TInstallOption* Installation) {
  TSystemToken system;
  TMiscSysToken machine;
  TMiscToken application(Installation);
  std::string s = system.Expand(Text);
  s = machine.Expand(s);
  return application.Expand(s);
}

std::string ExpandTokens(const std::string& Text, TInstallOption* Installation) {
  std::string s = ReplaceTokens(Text, Installation);
  if (!s.empty() && s.back() == '\\') s.pop_back();
  return s;
}

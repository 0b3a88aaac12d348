// TAppExec: starts a program from a name and a list of parameters, optionally after changing
// the current directory, and optionally waits until it has ended.
#pragma once
#include <windows.h>
#include <string>
#include "component.h"
#include "stringlist.h"
#include "sysutils.h"

class EAppExec : public Exception {
public:
  using Exception::Exception;
};
class EAppExecChDir : public EAppExec {
public:
  using EAppExec::EAppExec;
};
class EAppExecWinExec : public EAppExec {
public:
  using EAppExec::EAppExec;
};

// The file the system would take for a program name, found in its usual order (the program's
// own directory, the current directory, the system directories, PATH); a name without extension
// is looked for with ".exe" first. Empty when there is none.
std::string FindProgram(const std::string& name);
// The system's text for an error code, without its line end; empty when it has none.
std::string SystemMessage(DWORD code);

enum TWindowState { wsNormal, wsMinimized, wsMaximized };

class TAppExec : public TComponent {
public:
  explicit TAppExec(TComponent* owner = nullptr);
  ~TAppExec() override;

  // Starts the program; raises EAppExecChDir or EAppExecWinExec.
  void Execute();
  // The loader table's text for the current ErrNo (French, CP1252).
  std::string GetErrorText() const { return LoaderErrorText(errNo_); }
  static std::string LoaderErrorText(int errNo);

  bool ChangeDir = true;
  int ErrNo() const { return errNo_; }
  std::string ExeName;
  TStringList* ExeParams() const { return exeParams_; }
  void SetExeParams(const TStringList& value);
  const std::string& ExePath() const { return exePath_; }
  void SetExePath(const std::string& value);
  bool Wait = false;
  TWindowState WindowState() const { return windowState_; }
  void SetWindowState(TWindowState value);
  WORD ShowCmd() const { return showCmd_; }

  // The command line the started program sees: ExeName, then " " and each parameter.
  std::string CommandLine() const;

  bool SetProperty(const std::string& name, const FormValue& value) override;

private:
  int errNo_ = -1;
  std::string exePath_;
  TStringList* exeParams_;
  TWindowState windowState_ = wsNormal;
  WORD showCmd_ = SW_SHOWNORMAL;
};
inline const TRegisteredClass<TAppExec> AppExecClass("TAppExec");

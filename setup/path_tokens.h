// Path tokens: words beginning with "%" that stand for folders of the target machine or for the
// user's choices, and their expansion.
#pragma once
#include <cstdint>
#include <string>
#include "object.h"

class TInstallOption;

// Application tokens, from an installation's choices; index AppTokenNone: none found.
inline constexpr int AppTokenCount = 4;
inline constexpr uint8_t AppTokenNone = 3;
extern const char* const AppTokenNames[AppTokenCount];

class TToken : public TObject {
public:
  std::string Text;  // the text being expanded
  virtual void FindToken() = 0;
  virtual std::string ReplaceToken() = 0;
  virtual std::string Expand(const std::string& S) = 0;
};

// Special-folder tokens ("%FONTS", "%DESKTOPDIR", ...).
class TSystemToken : public TToken {
public:
  uint8_t Index = 0;
  void FindToken() override;
  std::string ReplaceToken() override;
  std::string Expand(const std::string& S) override;
};

// Machine tokens ("%PROGRAMFILES", "%COMMONFILES").
class TMiscSysToken : public TToken {
public:
  uint8_t Index = 0;
  void FindToken() override;
  std::string ReplaceToken() override;
  std::string Expand(const std::string& S) override;
};

// Application tokens ("%APPPATH", "%SMICON", "%WINDOWSDIR").
class TMiscToken : public TToken {
public:
  explicit TMiscToken(TInstallOption* Installation) : Installation(Installation) {}
  uint8_t Index = 0;
  TInstallOption* Installation;  // not owned
  void FindToken() override;
  std::string ReplaceToken() override;
  std::string Expand(const std::string& S) override;
  std::string AppTokenValue(const std::string& Name) const;
};

// Text with at most one token of each class replaced (system, machine, application, in this
// order), then one trailing "\" removed.
std::string ExpandTokens(const std::string& Text, TInstallOption* Installation);
// The replacements of ExpandTokens without the removal of a trailing "\". No token holds a "\",
// so for a Name without "%" (and not ending in "\") ExpandTokens(Text + "\" + Name) equals
// ReplaceTokens(Text) + "\" + Name: the folder part of many paths is expanded once.
std::string ReplaceTokens(const std::string& Text, TInstallOption* Installation);

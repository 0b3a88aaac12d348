// TListConfig: a file list with its settings in the current user's registry and the choice of
// its next file; TWallPaperConfig adds the wallpaper in force before the last change.
//
// Settings live under HKEY_CURRENT_USER, key SettingsKeyRoot + KeyName(list file), as REG_SZ
// values shared with the change runner: "Active", "Frequency", "GlobalOption", "Rotation",
// "ChangeOnDate", "FileName" (and "LastWallpaper" for the wallpaper list).
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "filelistmanager.h"
#include "registry.h"
#include "sysutils.h"

enum TRotation { roRandom = 0, roSequential = 1 };

inline constexpr const char SettingsKeyRoot[] = "\\Software\\Orvanis\\Velmora\\";

class TListConfig : public TFileListManager {
public:
  // Construct through Create so that LoadSettings runs after construction and reaches the
  // most derived override.
  template <class T, class... Args>
  static T* Create(Args&&... args) {
    std::unique_ptr<T> list(new T(std::forward<Args>(args)...));
    list->AfterConstruction();
    return list.release();
  }

  TListConfig(const std::string& listFile, TListType listType);
  ~TListConfig() override;  // saves nothing

  // Second construction phase: LoadSettings. A setting that cannot be read (a value of a
  // non-string type) is shown by the error display.
  void AfterConstruction();

  // Registry to fields. A value of a non-string type gives its field the value's own default
  // and the other fields their stored values; then "Invalid data type for '%s'" is raised,
  // one line per such value.
  virtual void LoadSettings();
  // Fields to registry; "ChangeOnDate" only when the frequency changed since load or save.
  virtual void SaveSettings();
  // Applies the current file to the system.
  virtual void Change() = 0;

  // The current file: registry value "FileName", "" when missing; written at once.
  std::string ReadCurrentFile();
  void ReadCurrentFile(std::string& s) { s = ReadCurrentFile(); }
  void WriteCurrentFile(const std::string& s);
  // Chooses the next file by Rotation and writes it as the current file.
  void SelectNext();

  int GetFrequency() const { return Frequency; }
  void SetFrequency(int value) { Frequency = value; }
  bool GetActive() const { return Active; }
  void SetActive(bool value) { Active = value; }
  int GetRotation() const { return Rotation; }
  void SetRotation(int value) { Rotation = value; }
  bool GetGlobalOption() const { return GlobalOption; }
  void SetGlobalOption(bool value) { GlobalOption = value; }

  // The settings key's last segment: the list file's name, first 20 characters, less the last 4.
  static std::string KeyName(const std::string& listFile);

  // Today's date for "ChangeOnDate" (replaceable for tests).
  static std::function<TDateTime()> Today;

protected:
  // The registry errors met while reading the settings, raised together at the end.
  struct TSettingErrors {
    std::vector<std::string> messages;
    void Raise() const;
  };
  // A value's whole text; def when the value is missing or of a non-string type (the error
  // kept in errors).
  std::string ReadValue(const std::string& name, const std::string& def, TSettingErrors& errors);
  // The same cut to its first 10 characters.
  std::string ReadSetting(const std::string& name, const std::string& def, TSettingErrors& errors);
  // Every setting of TListConfig into its field.
  void ReadSettings(TSettingErrors& errors);
  void SelectRandom();
  void SelectSequential();

  int Frequency = 0;
  bool Active = true;
  int Rotation = roRandom;
  bool GlobalOption = true;
  TRegistry* Registry = nullptr;  // owned; open on the list's key for the object's life
  int SavedFrequency = 1;
};

class TWallPaperConfig : public TListConfig {
public:
  using TListConfig::TListConfig;
  void LoadSettings() override;
  void SaveSettings() override;

  std::string LastWallpaper;
};

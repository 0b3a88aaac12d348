// The main window's test fixture: the window made fresh for each test with the list files
// beside the test program and the list settings removed, and helpers to drive it as a user.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>
#include <shellapi.h>
#include <shlwapi.h>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>
#include "app_com.h"
#include "mainform.h"
#include "uitest.h"

struct MainWindowProbe {
  static TListConfig* List(TfmVelmora& f, int category, int item) { return f.GetList(category, item); }
  static TListConfig* Current(TfmVelmora& f) { return f.CurrentList; }
  static TWallPaperChange* Wallpaper(TfmVelmora& f) { return f.Wallpaper; }
  static void RefreshFileBox(TfmVelmora& f) { f.RefreshFileBox(); }
  static void SetCancelEnabled(TfmVelmora& f, bool on) { f.SetCancelEnabled(on); }
  static void AddFoundFiles(TfmVelmora& f, TListBox* box) { f.AddFoundFiles(box); }
  static bool DriveReady(TfmVelmora& f, char letter) { return f.DriveReady(letter); }
};

namespace {
using namespace uitest;

const char kSettings[] = "Software\\Orvanis\\Velmora";
const char* const kListFiles[] = {"Startup.dat",  "SoundShutDown.dat", "Wait.dat",        "ShutDown.dat",
                                  "WallPaper.dat", "SoundStartUp.dat", "Saver.dat",       "CursorArrow.dat",
                                  "CursorWait.dat", "CursorAppStarting.dat"};
const char* const kKeyNames[] = {"Startup",      "SoundShutDown", "Wait",        "ShutDown",   "WallPaper",
                                 "SoundStartUp", "Saver",         "CursorArrow", "CursorWait", "CursorAppStartin"};

inline void SetValue(const std::string& key, const std::string& name, const std::string& text) {
  HKEY k;
  ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr),
            ERROR_SUCCESS);
  RegSetValueExA(k, name.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), text.size() + 1);
  RegCloseKey(k);
}

inline std::string GetValue(const std::string& key, const std::string& name) {
  char buf[1024] = {};
  DWORD size = sizeof(buf);
  if (RegGetValueA(HKEY_CURRENT_USER, key.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, buf, &size) != ERROR_SUCCESS)
    return "<missing>";
  return buf;
}

inline void DeleteValue(const std::string& key, const std::string& name) {
  HKEY k;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_ALL_ACCESS, &k) == ERROR_SUCCESS) {
    RegDeleteValueA(k, name.c_str());
    RegCloseKey(k);
  }
}

inline void SetSetting(const char* keyName, const char* name, const std::string& text) {
  SetValue(std::string(kSettings) + "\\" + keyName, name, text);
}

inline bool KeyExists(const std::string& key) {
  HKEY k;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, key.c_str(), 0, KEY_READ, &k) != ERROR_SUCCESS) return false;
  RegCloseKey(k);
  return true;
}

inline void WriteFile(const std::string& path, const std::string& text) {
  FILE* f = fopen(path.c_str(), "wb");
  ASSERT_NE(f, nullptr) << path;
  fwrite(text.data(), 1, text.size(), f);
  fclose(f);
}

inline std::string MakeDir(const char* name) {
  char tmp[MAX_PATH];
  GetTempPathA(MAX_PATH, tmp);
  std::string dir = std::string(tmp) + name;
  SHFILEOPSTRUCTA op{};
  std::string from = dir + '\0';
  op.wFunc = FO_DELETE;
  op.pFrom = from.c_str();
  op.fFlags = FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;
  SHFileOperationA(&op);
  CreateDirectoryA(dir.c_str(), nullptr);
  return dir;
}

inline std::vector<std::string> Rows(TListBox* box) { return box->Items.ToVector(); }

struct MainWindow : ::testing::Test {
  void SetUp() override {
    dir = GetApplicationDir();
    SHDeleteKeyA(HKEY_CURRENT_USER, kSettings);
    for (const char* name : kListFiles) DeleteFileA((dir + name).c_str());
    SetValue("Control Panel\\desktop", "TileWallPaper", "0");
    Application->SetTitle("Pavora");
    Application->HelpFile = "Help.hlp";
  }
  void TearDown() override {
    form.reset();
    Application->OnHint = nullptr;
    Pump();
  }
  void WriteList(const char* name, const std::vector<std::string>& entries) {
    std::string text;
    for (const auto& e : entries) text += e + "\r\n";
    WriteFile(dir + name, text);
  }
  // Global cleared on every list, so that each page keeps its own options.
  void ClearGlobal() {
    for (const char* key : kKeyNames) SetSetting(key, "GlobalOption", "False");
  }
  void Open() {
    form = std::make_unique<TfmVelmora>(nullptr);
    Activate();
  }
  TListConfig* List(int category, int item) { return MainWindowProbe::List(*form, category, item); }
  void ShowPage(int page, int item = -1) {
    ClickTab(form->tcLogos->Handle(), page);
    if (item >= 0) ClickTab(form->tcItem->Handle(), item);
  }
  // The option handlers act only in the active window; other test programs' windows may have
  // taken the activation meanwhile, so the user brings the window back first.
  void Activate() {
    SetForegroundWindow(form->Handle());
    SetActiveWindow(form->Handle());  // the thread's own active window, whoever is in front
    Pump();
    ASSERT_TRUE(form->Active());
  }
  void Type(TControl* edit, const char* text) {
    Activate();
    SetWindowTextA(edit->Handle(), text);
  }
  void UserClick(TControl* control) {
    Activate();
    Click(control);
  }

  std::string dir;
  std::unique_ptr<TfmVelmora> form;
};

}  // namespace

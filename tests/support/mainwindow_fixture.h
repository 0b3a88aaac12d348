// The configuration program's main window in a test: the list files beside the test program
// and the ten lists' settings cleared before and after, the window opened and brought to the
// front as a user would, and a probe of what the window keeps to itself.
#pragma once
#include <gtest/gtest.h>
#include <windows.h>
#include <memory>
#include <string>
#include <vector>
#include "app_com.h"
#include "listkeys.h"
#include "mainform.h"
#include "testfiles.h"
#include "testregistry.h"
#include "uitest.h"

struct MainWindowProbe {
  static TListConfig* List(TfmVelmora& f, int category, int item) { return f.GetList(category, item); }
  static TListConfig* Current(TfmVelmora& f) { return f.CurrentList; }
  static TWallPaperChange* Wallpaper(TfmVelmora& f) { return f.Wallpaper; }
  static void RefreshFileBox(TfmVelmora& f) { f.RefreshFileBox(); }
  static void SetCancelEnabled(TfmVelmora& f, bool on) { f.SetCancelEnabled(on); }
};

class MainWindowTest : public ::testing::Test {
protected:
  void SetUp() override {
    dir = GetApplicationDir();
    DeleteProgramListKeys();
    DeleteListFiles();
    SetUserValue(kDesktopKey, "TileWallPaper", "0");
    Application->SetTitle("Pavora");
    Application->HelpFile = "Help.hlp";
  }
  void TearDown() override {
    form.reset();
    Application->OnHint = nullptr;
    uitest::Pump();
    DeleteListFiles();
    DeleteProgramListKeys();
  }
  void DeleteListFiles() {
    for (const TListEntry& list : ListCatalogue) {
      SetFileAttributesA((dir + list.FileName).c_str(), FILE_ATTRIBUTE_NORMAL);
      DeleteFileA((dir + list.FileName).c_str());
    }
  }
  void WriteList(const char* name, const std::vector<std::string>& entries) {
    std::string text;
    for (const auto& e : entries) text += e + "\r\n";
    WriteFileBytes(dir + name, text);
  }
  void Open() {
    form = std::make_unique<TfmVelmora>(nullptr);
    Activate();
  }
  // The option handlers act only in the active window; other test programs' windows may have
  // taken the activation meanwhile, so the user brings the window back first.
  void Activate() {
    SetForegroundWindow(form->Handle());
    SetActiveWindow(form->Handle());  // the thread's own active window, whoever is in front
    uitest::Pump();
    ASSERT_TRUE(form->Active());
  }
  TListConfig* List(int category, int item) { return MainWindowProbe::List(*form, category, item); }
  void ShowPage(int page, int item = -1) {
    uitest::ClickTab(form->tcLogos->Handle(), page);
    if (item >= 0) uitest::ClickTab(form->tcItem->Handle(), item);
  }
  void Type(TControl* edit, const char* text) {
    Activate();
    SetWindowTextA(edit->Handle(), text);
  }
  void UserClick(TControl* control) {
    Activate();
    uitest::Click(control);
  }

  std::string dir;
  std::unique_ptr<TfmVelmora> form;
};

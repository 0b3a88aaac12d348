// Installs a package of 1,000 files of mixed sizes (half of them SZDD-compressed) and prints the
// time against a plain CopyFile loop over the same source files.
#include <windows.h>
#include <objbase.h>
#include <shellapi.h>
#include <shlwapi.h>
#include <cstdio>
#include <string>
#include <vector>
#include "app_com.h"
#include "install_engine.h"
#include "szdd_encoder.h"

namespace {

const int FileCount = 1000;

std::string Content(size_t n, unsigned seed) {
  std::string s;
  s.reserve(n);
  unsigned x = seed * 2654435761u + 1;
  const char* words[] = {"desktop ", "wallpaper ", "cursor ", "sound ", "logo ", "saver "};
  while (s.size() < n) {
    x = x * 1664525 + 1013904223;
    if ((x >> 28) < 9) s += words[(x >> 16) % 6];
    else s += static_cast<char>(x >> 20);
  }
  s.resize(n);
  return s;
}

size_t SizeOf(int i) {
  unsigned x = static_cast<unsigned>(i) * 2246822519u + 3266489917u;
  x ^= x >> 15;
  int band = i % 200;
  if (band < 120) return 100 + x % 4000;      // small
  if (band < 180) return 4096 + x % 60000;    // medium
  if (band < 199) return 65536 + x % 450000;  // large
  return 1048576 + x % 1048576;               // a few of 1 to 2 MB
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  DWORD n = 0;
  WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr);
  CloseHandle(h);
}

double Now() {
  static LARGE_INTEGER f = [] {
    LARGE_INTEGER v;
    QueryPerformanceFrequency(&v);
    return v;
  }();
  LARGE_INTEGER c;
  QueryPerformanceCounter(&c);
  return static_cast<double>(c.QuadPart) / static_cast<double>(f.QuadPart);
}

void RemoveTree(const std::string& path) {
  std::string from = path + std::string(2, '\0');
  SHFILEOPSTRUCTA op = {};
  op.wFunc = FO_DELETE;
  op.pFrom = from.c_str();
  op.fFlags = FOF_NOCONFIRMATION | FOF_SILENT | FOF_NOERRORUI;
  SHFileOperationA(&op);
}

}  // namespace

int main() {
  CoInitialize(nullptr);
  const std::string appDir = GetApplicationDir();
  char tmp[MAX_PATH];
  GetTempPathA(MAX_PATH, tmp);
  const std::string root = std::string(tmp) + "pavora_setup_bench";
  RemoveTree(root);
  CreateDirectoryA(root.c_str(), nullptr);
  CreateDirectoryA((root + "\\Programs").c_str(), nullptr);
  CreateDirectoryA((root + "\\Menu").c_str(), nullptr);
  CreateDirectoryA((root + "\\Copies").c_str(), nullptr);

  std::printf("Making %d source files...\n", FileCount);
  std::vector<std::string> sources;
  unsigned long long installedBytes = 0, sourceBytes = 0;
  std::string files;
  for (int i = 0; i < FileCount; ++i) {
    bool compressed = i % 2 == 0;
    char name[32];
    std::snprintf(name, sizeof name, "bench_%04d.%s", i, compressed ? "da_" : "dat");
    std::string data = Content(SizeOf(i), static_cast<unsigned>(i));
    std::string bytes = compressed ? SzddEncode(data, 't') : data;
    WriteBytes(appDir + name, bytes);
    sources.push_back(appDir + name);
    installedBytes += data.size();
    sourceBytes += bytes.size();
    char line[96];
    std::snprintf(line, sizeof line, "%d=%s,file%04d.dat,%u,%%APPPATH\\Data\r\n", i + 1, name, i,
                  static_cast<unsigned>(data.size()));
    files += line;
  }
  const std::string ini = root + "\\Setup.INI";
  WriteBytes(ini,
             "[GENERAL]\r\nTitle=Pavora Bench\r\nExecutable=file0000.dat\r\nReadMe=\r\nLicense=\r\n"
             "Directory=%PROGRAMFILES\r\nNewDirectory=Bench\r\nStartMenu=%PROGRAMDIR\r\nNewMenu=Bench\r\n"
             "TotalSize=1\r\nRoute=5\r\nRun=\r\nRun Description=\r\n"
             "[FILES]\r\n" + files +
             "[ICONS]\r\n1=Bench,%SMICON,%APPPATH\\Data\\file0000.dat\r\n"
             "[DIRECTORIES]\r\n1=%APPPATH\\Data\r\n2=%SMICON\r\n");

  int result = 0;
  try {
    TSetupInformation info(ini);
    TInstallation inst(&info);
    inst.Directory = root + "\\Programs";
    inst.NewDirectory = "Bench";
    inst.StartMenu = root + "\\Menu";
    inst.NewMenu = "Bench";
    inst.Title = "Pavora Bench";
    inst.OnStatus = [](const std::string&) {};
    inst.OnStep = [] {};
    inst.OnFileCopy = [](const std::string&) {};
    double t0 = Now();
    inst.Install();
    double install = Now() - t0;

    t0 = Now();
    for (size_t i = 0; i < sources.size(); ++i) {
      std::string dest = root + "\\Copies\\" + sources[i].substr(appDir.size());
      if (!CopyFileA(sources[i].c_str(), dest.c_str(), FALSE)) std::printf("CopyFile failed: %s\n", dest.c_str());
    }
    double copy = Now() - t0;

    std::printf("Files: %d (%d compressed), %.1f MB installed from %.1f MB of sources\n", FileCount, FileCount / 2,
                installedBytes / 1048576.0, sourceBytes / 1048576.0);
    std::printf("Installation (expand to temp, compare dates, copy, log): %8.1f ms\n", install * 1000);
    std::printf("Plain CopyFile loop over the same sources:               %8.1f ms\n", copy * 1000);
    std::printf("Ratio: %.2f\n", copy > 0 ? install / copy : 0.0);
  } catch (const std::exception& e) {
    std::printf("Installation failed: %s\n", e.what());
    result = 1;
  }

  for (const auto& s : sources) DeleteFileA(s.c_str());
  RemoveTree(root);
  SHDeleteKeyA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\App Paths\\file0000.dat");
  SHDeleteKeyA(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Pavora Bench");
  CoUninitialize();
  return result;
}

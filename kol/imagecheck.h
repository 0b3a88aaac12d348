// The checks run over a list's files: does each file exist, is it a picture, is a logo of the
// required size. Each check collects the files that fail and calls OnProgress after every
// file, so that a progress window can follow it.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include "graphics.h"
#include "object.h"
#include "stringlist.h"

// The answer of one file's test.
enum TCheckResult : uint8_t {
  crPassed = 0,   // the file passes
  crFailed = 1,   // the file fails; it is collected in Failed
  crSkipped = 2,  // an earlier stage did not pass; the file is not collected
};

class TImageCheck : public TObject {
public:
  TImageCheck();
  ~TImageCheck() override;

  // Tests every file of Files in order, appends those that fail to Failed (which is not
  // cleared first) and calls OnProgress once after each file, whatever its answer. No test
  // raises.
  void Run();
  virtual TCheckResult CheckFile(const std::string& fileName) = 0;
  static bool FileIsPresent(const std::string& fileName);

  std::unique_ptr<TStringList> Files;   // full paths to test; the caller fills it
  std::unique_ptr<TStringList> Failed;  // a file listed twice that fails is here twice
  std::function<void()> OnProgress;
};

class TImageExistCheck : public TImageCheck {
public:
  TCheckResult CheckFile(const std::string& fileName) override;
};

// A file passes when it exists and loads as a picture. ".SYS" logos are bitmaps under another
// name and are read in place as such.
class TValidImageCheck : public TImageExistCheck {
public:
  TValidImageCheck();
  ~TValidImageCheck() override;
  TCheckResult CheckFile(const std::string& fileName) override;
  // Loads the file into Image; false, silently, for anything that cannot be read as a picture.
  bool LoadImage(const std::string& fileName);

  std::unique_ptr<TPicture> Image;  // the last picture loaded, which the size check measures
};

// A file passes when it is a picture of exactly Width x Height pixels.
class TImageSizeCheck : public TValidImageCheck {
public:
  TImageSizeCheck(int32_t width, int32_t height);
  TCheckResult CheckFile(const std::string& fileName) override;

  int32_t Width;
  int32_t Height;
};

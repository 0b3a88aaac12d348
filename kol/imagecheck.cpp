#include "imagecheck.h"
#include <exception>
#include "sysutils.h"

TImageCheck::TImageCheck() : Files(std::make_unique<TStringList>()), Failed(std::make_unique<TStringList>()) {}

TImageCheck::~TImageCheck() = default;

void TImageCheck::Run() {
  for (int i = 0; i < Files->Count(); ++i) {
    const std::string file = Files->Strings(i);
    if (CheckFile(file) == crFailed) Failed->Add(file);
    if (OnProgress) OnProgress();
  }
}

bool TImageCheck::FileIsPresent(const std::string& fileName) { return FileExists(fileName); }

TCheckResult TImageExistCheck::CheckFile(const std::string& fileName) {
  return FileIsPresent(fileName) ? crPassed : crFailed;
}

TValidImageCheck::TValidImageCheck() : Image(std::make_unique<TPicture>()) {}

TValidImageCheck::~TValidImageCheck() { Image.reset(); }

TCheckResult TValidImageCheck::CheckFile(const std::string& fileName) {
  if (TImageExistCheck::CheckFile(fileName) != crPassed) return crSkipped;
  return LoadImage(fileName) ? crPassed : crFailed;
}

bool TValidImageCheck::LoadImage(const std::string& fileName) {
  try {
    // A logo is a Windows bitmap named ".SYS": it is read where it lies, as a bitmap. No
    // scratch copy is made; one under a fixed name in the program's folder would overwrite,
    // and then delete, a user's own file of that name.
    if (UpperCase(ExtractFileExt(fileName)) == ".SYS")
      Image->LoadFromFile(fileName, "bmp");
    else
      Image->LoadFromFile(fileName);
    // libjpeg shows a file cut short with its missing part grey; it is damaged all the same.
    auto* jpeg = dynamic_cast<const TJPEGImage*>(Image->Graphic());
    return !(jpeg && jpeg->Truncated());
  } catch (const std::exception&) {
    // Damaged content, an unknown kind, a file that cannot be opened: not a picture.
    return false;
  }
}

TImageSizeCheck::TImageSizeCheck(int32_t width, int32_t height) : Width(width), Height(height) {}

TCheckResult TImageSizeCheck::CheckFile(const std::string& fileName) {
  if (TValidImageCheck::CheckFile(fileName) != crPassed) return crSkipped;
  return Image->Height() != Height || Image->Width() != Width ? crFailed : crPassed;
}

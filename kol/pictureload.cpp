#include "pictureload.h"
#include <windows.h>
#include "app_com.h"
#include "graphics.h"
#include "kolmsgs.h"
#include "msg_com.h"
#include "uiconsts.h"

int TempCounter = 0;

namespace {

// The temporary copy: removed when the load is over, whatever its outcome. It copied the
// source's attributes, a read-only one included, so they are cleared first.
class TTempCopy {
public:
  explicit TTempCopy(std::string name) : name_(std::move(name)) {}
  ~TTempCopy() {
    if (name_.empty()) return;
    SetFileAttributesA(name_.c_str(), FILE_ATTRIBUTE_NORMAL);
    DeleteFileA(name_.c_str());
  }
  TTempCopy(const TTempCopy&) = delete;
  TTempCopy& operator=(const TTempCopy&) = delete;
  const std::string& Name() const { return name_; }

private:
  std::string name_;
};

}  // namespace

std::string PreviewExtension(const std::string& ext) { return ext == ".SYS" ? ".BMP" : ext; }

std::string MakeTempPreviewName(const std::string& ext) {
  if (TempCounter >= LastTempNumber) return {};
  const std::string dir = GetApplicationDir();
  const std::string suffix = PreviewExtension(ext);
  ++TempCounter;
  for (int n = TempCounter; n <= LastTempNumber; ++n) {
    std::string name = dir + IntToStr(n) + suffix;
    // Anything of that name, a folder too, belongs to someone else.
    if (GetFileAttributesA(name.c_str()) != INVALID_FILE_ATTRIBUTES) continue;
    // Made here, not merely found free: what is copied, loaded and deleted later is this file.
    HANDLE h = CreateFileA(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (h == INVALID_HANDLE_VALUE) {
      DWORD error = GetLastError();
      if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) continue;  // made meanwhile
      return {};  // the directory takes no new file: no other number would do better
    }
    CloseHandle(h);
    TempCounter = n;
    return name;
  }
  return {};
}

bool ShowImageFile(TForm* form, TImage* image, const std::string& fileName) {
  TTempCopy copy(MakeTempPreviewName(ExtractFileExt(AnsiUpperCase(fileName))));
  if (!FileExists(fileName)) {
    ErrorMessage(Format(KolText::ImageFileMissing, fileName.c_str()), 0);
    return false;
  }
  if (copy.Name().empty() || !CopyFileA(fileName.c_str(), copy.Name().c_str(), FALSE)) {
    ErrorMessage(KolText::CopyFailed, 0);
    return false;
  }
  try {
    TPicture picture;
    picture.LoadFromFile(copy.Name());
    const int width = picture.Width(), height = picture.Height();
    HBITMAP bitmap = picture.Graphic()->ReleaseHandle();
    if (!bitmap) throw EInvalidGraphic(UiText::PictureOutOfMemory);
    image->SetBitmap(bitmap);
    if (form) {
      form->SetClientSize(width, height + 24);
      // Centred with its new size; a window larger than the screen gets negative coordinates.
      form->SetBounds((Screen->Width() - form->Width()) / 2, (Screen->Height() - form->Height()) / 2,
                      form->Width(), form->Height());
    }
    return true;
  } catch (...) {
    image->SetStretch(false);
    if (!form) throw;
    ErrorMessage(KolText::ShowImageFailed, 0);
    return false;
  }
}

// Loading a picture file into an image control, never in place: the file is copied to a
// numbered temporary file in the program's directory ("17.BMP", "18.JPG"), the copy is loaded
// and deleted. A picture being previewed may be the system's logo or wallpaper in use, or lie
// on a slow or removable drive; the copy keeps the decoder off the original.
#pragma once
#include <string>
#include "extctrls.h"
#include "forms.h"
#include "sysutils.h"

// Raised by the list picture's load when a picture cannot be shown, and caught there.
class EKolException : public Exception {
public:
  using Exception::Exception;
};

// The last number used for a temporary preview file in this run; 0 at start, only grows.
extern int TempCounter;
// The numbers run from 1 to this one.
inline constexpr int LastTempNumber = 100000;

// ".BMP" for ".SYS" (a logo is a bitmap under another extension), every other extension as it
// is. Exact comparison: callers pass upper case.
std::string PreviewExtension(const std::string& ext);

// The next free temporary preview name for an upper-cased extension (with its "."), after
// TempCounter: program directory + number + PreviewExtension(ext). The name is reserved by
// creating the file, empty, so the caller owns exactly that file and no other; TempCounter
// becomes its number. "" when no number up to LastTempNumber is free.
std::string MakeTempPreviewName(const std::string& ext);

// Loads fileName into image through a temporary copy. With a form, a failure is shown to the
// user ("File not found: ...", "Unable to copy file", "Unable to show image") and a loaded
// picture resizes the form around it (client area = picture, plus 24 pixels in height) and
// centres it on the screen. Without one, the copy and missing-file messages are still shown,
// but a picture that cannot be decoded raises its error to the caller. True when the picture
// was loaded. A failed decode turns image's Stretch off. The copy is always deleted.
bool ShowImageFile(TForm* form, TImage* image, const std::string& fileName);

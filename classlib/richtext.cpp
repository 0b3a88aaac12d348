/*
 * Shows plain text or RTF in the system's rich-edit window. Properties set before the window
 * exists turn into window styles in CreateParams, and AfterCreate then applies the colour. Loading
 * takes three steps: the file is read whole into a string, its first bytes decide between RTF and
 * text, and StreamIn has the window pull that string through a callback.
 */
#include "richtext.h"
#include <richedit.h>
#include <algorithm>
#include <cstring>
#include "stringlist.h"

namespace {
// The rich-edit control lives in its own library, loaded once and kept for the process.
void EnsureRichEditLibrary() {
  // Loading the library registers the window class that CreateParams names, so this must run
  // before the window is created.
  static HMODULE library = LoadLibraryA("riched20.dll");
  (void)library;
}

struct StreamSource {
  const std::string* data;
  size_t pos;
};

// The control calls this until it gives 0 bytes. With 10000 bytes of data and 4096 wanted each
// time, the calls give 4096, 4096, 1808 and then 0, which ends the stream.
DWORD CALLBACK ReadStream(DWORD_PTR cookie, LPBYTE buffer, LONG wanted, LONG* given) {
  auto* source = reinterpret_cast<StreamSource*>(cookie);
  size_t n = std::min<size_t>(static_cast<size_t>(wanted), source->data->size() - source->pos);
  memcpy(buffer, source->data->data() + source->pos, n);
  source->pos += n;
  *given = static_cast<LONG>(n);
  return 0;
}

// compare stops at the end of shorter data, so an empty or tiny file counts as plain text.
bool IsRichText(const std::string& data) { return data.compare(0, 5, "{\\rtf") == 0; }
}  // namespace

TRichEdit::TRichEdit(TComponent* owner) : TControl(owner) { TabStop = true; }

void TRichEdit::CreateParams(TCreateParams& p) {
  EnsureRichEditLibrary();
  TControl::CreateParams(p);
  p.ClassName = RICHEDIT_CLASSA;
  p.Style |= ES_MULTILINE | ES_AUTOVSCROLL | ES_NOHIDESEL;
  if (ReadOnly) p.Style |= ES_READONLY;
  if (!WordWrap) p.Style |= ES_AUTOHSCROLL;
  if (ScrollBars == ssVertical || ScrollBars == ssBoth) p.Style |= WS_VSCROLL;
  if (ScrollBars == ssHorizontal || ScrollBars == ssBoth) p.Style |= WS_HSCROLL;
  if (!HideScrollBars && ScrollBars != ssNone) p.Style |= ES_DISABLENOSCROLL;
  p.ExStyle |= WS_EX_CLIENTEDGE;
}

void TRichEdit::AfterCreate() {
  if (HasOwnColor()) SendMessageA(handle_, EM_SETBKGNDCOLOR, 0, ColorToRGB(Color()));
}

void TRichEdit::StreamIn(const std::string& data, bool rich) {
  StreamSource source{&data, 0};
  EDITSTREAM stream{};
  stream.dwCookie = reinterpret_cast<DWORD_PTR>(&source);
  stream.pfnCallback = ReadStream;
  // EM_STREAMIN returns once the callback has run dry, so source and stream can live in this stack
  // frame.
  SendMessageA(handle_, EM_STREAMIN, rich ? SF_RTF : SF_TEXT, reinterpret_cast<LPARAM>(&stream));
}

void TRichEdit::LoadFromFile(const std::string& fileName) {
  std::string data = ReadFileText(fileName);
  StreamIn(data, !PlainText && IsRichText(data));
}

std::string TRichEdit::Text() const { return handle_ ? WindowText(handle_) : std::string(); }

void TRichEdit::Clear() {
  if (handle_) SetWindowTextA(handle_, "");
}

LRESULT TRichEdit::WndProc(UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_GETDLGCODE) {
    // Tab moves on to the next control, as in any dialog.
    LRESULT code = DefaultHandler(msg, wp, lp) & ~static_cast<LRESULT>(DLGC_WANTTAB);
    // lp is null for a general query and points to the message when one key is asked about; for
    // Tab this flag has to go too.
    auto* m = reinterpret_cast<const MSG*>(lp);
    if (m && m->message == WM_KEYDOWN && m->wParam == VK_TAB) code &= ~static_cast<LRESULT>(DLGC_WANTMESSAGE);
    return code;
  }
  return TControl::WndProc(msg, wp, lp);
}

bool TRichEdit::SetProperty(const std::string& name, const FormValue& v) {
  if (name == "ReadOnly") ReadOnly = v.AsBool();
  else if (name == "WordWrap") WordWrap = v.AsBool();
  else if (name == "ScrollBars")
    ScrollBars = static_cast<TScrollStyle>(v.AsEnum({"ssNone", "ssHorizontal", "ssVertical", "ssBoth"}));
  else if (name == "HideScrollBars") HideScrollBars = v.AsBool();
  else if (name == "PlainText") PlainText = v.AsBool();
  else return TControl::SetProperty(name, v);
  return true;
}

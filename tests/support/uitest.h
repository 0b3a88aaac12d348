// Driving real windows from tests: input through the controls' own messages, the scripted
// user of message boxes and modal forms, and a screenshot of a window as a PNG file.
#pragma once
#include <windows.h>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>
#include "controls.h"
#include "forms.h"
#include "msgbox.h"
#include "scriptedboxes.h"

namespace uitest {

inline void Pump() { Application->ProcessMessages(); }

// Lets the messages run until the condition holds (true) or the time is up (false).
inline bool PumpUntil(const std::function<bool()>& done, DWORD milliseconds = 5000) {
  DWORD start = GetTickCount();
  while (!done()) {
    if (GetTickCount() - start > milliseconds) return false;
    Pump();
    Sleep(5);
  }
  return true;
}

// A key press as the message loop sees it, with the modifiers held down meanwhile; with Alt
// it comes as the system's key, and the loop translates it into its characters.
inline void PressKey(HWND target, WORD vk, bool ctrl = false, bool shift = false, bool alt = false) {
  BYTE state[256], saved[256];
  GetKeyboardState(saved);
  memcpy(state, saved, sizeof(state));
  if (ctrl) state[VK_CONTROL] = state[VK_LCONTROL] = 0x80;
  if (shift) state[VK_SHIFT] = state[VK_LSHIFT] = 0x80;
  if (alt) state[VK_MENU] = state[VK_LMENU] = 0x80;
  SetKeyboardState(state);
  LPARAM down = 1 | (static_cast<LPARAM>(MapVirtualKeyA(vk, MAPVK_VK_TO_VSC)) << 16) | (alt ? 1 << 29 : 0);
  PostMessageA(target, alt ? WM_SYSKEYDOWN : WM_KEYDOWN, vk, down);
  PostMessageA(target, alt ? WM_SYSKEYUP : WM_KEYUP, vk, down | 0xC0000000);
  Pump();
  SetKeyboardState(saved);
}

// Where the keyboard sends its keys: the focused window, or the active one while no window
// has the focus.
inline HWND KeyTarget() { return GetFocus() ? GetFocus() : GetActiveWindow(); }

inline void PressKey(WORD vk, bool ctrl = false, bool shift = false, bool alt = false) {
  PressKey(KeyTarget(), vk, ctrl, shift, alt);
}

// A key pressed and released on the system's keyboard (its input reaches the queue of the
// window in front).
inline void SystemKeyPress(WORD vk) {
  INPUT in[2] = {};
  in[0].type = in[1].type = INPUT_KEYBOARD;
  in[0].ki.wVk = in[1].ki.wVk = vk;
  in[1].ki.dwFlags = KEYEVENTF_KEYUP;
  SendInput(2, in, sizeof(INPUT));
}

// The name of the control that has the focus.
inline std::string FocusedName() {
  TControl* c = TControl::FromHandle(GetFocus());
  return c ? c->Name : "<none>";
}

inline void Click(TControl* control) { SendMessageA(control->Handle(), BM_CLICK, 0, 0); }

inline void ClickAt(HWND wnd, int x, int y) {
  SendMessageA(wnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
  SendMessageA(wnd, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

inline void DoubleClickAt(HWND wnd, int x, int y) {
  ClickAt(wnd, x, y);
  SendMessageA(wnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(x, y));
  SendMessageA(wnd, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}

// The mouse moving over a control, as the queue delivers it.
inline void HoverOver(TControl* control) {
  // The real pointer is parked off every window first, so that its own moves cannot interfere.
  SetCursorPos(0, 0);
  Pump();
  PostMessageA(control->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(2, 2));
  Pump();
}

// A user's choice in a drop-down list: the keyboard moves the selection.
inline void ChooseByKeyboard(HWND combo, int index) {
  SendMessageA(combo, WM_KEYDOWN, VK_HOME, 0);
  for (int i = 0; i < index; ++i) SendMessageA(combo, WM_KEYDOWN, VK_DOWN, 0);
}

inline RECT TabItemRect(HWND tabs, int index) {
  RECT r{};
  SendMessageA(tabs, 0x130A /* TCM_GETITEMRECT */, index, reinterpret_cast<LPARAM>(&r));
  return r;
}

// A user's click on a tab of a tab control.
inline void ClickTab(HWND tabs, int index) {
  RECT r = TabItemRect(tabs, index);
  ClickAt(tabs, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

class ScriptedModalForms {
public:
  explicit ScriptedModalForms(ModalFormScript script) { old_ = SetModalFormScript(std::move(script)); }
  ~ScriptedModalForms() { SetModalFormScript(std::move(old_)); }

private:
  ModalFormScript old_;
};

// --- PNG of a window, from the screen's pixels (stored deflate blocks, no compression) ------

inline uint32_t Crc32(const uint8_t* p, size_t n, uint32_t crc = 0) {
  crc = ~crc;
  for (size_t i = 0; i < n; ++i) {
    crc ^= p[i];
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
  }
  return ~crc;
}

inline void PutBig32(std::vector<uint8_t>& v, uint32_t x) {
  for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<uint8_t>(x >> s));
}

inline void PngChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  PutBig32(out, static_cast<uint32_t>(data.size()));
  std::vector<uint8_t> body(type, type + 4);
  body.insert(body.end(), data.begin(), data.end());
  out.insert(out.end(), body.begin(), body.end());
  PutBig32(out, Crc32(body.data(), body.size()));
}

inline bool WritePng(const std::string& path, int w, int h, const std::vector<uint8_t>& rgb) {
  std::vector<uint8_t> raw;
  for (int y = 0; y < h; ++y) {
    raw.push_back(0);
    raw.insert(raw.end(), rgb.begin() + y * w * 3, rgb.begin() + (y + 1) * w * 3);
  }
  std::vector<uint8_t> z{0x78, 0x01};
  uint32_t a = 1, b = 0;
  for (uint8_t c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  for (size_t pos = 0; pos < raw.size() || pos == 0; pos += 65535) {
    size_t n = std::min<size_t>(65535, raw.size() - pos);
    bool last = pos + n >= raw.size();
    z.push_back(last ? 1 : 0);
    z.push_back(n & 0xFF);
    z.push_back(n >> 8);
    z.push_back(~n & 0xFF);
    z.push_back((~n >> 8) & 0xFF);
    z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + n);
    if (last) break;
  }
  PutBig32(z, (b << 16) | a);
  std::vector<uint8_t> out{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  std::vector<uint8_t> ihdr;
  PutBig32(ihdr, w);
  PutBig32(ihdr, h);
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
  PngChunk(out, "IHDR", ihdr);
  PngChunk(out, "IDAT", z);
  PngChunk(out, "IEND", {});
  FILE* f = fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = fwrite(out.data(), 1, out.size(), f) == out.size();
  return fclose(f) == 0 && ok;
}

// Paints the window and saves what the screen shows of it.
inline bool SaveWindowPng(HWND wnd, const std::string& path) {
  RedrawWindow(wnd, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME);
  Pump();
  RECT r;
  GetWindowRect(wnd, &r);
  int w = r.right - r.left, h = r.bottom - r.top;
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
  bi.bmiHeader.biWidth = w;
  bi.bmiHeader.biHeight = -h;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  HBITMAP dib = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(mem, dib);
  BitBlt(mem, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  GdiFlush();
  std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
  auto* px = static_cast<const uint8_t*>(bits);
  for (int i = 0; i < w * h; ++i) {
    rgb[i * 3] = px[i * 4 + 2];
    rgb[i * 3 + 1] = px[i * 4 + 1];
    rgb[i * 3 + 2] = px[i * 4];
  }
  SelectObject(mem, old);
  DeleteObject(dib);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  return WritePng(path, w, h, rgb);
}

}  // namespace uitest

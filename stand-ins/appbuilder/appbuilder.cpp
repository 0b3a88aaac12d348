// Stand-in for the development environment: a top-level window of class "TAppBuilder" that
// stays until it is closed.
#include <windows.h>

namespace {
LRESULT CALLBACK WndProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  if (msg == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcA(w, msg, wp, lp);
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int show) {
  WNDCLASSA wc = {};
  wc.lpfnWndProc = WndProc;
  wc.hInstance = instance;
  wc.lpszClassName = "TAppBuilder";
  RegisterClassA(&wc);
  HWND w = CreateWindowExA(0, "TAppBuilder", "Development environment", WS_OVERLAPPEDWINDOW, 0, 0, 400, 120, nullptr,
                           nullptr, instance, nullptr);
  if (!w) return 1;
  ShowWindow(w, show);
  MSG m;
  while (GetMessageA(&m, nullptr, 0, 0) > 0) DispatchMessageA(&m);
  return 0;
}

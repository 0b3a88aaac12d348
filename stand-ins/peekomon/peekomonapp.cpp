// Stand-in for the monitor viewer: a window of class "TPeekoMonitor" titled "Peeko Monitor" that
// shows each text it receives by WM_COPYDATA and saves it, byte for byte, as peekomon<N>.dat in
// its output folder (its own folder, or the one given as "/out:<folder>"), with one line
// "<N> <dwData> <cbData>" per message in peekomon.log there.
#include <windows.h>
#include <cstdio>
#include <string>

namespace {
std::string g_out;
int g_count = 0;
HWND g_edit = nullptr;

void Save(const COPYDATASTRUCT* data) {
  ++g_count;
  std::string name = g_out + "\\peekomon" + std::to_string(g_count) + ".dat";
  if (FILE* f = std::fopen(name.c_str(), "wb")) {
    if (data->cbData) std::fwrite(data->lpData, 1, data->cbData, f);
    std::fclose(f);
  }
  if (FILE* f = std::fopen((g_out + "\\peekomon.log").c_str(), "ab")) {
    std::fprintf(f, "%d %lu %lu\r\n", g_count, static_cast<unsigned long>(data->dwData),
                 static_cast<unsigned long>(data->cbData));
    std::fclose(f);
  }
  if (data->cbData && static_cast<const char*>(data->lpData)[data->cbData - 1] == '\0')
    SetWindowTextA(g_edit, static_cast<const char*>(data->lpData));
}

LRESULT CALLBACK WndProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  switch (msg) {
    case WM_CREATE:
      g_edit = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_READONLY, 0, 0,
                               600, 400, w, nullptr, nullptr, nullptr);
      return 0;
    case WM_SIZE:
      MoveWindow(g_edit, 0, 0, LOWORD(lp), HIWORD(lp), TRUE);
      return 0;
    case WM_COPYDATA:
      Save(reinterpret_cast<const COPYDATASTRUCT*>(lp));
      return TRUE;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
  }
  return DefWindowProcA(w, msg, wp, lp);
}
}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR cmdLine, int show) {
  char exe[MAX_PATH];
  DWORD n = GetModuleFileNameA(nullptr, exe, MAX_PATH);
  g_out.assign(exe, n);
  g_out.erase(g_out.find_last_of('\\'));
  std::string args = cmdLine;
  size_t out = args.find("/out:");
  if (out != std::string::npos) {
    g_out = args.substr(out + 5);
    while (!g_out.empty() && (g_out.back() == ' ' || g_out.back() == '\\')) g_out.pop_back();
  }
  WNDCLASSA wc = {};
  wc.lpfnWndProc = WndProc;
  wc.hInstance = instance;
  wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wc.lpszClassName = "TPeekoMonitor";
  RegisterClassA(&wc);
  HWND w = CreateWindowExA(0, "TPeekoMonitor", "Peeko Monitor", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT,
                           640, 480, nullptr, nullptr, instance, nullptr);
  if (!w) return 1;
  ShowWindow(w, show);
  MSG m;
  while (GetMessageA(&m, nullptr, 0, 0) > 0) {
    TranslateMessage(&m);
    DispatchMessageA(&m);
  }
  return 0;
}

// A plain top-level window and its message loop; closing it ends the program.
#include "app_window.h"

namespace {

constexpr char kClassName[] = "QinsuiPlaceholderWindow";

// Destroying the window posts WM_QUIT with code 0, which ends the loop in run_app_window; every
// other message gets default handling.
LRESULT CALLBACK window_proc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_DESTROY) {
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wparam, lparam);
}

}  // namespace

// Returns 1 if registering the class or creating the window fails. Otherwise it returns the
// WM_QUIT code, which window_proc always sets to 0.
int run_app_window(HINSTANCE instance, const char* title) {
    WNDCLASSA window_class{};
    window_class.lpfnWndProc = window_proc;
    window_class.hInstance = instance;
    window_class.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    // COLOR_WINDOW + 1 is the Win32 way of naming a system colour as a class background brush.
    window_class.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    window_class.lpszClassName = kClassName;
    if (!RegisterClassA(&window_class)) return 1;
    HWND window = CreateWindowExA(0, kClassName, title, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 640,
                                  480, nullptr, nullptr, instance, nullptr);
    if (!window) return 1;
    ShowWindow(window, SW_SHOWNORMAL);
    MSG message;
    // GetMessageA returns 0 for WM_QUIT and -1 on error; both end the loop.
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

// Class registration and the window-to-object binding every backend window uses.
#include "window_class.h"

#include <string>

#include "code_page.h"
#include "os_trace.h"

void register_window_class(const char* name, WNDPROC procedure, LPCSTR cursor, UINT style) {
    const std::wstring wide_name = widen(name, CP_ACP);  // an ASCII name
    WNDCLASSEXW type{};
    type.cbSize = sizeof type;
    type.style = style;
    type.lpfnWndProc = procedure;
    type.hInstance = GetModuleHandleA(nullptr);
    type.hCursor = cursor ? LoadCursorA(nullptr, cursor) : nullptr;
    type.lpszClassName = wide_name.c_str();
    // A failure, such as a name already registered, is only traced; the caller gets nothing back.
    traced(RegisterClassExW(&type), "RegisterClassExW");
}

void* window_object(HWND window, UINT message, LPARAM lparam) {
    // The object arrives as CreateWindowEx's creation parameter; messages sent before WM_NCCREATE
    // find nothing stored and yield null.
    if (message == WM_NCCREATE) {
        void* object = reinterpret_cast<CREATESTRUCTW*>(lparam)->lpCreateParams;
        SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(object));
    }
    void* object = reinterpret_cast<void*>(GetWindowLongPtrA(window, GWLP_USERDATA));
    // Read first, so WM_NCDESTROY itself still reaches the object; every later message finds null.
    if (message == WM_NCDESTROY) unbind_window_object(window);
    return object;
}

void unbind_window_object(HWND window) { SetWindowLongPtrA(window, GWLP_USERDATA, 0); }

// Disabling and re-enabling this thread's top-level windows around a modal box.
#include "disabled_thread_windows.h"

namespace {
BOOL CALLBACK collect(HWND window, LPARAM list) {
    reinterpret_cast<std::vector<HWND>*>(list)->push_back(window);
    return TRUE;
}
}  // namespace

DisabledThreadWindows::DisabledThreadWindows(HWND keep) {
    // Collect first: disabling while enumerating would change what the enumeration walks.
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), collect, reinterpret_cast<LPARAM>(&windows));
    for (HWND window : windows) {
        if (window == keep || (GetWindowLongA(window, GWL_STYLE) & WS_CHILD)) continue;
        if (!IsWindowEnabled(window)) continue;
        EnableWindow(window, FALSE);
        disabled_.push_back(window);
    }
}

void DisabledThreadWindows::restore() {
    for (HWND window : disabled_) {
        if (IsWindow(window)) EnableWindow(window, TRUE);
    }
    disabled_.clear();
}

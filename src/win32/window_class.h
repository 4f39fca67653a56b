// Window classes of the backend: their registration, and windows bound to the object that runs them.
#pragma once

#include <windows.h>

#include <functional>

// Registers a class of this program's module; a failure is traced. The cursor is a system one (IDC_*).
// The class is a Unicode one: its windows' titles hold any character, whatever the system's code page,
// and their procedures end in DefWindowProcW.
void register_window_class(const char* name, WNDPROC procedure, LPCSTR cursor, UINT style = 0);

// The object passed as the creation parameter, kept with the window from WM_NCCREATE to WM_NCDESTROY;
// null before and after, and once unbind_window_object has run.
void* window_object(HWND window, UINT message, LPARAM lparam);
// Messages sent while the object goes must not reach it half-destroyed.
void unbind_window_object(HWND window);

// The procedure of a class whose windows each belong to a T, which handles their messages with
// Handle(T&, HWND, UINT, WPARAM, LPARAM) (a member function or a free one); the rest go to the default.
template <typename T, auto Handle>
LRESULT CALLBACK object_window_procedure(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    T* self = static_cast<T*>(window_object(window, message, lparam));
    if (!self || message == WM_NCCREATE) return DefWindowProcW(window, message, wparam, lparam);
    return std::invoke(Handle, *self, window, message, wparam, lparam);
}

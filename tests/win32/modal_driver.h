// Drives a modal box of the test's own thread from a second thread, and stands in for a page.
#pragma once

#include <windows.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "win32/window_class.h"

// A top-level window like a page: visible, no parent; counts the WM_APP messages it receives.
class TestPage {
public:
    explicit TestPage(DWORD style = WS_POPUP | WS_VISIBLE, HWND owner = nullptr) {
        static const bool registered = [] {
            register_window_class("QinsuiTestPage", object_window_procedure<TestPage, &TestPage::handle>, nullptr);
            return true;
        }();
        (void)registered;
        window_ = CreateWindowExA(0, "QinsuiTestPage", "page", style, 100, 100, 200, 150, owner, nullptr,
                                  GetModuleHandleA(nullptr), this);
    }
    ~TestPage() { DestroyWindow(window_); }
    TestPage(const TestPage&) = delete;
    TestPage& operator=(const TestPage&) = delete;

    HWND window() const { return window_; }
    int app_messages() const { return app_messages_; }

private:
    LRESULT handle(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
        if (message == WM_APP) ++app_messages_;
        return DefWindowProcW(window, message, wparam, lparam);
    }

    HWND window_ = nullptr;
    std::atomic<int> app_messages_{0};
};

// Polls `find` (on the driver thread) until it gives a window or the time is up.
inline HWND wait_for(const std::function<HWND()>& find, int milliseconds = 20000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
        if (HWND found = find()) return found;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return nullptr;
}

// Runs `call` on this thread while `drive` runs on another. Should the driver give up, it ends the
// modal loop with a quit message, which is then taken out of this thread's queue again.
template <typename Call>
auto run_driven(Call call, const std::function<bool()>& drive) {
    const DWORD thread = GetCurrentThreadId();
    std::thread driver([&] {
        if (!drive()) PostThreadMessageA(thread, WM_QUIT, 0, 0);
    });
    auto result = call();
    driver.join();
    MSG quit;
    while (PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
    }
    return result;
}

inline std::string window_text(HWND window) {
    char text[512] = {};
    GetWindowTextA(window, text, sizeof text);
    return text;
}

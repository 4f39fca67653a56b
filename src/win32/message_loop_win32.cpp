// Message loop, pumping pause and posted destroy requests of the Windows backend.
#include <windows.h>

#include <algorithm>

#include "message_loop.h"
#include "platform/pause.h"
#include "handles.h"
#include "os_trace.h"
#include "runtime/backend.h"
#include "runtime/dispatch.h"
#include "window_class.h"

namespace message_loop {
namespace {

constexpr char kRequestClass[] = "QinsuiSetupRequests";
constexpr UINT kDestroyRequest = WM_APP + 1;
constexpr DWORD kIdlePoll = 10;  // ms between looks at an empty queue

UniqueWindow& request_window() {
    static UniqueWindow window;
    return window;
}

LRESULT CALLBACK request_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == kDestroyRequest) {
        runtime::carry_out_destroy(static_cast<uint32_t>(wparam));
        return 0;
    }
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace

void start() {
    register_window_class(kRequestClass, request_proc, nullptr);
    request_window().reset(traced(CreateWindowExA(0, kRequestClass, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                                  GetModuleHandleA(nullptr), nullptr),
                                  "CreateWindowExA"));
}

void finish() { request_window().reset(); }

}  // namespace message_loop

namespace backend {

void post_destroy_request(uint32_t page_serial) {
    PostMessageA(message_loop::request_window().get(), message_loop::kDestroyRequest, page_serial, 0);
}

void post_quit(int code) { PostQuitMessage(code); }

int run_loop() {
    // Unicode retrieval, so that typed Chinese reaches the Unicode edit controls intact.
    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return static_cast<int>(msg.wParam);
}

void pump_messages_for(int milliseconds) {
    if (milliseconds <= 0) return;
    const DWORD start = GetTickCount();
    const DWORD span = static_cast<DWORD>(milliseconds);
    // A quit message met on the way is held back and posted again at the end, so it stays
    // queued for the loop below us while the other messages go on being dispatched.
    bool quit_seen = false;
    int quit_code = 0;
    for (;;) {
        MSG msg;
        while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            if (msg.message == WM_QUIT) {
                quit_seen = true;
                quit_code = static_cast<int>(msg.wParam);
                continue;
            }
            TranslateMessage(&msg);
            DispatchMessageW(&msg);
        }
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed > span) break;
        MsgWaitForMultipleObjectsEx(0, nullptr, std::min<DWORD>(message_loop::kIdlePoll, span - elapsed + 1), QS_ALLINPUT,
                                    MWMO_INPUTAVAILABLE);
    }
    if (quit_seen) PostQuitMessage(quit_code);
}

}  // namespace backend

void delay_pumping_messages(int milliseconds) { backend::pump_messages_for(milliseconds); }

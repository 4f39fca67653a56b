// The Windows message loop's pause: what it dispatches, what it leaves queued, how long it runs.
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/pause.h"
#include "runtime/backend.h"

namespace {

// Count of WM_APP + 7 messages the window procedure has handled; SetUp sets it back to zero so
// each test counts only its own.
int g_dispatched = 0;

// On WM_TIMER the timer is killed, so it fires only once, and a fresh WM_APP + 7 is posted; that
// message reaches the queue only after the pause has begun.
LRESULT CALLBACK counting_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_APP + 7) {
        ++g_dispatched;
        return 0;
    }
    if (message == WM_TIMER) {  // a message that arrives while the pause runs
        KillTimer(hwnd, wparam);
        PostMessageA(hwnd, WM_APP + 7, 0, 0);
        return 0;
    }
    return DefWindowProcA(hwnd, message, wparam, lparam);
}

class PumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        WNDCLASSA wc{};
        wc.lpfnWndProc = counting_proc;
        wc.hInstance = GetModuleHandleA(nullptr);
        wc.lpszClassName = "UiPumpTestCounter";
        RegisterClassA(&wc);
        // HWND_MESSAGE makes a message-only window, which gets posted messages but is never shown.
        window_ = CreateWindowExA(0, wc.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance,
                                  nullptr);
        g_dispatched = 0;
        drain();
    }
    void TearDown() override {
        drain();
        DestroyWindow(window_);
    }
    // Removes every message queued for the thread, a WM_QUIT included, so one test's leftovers
    // never reach the next.
    static void drain() {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        }
    }
    HWND window_ = nullptr;
};

TEST_F(PumpTest, DispatchesPostedMessagesAndLeavesQuitQueued) {
    PostMessageA(window_, WM_APP + 7, 0, 0);
    // Posted between the two: the expected count of 2 shows the pause goes past WM_QUIT, and the
    // checks below show it stays queued with its code 7.
    PostQuitMessage(7);
    PostMessageA(window_, WM_APP + 7, 0, 0);
    delay_pumping_messages(30);
    EXPECT_EQ(g_dispatched, 2);
    MSG msg;
    ASSERT_TRUE(PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(msg.wParam, 7u);
}

TEST_F(PumpTest, RunsForMoreThanTheTimeAndDispatchesWhatArrivesMeanwhile) {
    // A timer fires inside the pause: messages that come later are dispatched too.
    SetTimer(window_, 1, 20, nullptr);
    const DWORD start = GetTickCount();
    delay_pumping_messages(120);
    EXPECT_GT(GetTickCount() - start, 120u - 16u);  // GetTickCount's own granularity
    // Exactly one, since the single timer message posts a single WM_APP + 7 about 20 ms into the
    // 120 ms pause.
    EXPECT_EQ(g_dispatched, 1);
}

TEST_F(PumpTest, ReturnsAtOnceForNoTime) {
    PostMessageA(window_, WM_APP + 7, 0, 0);
    // Both zero and a negative time return without dispatching, so the posted message stays queued
    // until TearDown drains it.
    for (int ms : {0, -5}) delay_pumping_messages(ms);
    EXPECT_EQ(g_dispatched, 0);
}

}  // namespace

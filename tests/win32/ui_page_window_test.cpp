// Real page windows under Windows: centred placement, deferred destruction, closing by the frame.
#include <windows.h>

#include <cstdlib>

#include <gtest/gtest.h>

#include "data/pages.h"
#include "platform/pause.h"
#include "platform/runtime.h"
#include "runtime/dispatch.h"

namespace {

HWND page_window() { return FindWindowA("QinsuiSetupPage", nullptr); }

class PageWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "page windows need a display";
        runtime::clear_state();
        start_runtime();
    }
    void TearDown() override {
        if (HWND w = page_window()) SendMessageA(w, WM_CLOSE, 0, 0);
        delay_pumping_messages(10);
        runtime::clear_state();
    }
};

TEST_F(PageWindowTest, WelcomePageIsCentredAtItsSize) {
    ASSERT_TRUE(load_window(page::kWelcome));
    HWND w = page_window();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(IsWindowVisible(w));
    RECT r;
    GetWindowRect(w, &r);
    EXPECT_EQ(r.right - r.left, 636);
    EXPECT_EQ(r.bottom - r.top, 387);
    EXPECT_EQ(r.left, (GetSystemMetrics(SM_CXSCREEN) - 636) / 2);
    EXPECT_EQ(r.top, (GetSystemMetrics(SM_CYSCREEN) - 387) / 2);
    // Client coordinates are page coordinates.
    POINT origin{0, 0};
    ClientToScreen(w, &origin);
    EXPECT_EQ(origin.x, r.left);
    EXPECT_EQ(origin.y, r.top);
}

TEST_F(PageWindowTest, DestroyRequestIsCarriedOutAtTheNextDispatch) {
    ASSERT_TRUE(load_window(page::kWelcome));
    destroy_window(page::kWelcome);
    EXPECT_NE(page_window(), nullptr);  // only pending
    delay_pumping_messages(20);
    EXPECT_EQ(page_window(), nullptr);
    EXPECT_FALSE(window_stays(page::kWelcome.definition));
}

TEST_F(PageWindowTest, CloseThroughTheFrameDestroysAtOnce) {
    ASSERT_TRUE(load_window(page::kFolder));
    HWND w = page_window();
    ASSERT_NE(w, nullptr);
    SendMessageA(w, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_FALSE(IsWindow(w));
    EXPECT_FALSE(window_stays(page::kFolder.definition));
}

}  // namespace

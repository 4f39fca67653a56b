// The backend's window plumbing: windows bound to their objects, and failed calls passed on as they came.
#include <windows.h>

#include <gtest/gtest.h>

#include "modal_driver.h"
#include "win32/os_trace.h"

namespace {

TEST(WindowBinding, MessagesReachTheObjectUntilItIsUnbound) {
    TestPage page;
    ASSERT_NE(page.window(), nullptr);
    SendMessageA(page.window(), WM_APP, 0, 0);
    // The message reached the object bound to the page's window.
    EXPECT_EQ(page.app_messages(), 1);
    unbind_window_object(page.window());
    SendMessageA(page.window(), WM_APP, 0, 0);
    // The count stays at 1, so once unbound the window no longer passes messages to the object.
    EXPECT_EQ(page.app_messages(), 1);
}

// Fails because no class of this name is registered, which leaves an error code for GetLastError.
HWND window_of_no_class() {
    return CreateWindowExA(0, "QinsuiNoSuchClass", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

TEST(Traced, GivesTheCallsResultAndKeepsItsErrorCode) {
    EXPECT_EQ(window_of_no_class(), nullptr);
    const DWORD plain_error = GetLastError();
    ASSERT_NE(plain_error, 0u);
    EXPECT_EQ(traced(window_of_no_class(), "CreateWindowExA"), nullptr);
    // traced returns the call's result unchanged and must leave the error code as the call set it.
    EXPECT_EQ(GetLastError(), plain_error);
    EXPECT_EQ(traced(42, "Answer"), 42);
}

}  // namespace

// The shell's folder browser driven from a second thread: title, choice, cancel, modality.
#include <windows.h>
#include <shlobj.h>

#include <gtest/gtest.h>

#include "modal_driver.h"
#include "platform/shell.h"

namespace {

std::string class_of(HWND window) {
    char type[64] = {};
    GetClassNameA(window, type, sizeof type);
    return type;
}

BOOL CALLBACK take_visible_dialog(HWND window, LPARAM out) {
    // Returning TRUE keeps the enumeration going. The first visible window of that class is
    // stored, and FALSE stops the search.
    if (class_of(window) != "#32770" || !IsWindowVisible(window)) return TRUE;
    *reinterpret_cast<HWND*>(out) = window;
    return FALSE;
}

// The browser is a dialog of the calling thread.
HWND find_dialog(DWORD thread) {
    // This stays nullptr until a visible dialog exists on the thread.
    HWND found = nullptr;
    EnumThreadWindows(thread, take_visible_dialog, reinterpret_cast<LPARAM>(&found));
    return found;
}

struct WantedChild {
    std::string type, text;
    bool found = false;
};

BOOL CALLBACK match_child(HWND child, LPARAM data) {
    auto& wanted = *reinterpret_cast<WantedChild*>(data);
    if (lstrcmpiA(class_of(child).c_str(), wanted.type.c_str()) == 0 && window_text(child) == wanted.text) {
        wanted.found = true;
    }
    // Returning false once a match is found stops EnumChildWindows. The class is compared without
    // regard to case, but the text must match exactly.
    return !wanted.found;
}

bool has_child(HWND dialog, const std::string& type, const std::string& text) {
    WantedChild wanted{type, text};
    EnumChildWindows(dialog, match_child, reinterpret_cast<LPARAM>(&wanted));
    return wanted.found;
}

class BrowseForFolder : public ::testing::Test {
protected:
    // COM/OLE is set up on the test thread, because the browser runs on this thread. Each SetUp is
    // paired with the OleUninitialize in TearDown.
    void SetUp() override { ASSERT_TRUE(SUCCEEDED(OleInitialize(nullptr))); }
    void TearDown() override { OleUninitialize(); }
};

struct Seen {
    // The defaults are the opposite of what the tests expect, so if the driver never records
    // anything, the checks fail.
    bool title_shown = false, page_enabled = true, popup_enabled = true;
};

// Opens the browser over a page, notes what the dialog shows, then lets `answer` close it.
std::string browse_over_page(TestPage& page, TestPage& popup, Seen& seen, const std::function<void(HWND)>& answer) {
    // The thread id is taken here, on the thread that calls the browser, because the driver lambda
    // runs on a second thread and must search this thread's windows.
    const DWORD thread = GetCurrentThreadId();
    // The page is made active so that the browser opens over it, and so that the active window can
    // be checked after the browser closes.
    SetForegroundWindow(page.window());
    SetActiveWindow(page.window());
    return run_driven([] { return browse_for_folder("浏览安装目录"); },
                      [&] {
                          HWND dialog = wait_for([&] { return find_dialog(thread); });
                          // No dialog appeared, so nothing is recorded and no answer is sent.
                          if (!dialog) return false;
                          seen.title_shown = has_child(dialog, "Static", "浏览安装目录");
                          seen.page_enabled = IsWindowEnabled(page.window());
                          seen.popup_enabled = IsWindowEnabled(popup.window());
                          // The answer comes only after the enabled states are read, so those
                          // states are taken while the dialog is still open.
                          answer(dialog);
                          return true;
                      });
}

TEST_F(BrowseForFolder, GivesTheChosenFolderWithThePagesDisabledMeanwhile) {
    TestPage page;
    // The popup is owned by the page, which checks that owned windows are also disabled while the
    // browser is open.
    TestPage popup(WS_POPUP | WS_VISIBLE, page.window());
    TestPage disabled_before;
    // This page checks that closing the browser does not re-enable a window that was already
    // disabled.
    EnableWindow(disabled_before.window(), FALSE);
    char windows_folder[MAX_PATH];
    GetWindowsDirectoryA(windows_folder, MAX_PATH);

    Seen seen;
    const std::string chosen = browse_over_page(page, popup, seen, [&](HWND dialog) {
        // With wParam TRUE, lParam is a path string. SendMessage waits, so the selection is set
        // before IDOK is posted.
        SendMessageA(dialog, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(windows_folder));
        PostMessageA(dialog, WM_COMMAND, IDOK, 0);
    });

    // The shell's answer is passed on as it is; some shells end folders in a backslash.
    EXPECT_TRUE(chosen == windows_folder || chosen == std::string(windows_folder) + "\\") << chosen;
    EXPECT_TRUE(seen.title_shown);
    EXPECT_FALSE(seen.page_enabled);
    EXPECT_FALSE(seen.popup_enabled);
    EXPECT_TRUE(IsWindowEnabled(page.window()));
    EXPECT_TRUE(IsWindowEnabled(popup.window()));
    EXPECT_FALSE(IsWindowEnabled(disabled_before.window()));
    EXPECT_EQ(GetActiveWindow(), page.window());
}

TEST_F(BrowseForFolder, CancelGivesNothing) {
    TestPage page;
    TestPage popup(WS_POPUP | WS_VISIBLE, page.window());
    Seen seen;
    const std::string chosen =
        browse_over_page(page, popup, seen, [](HWND dialog) { PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0); });
    // Cancel yields an empty string.
    EXPECT_EQ(chosen, "");
    EXPECT_TRUE(IsWindowEnabled(page.window()));
    EXPECT_EQ(GetActiveWindow(), page.window());
}

}  // namespace

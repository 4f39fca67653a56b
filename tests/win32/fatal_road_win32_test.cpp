// The fatal road on the Windows backend, in a child process: the error box, then exit code -1.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "modal_driver.h"
#include "platform/runtime.h"

namespace {

// Only ever run as the child of the test below (disabled in a plain run).
TEST(DISABLED_FatalRoadChild, RaisesErrorFive) {
    // The parent test expects this child to show the error box for code 5 and then exit with -1.
    start_runtime();
    raise_runtime_error(5);
}

struct BoxSearch {
    DWORD process;
    HWND found;
};

// Skips windows of other processes, hidden windows and windows with any other title. Returning
// FALSE on the match stops EnumWindows with found set.
BOOL CALLBACK find_error_box(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<BoxSearch*>(param);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != search->process || !IsWindowVisible(window) || window_text(window) != "错误") return TRUE;
    search->found = window;
    return FALSE;
}

TEST(FatalRoad, ShowsTheErrorBoxAndEndsWithMinusOne) {
    char self[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, self, MAX_PATH);
    // Starts this same test program again, filtered to the disabled child test. Without the flag,
    // gtest would skip that test.
    std::string command = std::string("\"") + self +
                          "\" --gtest_also_run_disabled_tests --gtest_filter=DISABLED_FatalRoadChild.*";
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    ASSERT_TRUE(CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                               &child));

    const HWND box = wait_for([&] {
        BoxSearch search{child.dwProcessId, nullptr};
        EnumWindows(find_error_box, reinterpret_cast<LPARAM>(&search));
        return search.found;
    });
    std::string text;
    if (box) {
        text = window_text(GetDlgItem(box, 0xFFFF));  // the message box's text control
        // The child exits only after the box has been answered, so OK is pressed for it.
        PostMessageA(box, WM_COMMAND, IDOK, 0);
    }
    // A child still running after 20 seconds is ended with code 1, so it fails the exit-code check
    // instead of hanging the run.
    const bool ended = WaitForSingleObject(child.hProcess, 20000) == WAIT_OBJECT_0;
    if (!ended) TerminateProcess(child.hProcess, 1);
    DWORD code = 0;
    GetExitCodeProcess(child.hProcess, &code);
    CloseHandle(child.hThread);
    CloseHandle(child.hProcess);

    ASSERT_NE(box, nullptr) << "no error box";
    EXPECT_TRUE(ended);
    EXPECT_EQ(text, "运行时出错!\r\n\r\n错误代码：5\r\n\r\n错误信息：数据或数组类型不匹配\r\n");
    // An exit code of -1, read as a DWORD, is 0xFFFFFFFF.
    EXPECT_EQ(code, 0xFFFFFFFFu);
}

}  // namespace

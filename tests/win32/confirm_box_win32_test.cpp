// The confirmation box driven like a user would: buttons, close control, keys, and its modality.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "data/leave_box.h"
#include "modal_driver.h"
#include "platform/confirm.h"
#include "win32/confirm_box_win32.h"
#include "win32/ico_image.h"

namespace {

// The captions are given in this order. The answer test finds the first caption on control 1 and
// the second on control 2, so control numbers follow the order of the list, counting from 1.
const std::vector<std::string> kCaptions = {"确定", "取消"};

// FindWindowA searches top-level windows by class alone, so this returns null both before the box
// exists and after it is destroyed. The last check of the answer test relies on the second case.
HWND find_box() { return FindWindowA(kConfirmBoxClass, nullptr); }

// confirm_box only returns once the box has been answered, so run_driven calls this on the test
// thread while the driver thread works the box.
int show_leave_box() { return confirm_box(LeaveBoxIcon, "退出", LeaveBoxPicture, "确定退出软件安装吗？", kCaptions); }

// One way of answering the box. act runs on the driver thread with the box's handle and posts its
// messages, so they are handled by the box's modal loop on the test thread. expected is the number
// confirm_box must return: 0 for each way of closing without a button.
struct AnswerCase {
    const char* name;
    std::function<void(HWND box)> act;
    int expected;
};

// lParam 1 is a repeat count of one. The TabThenEnter case expects 2, so the two posted keys must
// be handled in order, with Tab moving to the second button before Enter answers.
void post_key(HWND box, WPARAM key) { PostMessageA(box, WM_KEYDOWN, key, 1); }

// A click gives the button's number, each close route gives 0, Enter answers the first button, and
// Tab then Enter answers the second. Each case's name becomes its instance name.
const AnswerCase kAnswers[] = {
    {"FirstButton", [](HWND box) { PostMessageA(box, WM_COMMAND, MAKEWPARAM(1, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, 1))); }, 1},
    {"SecondButton", [](HWND box) { PostMessageA(box, WM_COMMAND, MAKEWPARAM(2, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(box, 2))); }, 2},
    {"CloseMessage", [](HWND box) { PostMessageA(box, WM_CLOSE, 0, 0); }, 0},
    {"SystemClose", [](HWND box) { PostMessageA(box, WM_SYSCOMMAND, SC_CLOSE, 0); }, 0},
    {"CloseControl", [](HWND box) {
         RECT client;
         GetClientRect(box, &client);
         // Only the button release is posted, so the box has to act on WM_LBUTTONUP alone. The
         // point lies 18 pixels left of the client's right edge and 16 down. The scale test posts
         // the doubled point at 192 DPI.
         PostMessageA(box, WM_LBUTTONUP, 0, MAKELPARAM(client.right - 18, 16));
     }, 0},
    {"Escape", [](HWND box) { post_key(box, VK_ESCAPE); }, 0},
    {"Enter", [](HWND box) { post_key(box, VK_RETURN); }, 1},
    {"TabThenEnter", [](HWND box) { post_key(box, VK_TAB); post_key(box, VK_RETURN); }, 2},
};

// Each entry of kAnswers runs the whole test below with a box of its own.
class ConfirmBoxAnswer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(ConfirmBoxAnswer, GivesTheButtonNumberOrZero) {
    TestPage page;
    // The popup is owned by the page but is a top-level window of its own. It must be disabled too
    // while the box is open.
    TestPage popup(WS_POPUP | WS_VISIBLE, page.window());  // like a page's owned edit popup
    // This window is disabled before the box opens and must still be disabled after the box
    // closes. So the box may re-enable only the windows it disabled itself.
    TestPage disabled_before;
    EnableWindow(disabled_before.window(), FALSE);

    // The driver thread fills these in. They are checked only after run_driven has joined that
    // thread, so no locking is needed.
    struct Seen {
        std::string title, first, second;
        bool page_enabled = true, popup_enabled = true, topmost = false, has_icons = false, centred = false;
    } seen;
    // The first function runs on this thread and enters the modal loop; the lambda runs on the
    // driver thread. If it returns false, run_driven posts a quit message to end the box, so a box
    // that never appears ends the test instead of hanging it.
    const int answer = run_driven(show_leave_box, [&] {
        HWND box = wait_for(find_box);
        if (!box) return false;
        seen.title = window_text(box);
        seen.first = window_text(GetDlgItem(box, 1));
        seen.second = window_text(GetDlgItem(box, 2));
        // Both readings are taken while the box is open: the page and its owned popup must then be
        // disabled.
        seen.page_enabled = IsWindowEnabled(page.window());
        seen.popup_enabled = IsWindowEnabled(popup.window());
        // The masked style converts to true only when the topmost bit is set.
        seen.topmost = GetWindowLongA(box, GWL_EXSTYLE) & WS_EX_TOPMOST;
        seen.has_icons = SendMessageA(box, WM_GETICON, ICON_BIG, 0) && SendMessageA(box, WM_GETICON, ICON_SMALL, 0);
        RECT place;
        GetWindowRect(box, &place);
        // The doubled middle of the box is compared with the screen size, within 1 pixel, to allow
        // an odd remainder. For example, a box 401 pixels wide on a 1920 screen spans 759 to 1160;
        // these sum to 1919, one short of 1920.
        seen.centred = std::abs((place.left + place.right) - GetSystemMetrics(SM_CXSCREEN)) <= 1 &&
                       std::abs((place.top + place.bottom) - GetSystemMetrics(SM_CYSCREEN)) <= 1;
        // The answer is posted last, after every reading, because the box may be destroyed as soon
        // as the test thread handles it.
        GetParam().act(box);
        return true;
    });

    EXPECT_EQ(answer, GetParam().expected);
    EXPECT_EQ(seen.title, "退出");
    EXPECT_EQ(seen.first, "确定");
    EXPECT_EQ(seen.second, "取消");
    EXPECT_FALSE(seen.page_enabled);
    EXPECT_FALSE(seen.popup_enabled);
    EXPECT_TRUE(seen.topmost);
    EXPECT_TRUE(seen.has_icons);
    EXPECT_TRUE(seen.centred);

    // Once the call has returned, the box must be gone and the page and popup enabled again. The
    // window disabled beforehand must be left disabled.
    EXPECT_EQ(find_box(), nullptr);
    EXPECT_TRUE(IsWindowEnabled(page.window()));
    EXPECT_TRUE(IsWindowEnabled(popup.window()));
    EXPECT_FALSE(IsWindowEnabled(disabled_before.window()));
}

// Instances are named after their case, for example
// Answers/ConfirmBoxAnswer.GivesTheButtonNumberOrZero/Escape.
INSTANTIATE_TEST_SUITE_P(Answers, ConfirmBoxAnswer, ::testing::ValuesIn(kAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

// Moved to a monitor of twice the scale: the box takes the system's suggested place, its buttons and
// close control their doubled places, its text the doubled font.
TEST(ConfirmBox, MovedToAMonitorOfAnotherScaleIsLaidOutAtIt) {
    struct Seen {
        RECT before{}, after{}, suggested{}, confirm{}, cancel{};
    } seen;
    const int answer = run_driven(show_leave_box, [&] {
        HWND box = wait_for(find_box);
        if (!box) return false;
        GetWindowRect(box, &seen.before);
        // The suggested rectangle keeps the top-left corner and doubles the width and height. For
        // example, a 400 x 200 box at (10, 20) is suggested (10, 20) to (810, 420).
        seen.suggested = seen.before;
        seen.suggested.right = seen.before.left + 2 * (seen.before.right - seen.before.left);
        seen.suggested.bottom = seen.before.top + 2 * (seen.before.bottom - seen.before.top);
        // The message is sent rather than posted, so it blocks until the box has handled it and
        // laid itself out again. The readings below therefore see the new layout. Both halves of
        // wParam carry the new DPI, 192.
        SendMessageA(box, WM_DPICHANGED, MAKEWPARAM(192, 192), reinterpret_cast<LPARAM>(&seen.suggested));
        GetWindowRect(box, &seen.after);
        GetWindowRect(GetDlgItem(box, 1), &seen.confirm);
        GetWindowRect(GetDlgItem(box, 2), &seen.cancel);
        RECT client;
        GetClientRect(box, &client);
        PostMessageA(box, WM_LBUTTONUP, 0, MAKELPARAM(client.right - 2 * 18, 2 * 16));  // the close control
        return true;
    });
    EXPECT_EQ(answer, 0);
    EXPECT_EQ(seen.after.left, seen.suggested.left);
    EXPECT_EQ(seen.after.top, seen.suggested.top);
    // The texts are measured in the doubled font: the box is about twice its size.
    EXPECT_NEAR(seen.after.right - seen.after.left, seen.suggested.right - seen.suggested.left, 8);
    EXPECT_NEAR(seen.after.bottom - seen.after.top, seen.suggested.bottom - seen.suggested.top, 8);
    // Sizes and gaps are exact doubles of their 96-DPI values. The second button is 152 by 56, it
    // sits 40 pixels in from the box's right and bottom outer edges, and it lies 24 pixels from
    // the first button.
    EXPECT_EQ(seen.cancel.bottom - seen.cancel.top, 2 * 28);
    EXPECT_EQ(seen.cancel.right - seen.cancel.left, 2 * 76);
    EXPECT_EQ(seen.after.right - seen.cancel.right, 2 * 20);
    EXPECT_EQ(seen.after.bottom - seen.cancel.bottom, 2 * 20);
    EXPECT_EQ(seen.cancel.left - seen.confirm.right, 2 * 12);
}

TEST(ConfirmBox, PagesKeepReceivingTheirMessagesWhileItIsOpen) {
    TestPage page;
    const int answer = run_driven(show_leave_box, [&] {
        HWND box = wait_for(find_box);
        if (!box) return false;
        // The page belongs to the test thread, which is running the box's modal loop. The message
        // arrives only if that loop also dispatches messages for other windows.
        PostMessageA(page.window(), WM_APP, 0, 0);
        // wait_for needs a window handle, so the box handle is returned merely as a non-null
        // result once the count rises.
        const bool delivered = wait_for([&] { return page.app_messages() > 0 ? box : nullptr; }) != nullptr;
        PostMessageA(box, WM_CLOSE, 0, 0);
        return delivered;
    });
    EXPECT_EQ(answer, 0);
    // The count must be exactly one: the loop may not deliver the message twice.
    EXPECT_EQ(page.app_messages(), 1);
}

TEST(ConfirmBox, QuitMessageEndsItAndStaysQueuedForTheMainLoop) {
    const DWORD thread = GetCurrentThreadId();
    bool quit_seen = false;
    const int answer = run_driven(
        [&] {
            const int result = show_leave_box();
            MSG quit;
            // This check runs inside the call, before run_driven drains leftover quit messages.
            // The quit message that ended the box must still be queued with its code 7, for the
            // main loop to see.
            quit_seen = PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE) && quit.wParam == 7;
            return result;
        },
        [&] {
            if (!wait_for(find_box)) return false;
            // A thread-level WM_QUIT, which carries no window, must end the box with answer 0.
            PostThreadMessageA(thread, WM_QUIT, 7, 0);
            return true;
        });
    EXPECT_EQ(answer, 0);
    EXPECT_TRUE(quit_seen);
}

TEST(ConfirmBox, BytesThatAreNoIconStillGiveAWorkingBox) {
    // The same layout that byte_set_image builds in the file tests: dimension count 1, length 4,
    // then four letters that make no icon.
    const unsigned char junk[] = {1, 0, 0, 0, 4, 0, 0, 0, 'j', 'u', 'n', 'k'};
    const ByteSet not_an_icon{junk};
    bool has_icon = true;
    // Three captions give three buttons. The click posted for control 3 carries no control handle
    // and must still give 3.
    const int answer = run_driven([&] { return confirm_box(not_an_icon, "t", not_an_icon, "m", {"a", "b", "c"}); },
                                  [&] {
                                      HWND box = wait_for(find_box);
                                      if (!box) return false;
                                      // The box cannot decode this icon. It must set no icon, yet
                                      // still open and answer.
                                      has_icon = SendMessageA(box, WM_GETICON, ICON_BIG, 0) != 0;
                                      PostMessageA(box, WM_COMMAND, MAKEWPARAM(3, BN_CLICKED), 0);
                                      return true;
                                  });
    EXPECT_EQ(answer, 3);
    EXPECT_FALSE(has_icon);
}

TEST(LeaveBoxData, IconsDecodeAtTheirOwnSizes) {
    struct Expected {
        const ByteSet& ico;
        uint32_t length;
        int size;
    };
    // Each case gives the icon's stored length and the square size that ico_image_size must report
    // for it. icon_from_ico is then asked for exactly that size.
    for (const Expected& expected : {Expected{LeaveBoxIcon, 38078, 96}, Expected{LeaveBoxPicture, 1150, 16}}) {
        EXPECT_EQ(expected.ico.length(), expected.length);
        const SIZE size = ico_image_size(expected.ico);
        EXPECT_EQ(size.cx, expected.size);
        EXPECT_EQ(size.cy, expected.size);
        const UniqueIcon icon = icon_from_ico(expected.ico, size.cx, size.cy);
        ASSERT_TRUE(icon);
        ICONINFO info{};
        // GetIconInfo hands back copies of the colour and mask bitmaps, which the caller must
        // delete; hence the two DeleteObject calls.
        ASSERT_TRUE(GetIconInfo(icon.get(), &info));
        BITMAP colour{};
        GetObjectA(info.hbmColor, sizeof colour, &colour);
        EXPECT_EQ(colour.bmWidth, expected.size);
        DeleteObject(info.hbmColor);
        DeleteObject(info.hbmMask);
    }
}

}  // namespace

// Real page windows under Windows: centred placement, deferred destruction, closing by the frame,
// the panes that show what the installation rewrites, the panel kept from one page to the next, a
// move to a monitor of another scale.
#include <windows.h>

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/pages.h"
#include "platform/pause.h"
#include "platform/program.h"
#include "platform/runtime.h"
#include "platform/zip.h"
#include "runtime/dispatch.h"
#include "win32/dpi_scale.h"
#include "win32/gdi_scope.h"

namespace {

HWND page_window() { return FindWindowA("QinsuiSetupPage", nullptr); }

BOOL CALLBACK collect_pane(HWND w, LPARAM found) {
    char name[64];
    if (GetClassNameA(w, name, sizeof name) && std::string(name) == "QinsuiSetupPagePane")
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(w);
    return TRUE;
}

std::vector<HWND> pane_windows() {
    std::vector<HWND> panes;
    EnumThreadWindows(GetCurrentThreadId(), collect_pane, reinterpret_cast<LPARAM>(&panes));
    return panes;
}

RECT window_rect(HWND w) {
    RECT r;
    GetWindowRect(w, &r);
    return r;
}

// What a window shows, pixel by pixel.
std::vector<uint32_t> window_pixels(HWND w) {
    RECT r;
    GetClientRect(w, &r);
    BITMAPINFO info{};
    info.bmiHeader = {sizeof info.bmiHeader, r.right, -r.bottom, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<uint32_t> pixels(static_cast<size_t>(r.right) * r.bottom);
    const WindowDc screen = window_dc(w);
    const UniqueMemoryDc memory(CreateCompatibleDC(screen.get().second));
    const UniqueGdiObject<HBITMAP> bitmap(CreateCompatibleBitmap(screen.get().second, r.right, r.bottom));
    {
        const SelectedObject selected = select_object(memory.get(), bitmap.get());
        BitBlt(memory.get(), 0, 0, r.right, r.bottom, screen.get().second, 0, 0, SRCCOPY);
    }
    GetDIBits(memory.get(), bitmap.get(), 0, static_cast<UINT>(r.bottom), pixels.data(), &info, DIB_RGB_COLORS);
    return pixels;
}

// Where the page tables put a control of a page, in units from the page's top left corner.
Rect control_place(WindowId page, ControlId control) {
    for (const PageDef& def : program_page_definitions())
        if (def.id.definition == page.definition)
            for (const ControlDef& c : def.controls)
                if (c.id == control) return c.place;
    return Rect{-1, -1, 0, 0};
}

BOOL CALLBACK collect_edit_box(HWND w, LPARAM found) {
    char name[64];
    if (GetClassNameA(w, name, sizeof name) && std::string(name) == "QinsuiSetupEditBox")
        reinterpret_cast<std::vector<HWND>*>(found)->push_back(w);
    return TRUE;
}

// The edit box of the page whose top left corner is at a screen point.
HWND edit_box_at(POINT corner) {
    std::vector<HWND> boxes;
    EnumThreadWindows(GetCurrentThreadId(), collect_edit_box, reinterpret_cast<LPARAM>(&boxes));
    for (HWND box : boxes) {
        RECT r;
        if (GetWindowRect(box, &r) && r.left == corner.x && r.top == corner.y) return box;
    }
    return nullptr;
}

// The pane of the installation page over the place the page tables give CONTROL, at the scale of DPI
// (a pane covers its controls' pixels: its corners are rounded outward).
HWND install_pane(ControlId control, int dpi = 96) {
    const Rect p = control_place(page::kInstall, control);
    RECT place = DpiScale(dpi).covering(RECT{p.left, p.top, p.left + p.width, p.top + p.height});
    const RECT page = window_rect(page_window());
    OffsetRect(&place, page.left, page.top);
    for (HWND pane : pane_windows()) {
        const RECT r = window_rect(pane);
        RECT both;
        if (IntersectRect(&both, &r, &place) && EqualRect(&both, &place)) return pane;
    }
    return nullptr;
}

void close_page() {
    SendMessageA(page_window(), WM_CLOSE, 0, 0);
    delay_pumping_messages(10);
}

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

TEST_F(PageWindowTest, InstallationPageShowsItsProgressThroughPanesThatFollowThePage) {
    ASSERT_TRUE(load_window(page::kInstall));
    HWND page = page_window();
    ASSERT_NE(page, nullptr);
    const std::vector<HWND> panes = pane_windows();
    ASSERT_EQ(panes.size(), 1u);  // the bar, the status line and its caption share one
    for (HWND pane : panes) {
        EXPECT_TRUE(IsWindowVisible(pane));
        EXPECT_EQ(GetWindow(pane, GW_OWNER), page);
    }
    HWND status = install_pane(install::kStatusLine);
    ASSERT_NE(status, nullptr);

    const RECT page_before = window_rect(page), status_before = window_rect(status);
    SetWindowPos(page, nullptr, page_before.left + 50, page_before.top - 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    delay_pumping_messages(20);
    EXPECT_EQ(window_rect(status).left, status_before.left + 50);
    EXPECT_EQ(window_rect(status).top, status_before.top - 40);

    const std::vector<uint32_t> empty = window_pixels(status);
    write_property(page::kInstall, install::kStatusLine, kPropText, std::string("D:\\draw\\qinsui\\qinsui.exe"));
    EXPECT_NE(window_pixels(status), empty);  // shown before the write returns
}

// A page moved to a monitor of another scale: sized and drawn at it where the system suggests, its
// edit boxes and panes at their scaled places.
struct DpiChangeCase {
    int dpi;
    SIZE page;
};

void PrintTo(const DpiChangeCase& c, std::ostream* os) { *os << c.dpi << " DPI"; }

class PageWindowDpiChange : public PageWindowTest, public ::testing::WithParamInterface<DpiChangeCase> {
protected:
    // Sends the change as the system does; the suggestion keeps the page's top left corner.
    static RECT change_dpi(HWND page, int dpi, SIZE size) {
        RECT suggested = window_rect(page);
        suggested.right = suggested.left + size.cx;
        suggested.bottom = suggested.top + size.cy;
        SendMessageA(page, WM_DPICHANGED, MAKEWPARAM(dpi, dpi), reinterpret_cast<LPARAM>(&suggested));
        return suggested;
    }
};

TEST_P(PageWindowDpiChange, TheFolderPageAndItsEditBoxesTakeTheScale) {
    ASSERT_TRUE(load_window(page::kFolder));
    HWND page = page_window();
    ASSERT_NE(page, nullptr);
    const RECT suggested = change_dpi(page, GetParam().dpi, GetParam().page), now = window_rect(page);
    EXPECT_TRUE(EqualRect(&suggested, &now));

    const DpiScale scale(GetParam().dpi);
    for (const ControlId control : {folder::kFolderBox, folder::kReadMe}) {
        const RECT place = scale.pixels(control_place(page::kFolder, control));
        HWND box = edit_box_at(POINT{now.left + place.left, now.top + place.top});
        ASSERT_NE(box, nullptr) << control;
        const RECT r = window_rect(box);
        EXPECT_EQ(r.right - r.left, place.right - place.left);
        EXPECT_EQ(r.bottom - r.top, place.bottom - place.top);
    }
}

TEST_P(PageWindowDpiChange, TheInstallationPageKeepsShowingProgressThroughItsPanes) {
    ASSERT_TRUE(load_window(page::kInstall));
    HWND page = page_window();
    ASSERT_NE(page, nullptr);
    change_dpi(page, GetParam().dpi, GetParam().page);
    const std::vector<HWND> panes = pane_windows();
    ASSERT_EQ(panes.size(), 1u);
    for (HWND pane : panes) EXPECT_TRUE(IsWindowVisible(pane));
    HWND status = install_pane(install::kStatusLine, GetParam().dpi);
    ASSERT_NE(status, nullptr);
    const std::vector<uint32_t> empty = window_pixels(status);
    write_property(page::kInstall, install::kStatusLine, kPropText, std::string("D:\\draw\\qinsui\\qinsui.exe"));
    EXPECT_NE(window_pixels(status), empty);
}

INSTANTIATE_TEST_SUITE_P(Dpi, PageWindowDpiChange,
                         ::testing::Values(DpiChangeCase{120, {795, 484}}, DpiChangeCase{144, {954, 581}},
                                           DpiChangeCase{192, {1272, 774}}),
                         [](const auto& info) { return std::to_string(info.param.dpi); });

TEST_F(PageWindowTest, EveryBarPositionIsShownAtOnceAlsoAfterARepeatedOne) {
    ASSERT_TRUE(load_window(page::kInstall));
    HWND bar = install_pane(install::kProgressBar);
    ASSERT_NE(bar, nullptr);
    write_property(page::kInstall, install::kProgressBar, kPropText, 40);
    const std::vector<uint32_t> at_40 = window_pixels(bar);
    write_property(page::kInstall, install::kProgressBar, kPropText, 40);
    EXPECT_EQ(window_pixels(bar), at_40);
    write_property(page::kInstall, install::kProgressBar, kPropText, 41);
    const std::vector<uint32_t> at_41 = window_pixels(bar);
    EXPECT_NE(at_41, at_40);
    write_property(page::kInstall, install::kProgressBar, kPropText, 41);
    EXPECT_EQ(window_pixels(bar), at_41);
    write_property(page::kInstall, install::kProgressBar, kPropText, 40);
    EXPECT_EQ(window_pixels(bar), at_40);
}

// A progress event's writes reach the screen together when the event returns, as the same writes
// made one by one show them.
TEST_F(PageWindowTest, AProgressEventIsShownWhenItReturns) {
    ASSERT_TRUE(load_window(page::kInstall));
    HWND pane = install_pane(install::kProgressBar);
    ASSERT_NE(pane, nullptr);
    ASSERT_EQ(pane, install_pane(install::kStatusLine));
    delay_pumping_messages(20);  // the pane painted once
    const std::vector<uint32_t> empty = window_pixels(pane);
    runtime::raise_progress(page::kInstall.definition, install::kZip, 57);
    const std::vector<uint32_t> shown = window_pixels(pane);
    EXPECT_NE(shown, empty);

    write_property(page::kInstall, install::kProgressBar, kPropText, 0);
    EXPECT_NE(window_pixels(pane), shown);
    write_property(page::kInstall, install::kStatusLine, kPropText, zip_current_path(ZipComponent{
                                                                         page::kInstall.definition, install::kZip}));
    write_property(page::kInstall, install::kProgressBar, kPropText, 57);
    EXPECT_EQ(window_pixels(pane), shown);
}

// The installation page and the finish page share a panel: the finish page takes it as the
// installation page left it, and a page after the finish page shows the same pixels as one whose
// panel was stretched anew after a page with another panel.
TEST_F(PageWindowTest, AKeptPanelShowsAsAFreshlyStretchedOne) {
    ASSERT_TRUE(load_window(page::kFolder));  // another panel
    close_page();
    ASSERT_TRUE(load_window(page::kInstall));
    HWND caption = install_pane(install::kCaption);
    ASSERT_NE(caption, nullptr);
    const std::vector<uint32_t> fresh = window_pixels(caption);
    close_page();
    ASSERT_TRUE(load_window(page::kFinish));
    close_page();
    ASSERT_TRUE(load_window(page::kInstall));
    caption = install_pane(install::kCaption);
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(window_pixels(caption), fresh);
}

}  // namespace

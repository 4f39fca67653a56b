// Panes over a layered page: pixels copied from the page's drawing, input left to the page.
#include "page_pane.h"

#include "gdi_scope.h"
#include "os_trace.h"
#include "window_class.h"

namespace {

constexpr char kPaneClass[] = "QinsuiSetupPagePane";

}  // namespace

void PagePane::register_class() {
    register_window_class(kPaneClass, object_window_procedure<PagePane, &PagePane::handle>, IDC_ARROW);
}

PagePane::PagePane(HWND page, HDC page_pixels, RECT place) : page_pixels_(page_pixels), place_(place) {
    window_.reset(traced(CreateWindowExA(WS_EX_TOOLWINDOW | WS_EX_NOACTIVATE, kPaneClass, "", WS_POPUP, 0, 0,
                                         place.right - place.left, place.bottom - place.top, page, nullptr,
                                         GetModuleHandleA(nullptr), this),
                         "CreateWindowExA"));
}

PagePane::~PagePane() {
    // Messages sent while the pane goes must not reach this half-destroyed object.
    unbind_window_object(window_.get());
}

void PagePane::follow(POINT page_origin) {
    SetWindowPos(window_.get(), nullptr, page_origin.x + place_.left, page_origin.y + place_.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void PagePane::show() { ShowWindow(window_.get(), SW_SHOWNOACTIVATE); }

void PagePane::mark(const RECT& area) {
    RECT changed;
    if (!IntersectRect(&changed, &area, &place_)) return;
    OffsetRect(&changed, -place_.left, -place_.top);
    InvalidateRect(window_.get(), &changed, FALSE);
}

// Through WM_PAINT rather than a GetDC blit: Wine hands a window's pixels to the screen at EndPaint,
// and a blit outside it would show only when the program next reads its messages.
void PagePane::show_marked() { UpdateWindow(window_.get()); }

LRESULT PagePane::handle(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_NCHITTEST:  // the pointer and the clicks belong to the page underneath
        return HTTRANSPARENT;
    case WM_MOUSEACTIVATE:
        return MA_NOACTIVATE;
    case WM_ERASEBKGND:  // every pixel is copied: no blank flash first
        return 1;
    case WM_PAINT: {
        const PaintScope painting(hwnd);
        BitBlt(painting.dc(), 0, 0, place_.right - place_.left, place_.bottom - place_.top, page_pixels_,
               place_.left, place_.top, SRCCOPY);
        return 0;
    }
    default:
        break;
    }
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

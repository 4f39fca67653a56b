// Edit boxes as owned popups over the layered page; user typing goes to the run-time core.
#include "edit_popup.h"

#include <string>

#include "code_page.h"
#include "gdi_scope.h"
#include "kit_font.h"
#include "os_trace.h"
#include "runtime/dispatch.h"
#include "window_class.h"

namespace {

constexpr char kHostClass[] = "QinsuiSetupEditBox";
constexpr COLORREF kFieldColour = RGB(255, 255, 255);
constexpr COLORREF kTextColour = RGB(51, 51, 51);
constexpr COLORREF kRimColour = RGB(214, 190, 170);
constexpr int kTextMargin = 4;   // units, as every length here
constexpr int kLineHeight = 16;  // one line of the 12-unit font in a single-line box

// The edit control is a Unicode window, so that typed Chinese reaches it whatever keyboard
// code page the system has; the program's texts are GBK.
std::string window_text(HWND hwnd) {
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(hwnd, text.data(), static_cast<int>(text.size()))));
    return narrow(text, kGbkCodePage);
}

}  // namespace

void EditPopup::register_class() {
    register_window_class(kHostClass, object_window_procedure<EditPopup, &EditPopup::handle>, IDC_IBEAM);
}

EditPopup::EditPopup(HWND page, uint32_t definition, const LiveControl& control, const DpiScale& scale)
    : definition_(definition), control_(control.def->id), place_(scale.pixels(control.def->place)) {
    const int width = place_.right - place_.left, height = place_.bottom - place_.top;
    host_.reset(traced(CreateWindowExA(WS_EX_TOOLWINDOW, kHostClass, "", WS_POPUP | WS_CLIPCHILDREN, 0, 0, width,
                                       height, page, nullptr, GetModuleHandleA(nullptr), this),
                       "CreateWindowExA"));
    const bool long_text = control.setting9;
    const int margin = scale.pixels(kTextMargin), line = scale.pixels(kLineHeight);
    DWORD style = WS_CHILD | WS_VISIBLE;
    RECT area{1, 1, width - 1, height - 1};
    if (long_text) {
        style |= ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL;
    } else {
        style |= ES_AUTOHSCROLL;
        area = RECT{margin, (height - line) / 2, width - margin, (height + line) / 2};
    }
    edit_ = traced(CreateWindowExW(0, L"EDIT", L"", style, area.left, area.top, area.right - area.left,
                                   area.bottom - area.top, host_.get(), nullptr, GetModuleHandleA(nullptr), nullptr),
                   "CreateWindowExW");
    const LOGFONTA font = skin::kit_font_description(FW_NORMAL, ANTIALIASED_QUALITY, scale);
    font_.reset(traced(CreateFontIndirectA(&font), "CreateFontIndirectA"));
    SendMessageA(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(font_.get()), FALSE);
    SendMessageA(edit_, EM_SETMARGINS, EC_LEFTMARGIN | EC_RIGHTMARGIN, MAKELPARAM(margin, margin));
    refresh(control);
}

EditPopup::~EditPopup() {
    // Messages sent while the popup goes must not reach this half-destroyed object.
    unbind_window_object(host_.get());
}

void EditPopup::follow(POINT page_origin) {
    SetWindowPos(host_.get(), nullptr, page_origin.x + place_.left, page_origin.y + place_.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void EditPopup::show() { ShowWindow(host_.get(), SW_SHOWNOACTIVATE); }

void EditPopup::refresh(const LiveControl& control) {
    if (window_text(edit_) != control.text) {
        writing_ = true;
        SetWindowTextW(edit_, widen(control.text, kGbkCodePage).c_str());
        writing_ = false;
    }
    SendMessageA(edit_, EM_SETREADONLY, control.setting10, 0);
    UpdateWindow(host_.get());
    UpdateWindow(edit_);
}

bool EditPopup::under(POINT screen) const {
    RECT r;
    return IsWindowVisible(host_.get()) && GetWindowRect(host_.get(), &r) && PtInRect(&r, screen);
}

LRESULT EditPopup::handle(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORSTATIC: {  // a read-only edit asks for the static colours
        HDC dc = reinterpret_cast<HDC>(wparam);
        SetTextColor(dc, kTextColour);
        SetBkColor(dc, kFieldColour);
        return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
    }
    case WM_COMMAND:
        if (HIWORD(wparam) == EN_CHANGE && !writing_) {
            // The core keeps the text; this popup may be gone by the time it returns.
            runtime::user_edit(definition_, control_, window_text(edit_));
            return 0;
        }
        break;
    case WM_PAINT: {
        const PaintScope painting(hwnd);
        RECT r;
        GetClientRect(hwnd, &r);
        FillRect(painting.dc(), &r, UniqueGdiObject<HBRUSH>(CreateSolidBrush(kFieldColour)).get());
        FrameRect(painting.dc(), &r, UniqueGdiObject<HBRUSH>(CreateSolidBrush(kRimColour)).get());
        return 0;
    }
    case WM_SETCURSOR:
        // The pointer is on this box, so off the page below: its buttons lose their pointer-over
        // look. Wine tells the page nothing when the pointer moves onto a window owned by it.
        SendMessageA(GetWindow(hwnd, GW_OWNER), WM_MOUSELEAVE, 0, 0);
        break;
    case WM_CLOSE:  // Alt+F4 in a box closes its page
        SendMessageA(GetWindow(hwnd, GW_OWNER), WM_CLOSE, 0, 0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

// The page window: per-pixel-alpha painting, pointer tracking and clicks handed to the core.
#include "page_view.h"

#include <windowsx.h>

#include <algorithm>
#include <cstring>

#include "runtime/dispatch.h"

namespace backend {
namespace {

constexpr char kPageClass[] = "QinsuiSetupPage";

bool clickable(const LiveControl& c) {
    return (c.def->kind == ControlKind::Button && !c.disabled) || c.def->kind == ControlKind::CheckBox;
}

bool contains(const Rect& r, POINT p) {
    return p.x >= r.left && p.x < r.left + r.width && p.y >= r.top && p.y < r.top + r.height;
}

}  // namespace

POINT centred_origin(int width, int height) {
    return POINT{(GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2};
}

void PageView::register_class() {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.lpfnWndProc = window_proc;
    wc.hInstance = GetModuleHandleA(nullptr);
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    wc.lpszClassName = kPageClass;
    RegisterClassExA(&wc);
}

PageView::PageView(LivePage& page)
    : page_(page),
      definition_(page.def->id.definition),
      width_(page.def->place.width),
      height_(page.def->place.height),
      close_place_(skin::close_button_place(page.def->place.width)),
      background_(static_cast<size_t>(width_) * height_) {
    {
        Gdiplus::Bitmap canvas(width_, height_, width_ * 4, PixelFormat32bppPARGB,
                               reinterpret_cast<BYTE*>(background_.data()));
        Gdiplus::Graphics g(&canvas);
        skin::prepare(g);
        skin::paint_panel(g, page.def->background, width_, height_);
    }

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width_;
    info.bmiHeader.biHeight = -height_;  // top-down, as GDI+ lays out its rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    dib_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    bits_ = static_cast<uint32_t*>(bits);
    dc_.reset(CreateCompatibleDC(nullptr));
    SelectObject(dc_.get(), dib_.get());

    const POINT origin = centred_origin(width_, height_);
    window_.reset(CreateWindowExA(WS_EX_LAYERED | WS_EX_APPWINDOW, kPageClass, "",
                                  WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX, origin.x, origin.y, width_, height_,
                                  nullptr, nullptr, GetModuleHandleA(nullptr), this));
    for (const LiveControl& c : page.controls)
        if (c.def->kind == ControlKind::EditBox)
            popups_.push_back(std::make_unique<EditPopup>(window_.get(), definition_, c));
    follow_popups();
    paint();
}

PageView::~PageView() {
    // Messages sent while the windows go must not reach this half-destroyed view.
    SetWindowLongPtrA(window_.get(), GWLP_USERDATA, 0);
    popups_.clear();
    window_.reset();
}

void PageView::show() {
    const POINT origin = centred_origin(width_, height_);
    SetWindowPos(window_.get(), HWND_TOP, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    follow_popups();
    for (auto& p : popups_) p->show();
    SetForegroundWindow(window_.get());
}

void PageView::activate() {
    if (IsIconic(window_.get()))
        ShowWindow(window_.get(), SW_RESTORE);
    else
        SetForegroundWindow(window_.get());
}

void PageView::refresh(const LiveControl& control) {
    if (control.def->kind == ControlKind::EditBox) {
        for (auto& p : popups_)
            if (p->control() == control.def->id) p->refresh(control);
        return;
    }
    if (control.def->kind == ControlKind::Button && control.disabled) {
        // A disabled button shows no pointer look and keeps no press.
        const int index = static_cast<int>(&control - page_.controls.data());
        if (hover_ == index) hover_ = kNothing;
        if (pressed_ == index) pressed_ = kNothing;
    }
    paint();
}

skin::Look PageView::look_of(int target) const {
    if (pressed_ == target) return hover_ == target ? skin::Look::Pressed : skin::Look::Hover;
    if (hover_ == target && pressed_ == kNothing) return skin::Look::Hover;
    return skin::Look::Normal;
}

void PageView::paint() {
    std::memcpy(bits_, background_.data(), background_.size() * sizeof(uint32_t));
    {
        Gdiplus::Bitmap canvas(width_, height_, width_ * 4, PixelFormat32bppPARGB, reinterpret_cast<BYTE*>(bits_));
        Gdiplus::Graphics g(&canvas);
        skin::prepare(g);
        skin::paint_close_button(g, close_place_, look_of(kCloseButton));
        for (size_t i = 0; i < page_.controls.size(); ++i)
            skin::paint_control(g, page_.controls[i], look_of(static_cast<int>(i)));
    }
    GdiFlush();
    SIZE size{width_, height_};
    POINT source{0, 0};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    UpdateLayeredWindow(window_.get(), nullptr, nullptr, &size, dc_.get(), &source, 0, &blend, ULW_ALPHA);
}

int PageView::target_at(POINT client) const {
    if (contains(close_place_, client)) return kCloseButton;
    for (size_t i = page_.controls.size(); i-- > 0;) {
        const LiveControl& c = page_.controls[i];
        if (clickable(c) && contains(c.def->place, client)) return static_cast<int>(i);
    }
    return kNothing;
}

void PageView::set_hover(int target) {
    if (target == hover_) return;
    hover_ = target;
    paint();
}

void PageView::follow_popups() {
    RECT r;
    GetWindowRect(window_.get(), &r);
    for (auto& p : popups_) p->follow(POINT{r.left, r.top});
}

EditPopup* PageView::popup_under(POINT screen) {
    for (auto& p : popups_)
        if (p->under(screen)) return p.get();
    return nullptr;
}

void PageView::click(int target) {
    const uint32_t definition = definition_;
    if (target == kCloseButton) {
        runtime::user_close(definition);
    } else if (target >= 0) {
        runtime::user_click(definition, page_.controls[static_cast<size_t>(target)].def->id);
    }
}

LRESULT CALLBACK PageView::window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<PageView*>(reinterpret_cast<CREATESTRUCTA*>(lparam)->lpCreateParams);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<PageView*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (message == WM_NCDESTROY) SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    if (!self || message == WM_NCCREATE) return DefWindowProcA(hwnd, message, wparam, lparam);
    return self->handle(hwnd, message, wparam, lparam);
}

// After a call into the core (a click or a close) the page may be destroyed: return at once.
LRESULT PageView::handle(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    const POINT at{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    switch (message) {
    case WM_MOUSEMOVE:
        if (!tracking_leave_) {
            TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd, 0};
            tracking_leave_ = TrackMouseEvent(&track);
        }
        set_hover(target_at(at));
        return 0;
    case WM_MOUSELEAVE:
        tracking_leave_ = false;
        set_hover(kNothing);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        pressed_ = target_at(at);
        hover_ = pressed_;
        if (pressed_ != kNothing) SetCapture(hwnd);
        paint();
        return 0;
    case WM_LBUTTONUP: {
        const int target = pressed_;
        pressed_ = kNothing;
        if (GetCapture() == hwnd) ReleaseCapture();
        hover_ = target_at(at);
        paint();
        if (target != kNothing && target == hover_) click(target);
        return 0;
    }
    case WM_CAPTURECHANGED:
        if (pressed_ != kNothing) {
            pressed_ = kNothing;
            paint();
        }
        return 0;
    case WM_MOUSEWHEEL: {  // the long texts scroll under the pointer even without the focus
        const POINT screen{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
        if (EditPopup* p = popup_under(screen)) return SendMessageA(p->edit(), message, wparam, lparam);
        return 0;
    }
    case WM_WINDOWPOSCHANGED:
        follow_popups();
        return 0;
    case WM_SYSCOMMAND:
        if ((wparam & 0xFFF0) == SC_CLOSE) {
            runtime::user_close(definition_);
            return 0;
        }
        break;
    case WM_CLOSE:
        runtime::user_close(definition_);
        return 0;
    default:
        break;
    }
    return DefWindowProcA(hwnd, message, wparam, lparam);
}

}  // namespace backend

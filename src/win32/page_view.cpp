// The page window: per-pixel-alpha painting, pointer tracking and clicks handed to the core.
#include "page_view.h"

#include <windowsx.h>

#include <algorithm>
#include <cstring>

#include "os_trace.h"
#include "panel_pixels.h"
#include "runtime/dispatch.h"
#include "window_class.h"

namespace backend {
namespace {

constexpr char kPageClass[] = "QinsuiSetupPage";

bool clickable(const LiveControl& c) {
    return (c.def->kind == ControlKind::Button && !c.disabled) || c.def->kind == ControlKind::CheckBox;
}

// Hidden kinds have a place in the definitions but nothing on screen.
bool shown(const LiveControl& c) {
    return c.def->kind != ControlKind::WindowSkin && c.def->kind != ControlKind::ZipComponent;
}

// Where a control's drawing reaches, in units: its place, and for a button one more to the right and
// below, where its pressed face sits.
RECT reach(const LiveControl& c) {
    const Rect& p = c.def->place;
    const int pressed_shift = c.def->kind == ControlKind::Button ? 1 : 0;
    return RECT{p.left, p.top, p.left + p.width + pressed_shift, p.top + p.height + pressed_shift};
}

bool overlaps(const RECT& a, const RECT& b) {
    RECT common;
    return IntersectRect(&common, &a, &b);
}

bool empty(const RECT& r) { return r.left >= r.right || r.top >= r.bottom; }

bool inside(const RECT& inner, const RECT& outer) {
    return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right &&
           inner.bottom <= outer.bottom;
}

// The controls whose looks the program rewrites while it works: the status line and the progress
// bar report each entry of the extraction, so each is shown by a pane of its own.
bool rewritten_while_working(const LiveControl& c) {
    return c.def->kind == ControlKind::Label || c.def->kind == ControlKind::ProgressBar;
}

// The page's drawings are made in units; the canvas is in pixels.
void draw_in_units(Gdiplus::Graphics& g, const DpiScale& scale) { g.ScaleTransform(scale.factor(), scale.factor()); }

// Whether the panel under an area lets nothing through: a plain window can show it as it is.
bool opaque(const std::vector<uint32_t>& panel, int width, const RECT& area) {
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if ((panel[static_cast<size_t>(y) * width + x] >> 24) != 0xFF) return false;
    return true;
}

}  // namespace

POINT centred_origin(int width, int height) {
    return POINT{(GetSystemMetrics(SM_CXSCREEN) - width) / 2, (GetSystemMetrics(SM_CYSCREEN) - height) / 2};
}

void PageView::register_class() {
    register_window_class(kPageClass, object_window_procedure<PageView, &PageView::handle>, IDC_ARROW);
}

PageView::PageView(LivePage& page)
    : page_(page),
      definition_(page.def->id.definition),
      close_place_(skin::close_button_place(page.def->place.width)) {
    for (const LiveControl& c : page.controls) shown_positions_.push_back(c.position);
    draw_panel(scale_at_screen_centre());
    const POINT origin = centred_origin(width_, height_);
    window_.reset(traced(CreateWindowExA(WS_EX_LAYERED | WS_EX_APPWINDOW, kPageClass, "",
                                         WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX, origin.x, origin.y, width_,
                                         height_, nullptr, nullptr, GetModuleHandleA(nullptr), this),
                         "CreateWindowExA"));
    make_parts();
    follow_page();
    repaint(RECT{0, 0, width_, height_});
}

void PageView::draw_panel(const DpiScale& scale) {
    dib_in_dc_.reset();
    dc_.reset();
    dib_.reset();
    bits_ = nullptr;
    scale_ = scale;
    width_ = scale.pixels(page_.def->place.width);
    height_ = scale.pixels(page_.def->place.height);
    background_ = skin::panel_pixels(page_.def->background, width_, height_);  // to the last whole pixel
    {
        Gdiplus::Bitmap canvas(width_, height_, width_ * 4, PixelFormat32bppPARGB,
                               reinterpret_cast<BYTE*>(background_.data()));
        Gdiplus::Graphics g(&canvas);
        skin::prepare(g);
        draw_in_units(g, scale);
        for (const LiveControl& c : page_.controls) skin::paint_fixed_part(g, c);
    }

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width_;
    info.bmiHeader.biHeight = -height_;  // top-down, as GDI+ lays out its rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    dib_.reset(traced(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0), "CreateDIBSection"));
    if (dib_) bits_ = static_cast<uint32_t*>(bits);
    dc_.reset(traced(CreateCompatibleDC(nullptr), "CreateCompatibleDC"));
    dib_in_dc_ = select_object(dc_.get(), dib_.get());
}

// In page order: the windows stack as they are made. The controls rewritten while working share one
// pane, made in the place of the first, over the rectangle that holds them all where the panel is
// opaque there, so that the writes of one progress event reach the screen in one copy; else each
// opaque one has a pane of its own.
void PageView::make_parts() {
    const RECT whole{0, 0, width_, height_};
    std::vector<RECT> areas;  // by control index; empty for a control not rewritten while working
    RECT all{};
    for (const LiveControl& c : page_.controls) {
        RECT area = scale_.covering(reach(c));
        if (!bits_ || !rewritten_while_working(c) || !IntersectRect(&area, &area, &whole)) area = RECT{};
        areas.push_back(area);
        UnionRect(&all, &all, &area);
    }
    const bool shared = !empty(all) && opaque(background_, width_, all);
    for (size_t i = 0; i < page_.controls.size(); ++i) {
        const LiveControl& c = page_.controls[i];
        if (c.def->kind == ControlKind::EditBox)
            popups_.push_back(std::make_unique<EditPopup>(window_.get(), definition_, c, scale_));
        else if (empty(areas[i]))
            continue;
        else if (shared && panes_.empty())
            panes_.push_back(std::make_unique<PagePane>(window_.get(), dc_.get(), all));
        else if (!shared && opaque(background_, width_, areas[i]))
            panes_.push_back(std::make_unique<PagePane>(window_.get(), dc_.get(), areas[i]));
    }
}

// Everything is drawn and made anew at the new scale, sized as the system suggests; the edit boxes
// take their texts from the core again.
void PageView::rescale(const DpiScale& scale, const RECT& suggested) {
    panes_.clear();
    popups_.clear();
    draw_panel(scale);
    make_parts();
    SetWindowPos(window_.get(), nullptr, suggested.left, suggested.top, width_, height_,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    if (IsWindowVisible(window_.get())) {
        for (auto& p : popups_) p->show();
        for (auto& p : panes_) p->show();
    }
    follow_page();
    repaint(RECT{0, 0, width_, height_});
}

PageView::~PageView() {
    // Messages sent while the windows go must not reach this half-destroyed view.
    unbind_window_object(window_.get());
    panes_.clear();
    popups_.clear();
    window_.reset();
}

void PageView::show() {
    const POINT origin = centred_origin(width_, height_);
    SetWindowPos(window_.get(), HWND_TOP, origin.x, origin.y, 0, 0, SWP_NOSIZE | SWP_SHOWWINDOW);
    follow_page();
    for (auto& p : popups_) p->show();
    for (auto& p : panes_) p->show();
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
    const int index = static_cast<int>(&control - page_.controls.data());
    if (control.def->kind == ControlKind::ProgressBar) {
        // A position already on screen draws the same pixels again: that event is shown as it is.
        int& shown = shown_positions_[static_cast<size_t>(index)];
        if (shown == control.position) return;
        shown = control.position;
    }
    if (control.def->kind == ControlKind::Button && control.disabled) {
        // A disabled button shows no pointer look and keeps no press.
        if (hover_ == index) hover_ = kNothing;
        if (pressed_ == index) pressed_ = kNothing;
    }
    repaint(area_of(index));
}

RECT PageView::area_of(int target) const {
    if (target == kCloseButton) {
        const Rect& p = close_place_;
        return scale_.covering(RECT{p.left, p.top, p.left + p.width, p.top + p.height});
    }
    if (target >= 0) return scale_.covering(reach(page_.controls[static_cast<size_t>(target)]));
    return RECT{};
}

skin::Look PageView::look_of(int target) const {
    if (pressed_ == target) return hover_ == target ? skin::Look::Pressed : skin::Look::Hover;
    if (hover_ == target && pressed_ == kNothing) return skin::Look::Hover;
    return skin::Look::Normal;
}

// Everything that reaches into the area is drawn again in page order, clipped to the area, over the
// panel: the pixels come out as a drawing of the whole page would leave them. The panes over the
// area show them; the layered page is handed them unless one pane covers the whole area.
void PageView::repaint(RECT area) {
    const RECT page{0, 0, width_, height_};
    if (!bits_ || !IntersectRect(&area, &area, &page)) return;
    const size_t row_bytes = static_cast<size_t>(area.right - area.left) * sizeof(uint32_t);
    for (int y = area.top; y < area.bottom; ++y) {
        const size_t at = static_cast<size_t>(y) * width_ + area.left;
        std::memcpy(bits_ + at, background_.data() + at, row_bytes);
    }
    {
        Gdiplus::Bitmap canvas(width_, height_, width_ * 4, PixelFormat32bppPARGB, reinterpret_cast<BYTE*>(bits_));
        Gdiplus::Graphics g(&canvas);
        skin::prepare(g);
        g.SetClip(Gdiplus::Rect(area.left, area.top, area.right - area.left, area.bottom - area.top));
        draw_in_units(g, scale_);  // after the clip, which is in pixels
        if (overlaps(area_of(kCloseButton), area)) skin::paint_close_button(g, close_place_, look_of(kCloseButton));
        for (size_t i = 0; i < page_.controls.size(); ++i) {
            const int target = static_cast<int>(i);
            if (overlaps(area_of(target), area)) skin::paint_control(g, page_.controls[i], look_of(target));
        }
    }
    GdiFlush();
    bool covered = false;
    for (auto& p : panes_) {
        if (!overlaps(p->place(), area)) continue;
        p->mark(area);
        if (!holding_) p->show_marked();
        covered = covered || inside(area, p->place());
    }
    if (covered) return;
    SIZE size{width_, height_};
    POINT source{0, 0};
    BLENDFUNCTION blend{AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
    UPDATELAYEREDWINDOWINFO update{sizeof update, nullptr, nullptr, &size, dc_.get(), &source, 0, &blend, ULW_ALPHA,
                                   &area};
    traced(UpdateLayeredWindowIndirect(window_.get(), &update), "UpdateLayeredWindowIndirect");
}

void PageView::release_updates() {
    holding_ = false;
    for (auto& p : panes_) p->show_marked();
}

bool PageView::contains(const Rect& place, POINT client) const {
    const RECT r = scale_.pixels(place);
    return PtInRect(&r, client);
}

int PageView::target_at(POINT client) const {
    if (contains(close_place_, client)) return kCloseButton;
    for (size_t i = page_.controls.size(); i-- > 0;) {
        const LiveControl& c = page_.controls[i];
        if (clickable(c) && contains(c.def->place, client)) return static_cast<int>(i);
    }
    return kNothing;
}

bool PageView::on_control(POINT client) const {
    if (contains(close_place_, client)) return true;
    for (const LiveControl& c : page_.controls)
        if (shown(c) && contains(c.def->place, client)) return true;
    return false;
}

void PageView::set_hover(int target) {
    if (target != hover_) set_pointer(target, pressed_);
}

void PageView::set_pointer(int hover, int pressed) {
    RECT dirty{};
    for (const int target : {hover_, pressed_, hover, pressed}) {
        const RECT area = area_of(target);
        UnionRect(&dirty, &dirty, &area);
    }
    hover_ = hover;
    pressed_ = pressed;
    repaint(dirty);
}

void PageView::follow_page() {
    RECT r;
    GetWindowRect(window_.get(), &r);
    for (auto& p : popups_) p->follow(POINT{r.left, r.top});
    for (auto& p : panes_) p->follow(POINT{r.left, r.top});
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

// After a call into the core (a click or a close) the page may be destroyed: return at once.
LRESULT PageView::handle(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
    const POINT at{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
    switch (message) {
    case WM_NCHITTEST: {  // the page is moved by dragging any place that is no control
        POINT client = at;
        ScreenToClient(hwnd, &client);
        return on_control(client) ? HTCLIENT : HTCAPTION;
    }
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
    case WM_LBUTTONDBLCLK: {
        const int target = target_at(at);
        if (target != kNothing) SetCapture(hwnd);
        set_pointer(target, target);
        return 0;
    }
    case WM_LBUTTONUP: {
        const int target = pressed_;
        set_pointer(target_at(at), kNothing);  // no press left for WM_CAPTURECHANGED to undo
        if (GetCapture() == hwnd) ReleaseCapture();
        if (target != kNothing && target == hover_) click(target);
        return 0;
    }
    case WM_CAPTURECHANGED:
        if (pressed_ != kNothing) set_pointer(hover_, kNothing);
        return 0;
    case WM_MOUSEWHEEL: {  // the long texts scroll under the pointer even without the focus
        const POINT screen{GET_X_LPARAM(lparam), GET_Y_LPARAM(lparam)};
        if (EditPopup* p = popup_under(screen)) return SendMessageA(p->edit(), message, wparam, lparam);
        return 0;
    }
    case WM_WINDOWPOSCHANGED:
        follow_page();
        return 0;
    case WM_DPICHANGED:  // moved to a monitor of another scale
        rescale(DpiScale(HIWORD(wparam)), *reinterpret_cast<const RECT*>(lparam));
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
    return DefWindowProcW(hwnd, message, wparam, lparam);
}

}  // namespace backend

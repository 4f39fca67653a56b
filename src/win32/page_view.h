// A live page on screen: a layered top-level window painted by the kit, plus its edit popups and
// the panes of the controls the program rewrites while it works.
#pragma once

#include "gdiplus_api.h"

#include <memory>
#include <vector>

#include "control_painter.h"
#include "dpi_scale.h"
#include "edit_popup.h"
#include "gdi_scope.h"
#include "handles.h"
#include "page_pane.h"
#include "runtime/live_page.h"

namespace backend {

struct PageView {
    explicit PageView(LivePage& page);
    ~PageView();
    PageView(const PageView&) = delete;
    PageView& operator=(const PageView&) = delete;

    void show();
    void activate();
    void refresh(const LiveControl& control);
    // While held, what the panes show is drawn but reaches the screen at the release.
    void hold_updates() { holding_ = true; }
    void release_updates();
    HWND window() const { return window_.get(); }

    static void register_class();

private:
    // What the pointer is on: a control of the page (its index) or the close button.
    static constexpr int kNothing = -1;
    static constexpr int kCloseButton = -2;

    LRESULT handle(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

    // Draws the panel and the fixed parts at the scale, into a new page bitmap of its size.
    void draw_panel(const DpiScale& scale);
    // The edit popups, and the panes over what the program rewrites where the panel is opaque.
    void make_parts();
    void rescale(const DpiScale& scale, const RECT& suggested);

    // Draws the page's look anew inside `area` (page pixels) and shows just that part.
    void repaint(RECT area);
    // Where a target's looks can reach, in pixels: what must be drawn anew when its look changes.
    RECT area_of(int target) const;
    skin::Look look_of(int target) const;
    // Whether a place of the tables (units) holds a point of the page (pixels).
    bool contains(const Rect& place, POINT client) const;
    int target_at(POINT client) const;
    bool on_control(POINT client) const;
    void set_hover(int target);
    // Takes the new pointer state and repaints the targets whose look it can change.
    void set_pointer(int hover, int pressed);
    // Carries out a click; `this` may be gone afterwards.
    void click(int target);
    // Keeps the edit popups and the panes over their places on the page.
    void follow_page();
    EditPopup* popup_under(POINT screen);

    LivePage& page_;
    const uint32_t definition_;
    // The table's places are in units (96 per inch); the page is drawn and pointed at in pixels.
    DpiScale scale_;
    int width_ = 0, height_ = 0;  // in pixels
    Rect close_place_;            // in units
    // The panel with the controls' fixed parts, drawn at page size once per scale, copied under the
    // controls wherever they are drawn anew.
    std::vector<uint32_t> background_;
    // Each progress bar's position as last drawn, by control index.
    std::vector<int> shown_positions_;
    // The page as shown, kept between repaints: a change redraws only its own area here.
    UniqueGdiObject<HBITMAP> dib_;
    uint32_t* bits_ = nullptr;  // null when the bitmap could not be made: the page is not drawn
    UniqueMemoryDc dc_;
    SelectedObject dib_in_dc_;
    UniqueWindow window_;
    std::vector<std::unique_ptr<EditPopup>> popups_;
    std::vector<std::unique_ptr<PagePane>> panes_;
    int hover_ = kNothing;
    int pressed_ = kNothing;
    bool tracking_leave_ = false;
    bool holding_ = false;
};

// Where a window of this size sits centred on the screen.
POINT centred_origin(int width, int height);

}  // namespace backend

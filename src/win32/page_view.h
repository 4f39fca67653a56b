// A live page on screen: a layered top-level window painted by the kit, plus its edit popups.
#pragma once

#include "gdiplus_api.h"

#include <memory>
#include <vector>

#include "control_painter.h"
#include "edit_popup.h"
#include "runtime/live_page.h"
#include "handles.h"

namespace backend {

struct PageView {
    explicit PageView(LivePage& page);
    ~PageView();
    PageView(const PageView&) = delete;
    PageView& operator=(const PageView&) = delete;

    void show();
    void activate();
    void refresh(const LiveControl& control);
    HWND window() const { return window_.get(); }

    static void register_class();

private:
    // What the pointer is on: a control of the page (its index) or the close button.
    static constexpr int kNothing = -1;
    static constexpr int kCloseButton = -2;

    static LRESULT CALLBACK window_proc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
    LRESULT handle(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

    void paint();
    skin::Look look_of(int target) const;
    int target_at(POINT client) const;
    void set_hover(int target);
    // Carries out a click; `this` may be gone afterwards.
    void click(int target);
    void follow_popups();
    EditPopup* popup_under(POINT screen);

    LivePage& page_;
    const uint32_t definition_;
    const int width_, height_;
    Rect close_place_;
    // The panel drawn at page size once, copied under the controls at every paint.
    std::vector<uint32_t> background_;
    UniqueGdiObject<HBITMAP> dib_;
    uint32_t* bits_ = nullptr;
    UniqueHandle<NullEmptyTraits<HDC, DeleteDC>> dc_;
    UniqueWindow window_;
    std::vector<std::unique_ptr<EditPopup>> popups_;
    int hover_ = kNothing;
    int pressed_ = kNothing;
    bool tracking_leave_ = false;
};

// Where a window of this size sits centred on the screen.
POINT centred_origin(int width, int height);

}  // namespace backend

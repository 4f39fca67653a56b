// An edit box of a page: a system EDIT in a small non-layered popup owned by the page and kept
// over it, since child windows of a per-pixel-alpha window are never shown.
#pragma once

#include <windows.h>

#include "dpi_scale.h"
#include "handles.h"
#include "runtime/live_page.h"

class EditPopup {
public:
    EditPopup(HWND page, uint32_t definition, const LiveControl& control, const DpiScale& scale);
    ~EditPopup();
    EditPopup(const EditPopup&) = delete;
    EditPopup& operator=(const EditPopup&) = delete;

    ControlId control() const { return control_; }
    // Moves the popup to its place over the page whose client area starts at `page_origin`.
    void follow(POINT page_origin);
    void show();
    // Takes the live text and read-only setting, and paints before returning.
    void refresh(const LiveControl& control);
    // The EDIT itself, for wheel messages the page passes on.
    HWND edit() const { return edit_; }
    bool under(POINT screen) const;

    static void register_class();

private:
    LRESULT handle(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

    UniqueGdiObject<HFONT> font_;  // the kit's at the page's scale; outlives the EDIT
    UniqueWindow host_;
    HWND edit_ = nullptr;
    uint32_t definition_;
    ControlId control_;
    RECT place_;  // in page pixels
    bool writing_ = false;  // our own text write: not a user edit
};

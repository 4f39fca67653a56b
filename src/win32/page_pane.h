// A part of a page shown by a plain window of its own, kept over the page: the controls the
// program rewrites while it works (status line, progress bar) reach the screen by a copy of their
// pixels, where handing the layered page over costs Wine several milliseconds whatever the size.
#pragma once

#include <windows.h>

#include "handles.h"

class PagePane {
public:
    // `page_pixels` holds the page as drawn; `place` is the part shown, in page coordinates, and
    // must be opaque there, since a plain window blends nothing.
    PagePane(HWND page, HDC page_pixels, RECT place);
    ~PagePane();
    PagePane(const PagePane&) = delete;
    PagePane& operator=(const PagePane&) = delete;

    const RECT& place() const { return place_; }
    // Moves the pane to its place over the page whose client area starts at `page_origin`.
    void follow(POINT page_origin);
    void show();
    // Marks what it shows of `area` (page coordinates) as changed.
    void mark(const RECT& area);
    // Copies the marked pixels of the page to the screen before returning.
    void show_marked();

    static void register_class();

private:
    LRESULT handle(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);

    HDC page_pixels_;
    RECT place_;
    UniqueWindow window_;
};

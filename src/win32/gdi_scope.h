// GDI pairings kept by scope: an object selected into a DC, a window's DC, a paint cycle.
#pragma once

#include <windows.h>

#include "handles.h"

// Pairings undone by a call that takes two values: the DC and what SelectObject put aside, restored
// into it; the window and the DC that GetDC gave, released to it.
template <typename First, typename Second, auto Undo>
struct PairTraits {
    struct Type {
        First first;
        Second second;
        bool operator==(const Type&) const = default;
    };
    static constexpr Type empty() { return {}; }
    static void close(Type pair) { Undo(pair.first, pair.second); }
};

using SelectedObject = UniqueHandle<PairTraits<HDC, HGDIOBJ, SelectObject>>;

inline SelectedObject select_object(HDC dc, HGDIOBJ object) {
    const HGDIOBJ previous = SelectObject(dc, object);
    return previous ? SelectedObject({dc, previous}) : SelectedObject();
}

// A DC from GetDC (window null: the screen's); its HDC is .second.
using WindowDc = UniqueHandle<PairTraits<HWND, HDC, ReleaseDC>>;

inline WindowDc window_dc(HWND window) {
    const HDC dc = GetDC(window);
    return dc ? WindowDc({window, dc}) : WindowDc();
}

// BeginPaint to EndPaint; the paint structure stays with the scope, as EndPaint needs it.
class PaintScope {
public:
    explicit PaintScope(HWND window) : window_(window), dc_(BeginPaint(window, &paint_)) {}
    ~PaintScope() { EndPaint(window_, &paint_); }
    PaintScope(const PaintScope&) = delete;
    PaintScope& operator=(const PaintScope&) = delete;

    HDC dc() const { return dc_; }

private:
    HWND window_;
    PAINTSTRUCT paint_{};
    HDC dc_;
};

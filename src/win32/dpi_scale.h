// The one place where the backend turns the kit's 96-per-inch units into a monitor's pixels.
#pragma once

#include <windows.h>

#include "platform/page_definition.h"

class DpiScale {
public:
    static constexpr int kBaseDpi = 96;  // the dots per inch the page tables and the kit are laid out at

    explicit DpiScale(int dpi = kBaseDpi) : dpi_(dpi > 0 ? dpi : kBaseDpi) {}

    int dpi() const { return dpi_; }
    float factor() const { return static_cast<float>(dpi_) / kBaseDpi; }
    // A length, rounded to the nearest pixel.
    int pixels(int units) const { return MulDiv(units, dpi_, kBaseDpi); }
    // A place with each edge rounded: neighbouring places stay neighbours.
    RECT pixels(const Rect& place) const;
    // The pixels a drawing inside the place can touch: its edges rounded outwards.
    RECT covering(const RECT& units) const;
    // A system metric, given at the system's DPI, at this one.
    int metric(int index) const;

    bool operator==(const DpiScale&) const = default;

private:
    int dpi_;
};

// The scale of the monitor that holds a screen point (the nearest one when none does).
DpiScale scale_at(POINT screen);
// The scale where the pages and boxes open: the middle of the primary screen, where they are centred.
DpiScale scale_at_screen_centre();

// How the kit draws a page: its panel, its close button and each drawn control kind.
#pragma once

#include "gdiplus_api.h"

#include "runtime/live_page.h"
#include "skin_pictures.h"

namespace skin {

// What the pointer does to a control: over it, or holding it pressed.
enum class Look { Normal, Hover, Pressed };

// The close button's place on every page, top right inside the panel.
Rect close_button_place(int page_width);

void paint_panel(Gdiplus::Graphics& g, Picture panel, int width, int height);
// What of a control never changes while its page lives (a progress bar's track): drawn once, with
// the panel, under everything else.
void paint_fixed_part(Gdiplus::Graphics& g, const LiveControl& control);
void paint_close_button(Gdiplus::Graphics& g, const Rect& place, Look look);
// Buttons, check boxes, labels and progress bars (their fill) over their fixed parts; edit boxes are
// real windows, not drawn here.
void paint_control(Gdiplus::Graphics& g, const LiveControl& control, Look look);

// Sets the quality every page drawing uses.
void prepare(Gdiplus::Graphics& g);

}  // namespace skin

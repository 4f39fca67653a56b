// The UI kit's one font, 宋体 at size 12: described for GDI (edit controls, the box), made for GDI+ (drawn texts).
#pragma once

#include "gdiplus_api.h"

#include <string>

#include "dpi_scale.h"

namespace skin {

// The kit's font described for GDI: 宋体, 12 units high at the scale, GB2312 characters, at this
// weight and quality.
LOGFONTA kit_font_description(LONG weight, BYTE quality, const DpiScale& scale);

// In units: page drawings scale it with the rest of the page.
Gdiplus::Font& kit_font();
// Creates it; needs GDI+ running.
void load_font();
void release_font();

}  // namespace skin

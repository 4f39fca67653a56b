// The UI kit's one font, 宋体 at size 12, for GDI (edit controls) and GDI+ (drawn texts).
#pragma once

#include "gdiplus_api.h"

#include <string>

namespace skin {

// The kit's font described for GDI: 宋体, 12 pixels high, GB2312 characters, at this weight and quality.
LOGFONTA kit_font_description(LONG weight, BYTE quality);

HFONT kit_hfont();
Gdiplus::Font& kit_font();
// Creates both; needs GDI+ running.
void load_font();
void release_font();

}  // namespace skin

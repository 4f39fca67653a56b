// The UI kit's one font, 宋体 at size 12, for GDI (edit controls) and GDI+ (drawn texts).
#pragma once

#include "gdiplus_api.h"

#include <string>

namespace skin {

HFONT kit_hfont();
Gdiplus::Font& kit_font();
// Creates both; needs GDI+ running.
void load_font();
void release_font();

}  // namespace skin

// The skin's pictures, decoded once from the embedded PNGs into premultiplied GDI+ bitmaps.
#pragma once

#include "gdiplus_api.h"

#include "platform/page_definition.h"

namespace skin {

// The pictures a button set holds: three for most buttons, one for the finish button.
int face_count(Picture set);
// Face `index` (0 white, 1 coral, 2 grey) of a button set, or a page's background panel.
Gdiplus::Bitmap& picture(Picture set, int index = 0);

enum class CloseLook { Normal, Hover, Pressed };
Gdiplus::Bitmap& close_picture(CloseLook look);
Gdiplus::Bitmap& progress_track();
Gdiplus::Bitmap& progress_bar();

// Decodes every picture; needs GDI+ running. Failure is fatal: the skin cannot be drawn.
void load_pictures();
// Frees them before GDI+ shuts down.
void release_pictures();

}  // namespace skin

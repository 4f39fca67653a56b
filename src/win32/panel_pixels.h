// A page's panel stretched to the page's size, kept for the next page with the same panel.
#pragma once

#include <cstdint>
#include <vector>

#include "skin_pictures.h"

namespace skin {

// The panel picture stretched to width x height as paint_panel draws it over nothing: premultiplied,
// rows top-down. The installation page and the finish page share one; stretching it anew would
// cost the finish page tens of milliseconds under Wine, between the last write and its showing.
const std::vector<uint32_t>& panel_pixels(Picture panel, int width, int height);

}  // namespace skin

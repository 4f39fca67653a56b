// Where the UI kit draws what the page definitions do not place: each page's close button and the
// confirmation box's close control and buttons. The kit draws by it; the end-to-end probe reports it.
#pragma once

#include "platform/page_definition.h"

namespace kit_places {

// The close button of every page, top right inside the panel.
constexpr Rect page_close_button(int page_width) { return Rect{page_width - 44, 13, 30, 30}; }

// The confirmation box: a caption band whose right end is the close control, and one row of
// buttons, right-aligned, box_padding from the right and bottom edges, each at least
// box_button_min_width wide (wider only for a caption that does not fit).
constexpr int box_caption_height = 32;
constexpr int box_close_width = 36;
constexpr int box_padding = 20;
constexpr int box_button_min_width = 76;
constexpr int box_button_height = 28;
constexpr int box_button_gap = 12;

}  // namespace kit_places

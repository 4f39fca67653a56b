// The last stretched panel, kept: one entry is enough for the pages' order.
#include "panel_pixels.h"

#include "control_painter.h"

namespace skin {
namespace {

// One kept stretch: the panel and page size it was made for, and its pixels.
struct StretchedPanel {
    Picture panel = Picture::None;
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;
};

StretchedPanel& kept() {
    static StretchedPanel panel;
    return panel;
}

}  // namespace

const std::vector<uint32_t>& panel_pixels(Picture panel, int width, int height) {
    StretchedPanel& last = kept();
    if (last.panel == panel && last.width == width && last.height == height && !last.pixels.empty())
        return last.pixels;
    // Replacing the entry frees the old pixels, so a reference returned earlier holds only until a
    // call with another panel or size; 400 x 300 gives 120000 zeroed pixels.
    last = StretchedPanel{panel, width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
    // The bitmap paints straight into the vector's zeroed memory, four bytes per pixel in each
    // row.
    Gdiplus::Bitmap canvas(width, height, width * 4, PixelFormat32bppPARGB, reinterpret_cast<BYTE*>(last.pixels.data()));
    Gdiplus::Graphics g(&canvas);
    prepare(g);
    paint_panel(g, panel, width, height);
    return last.pixels;
}

}  // namespace skin

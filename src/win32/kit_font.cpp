// 宋体 12 from a GDI LOGFONT: the family name alone fails in GDI+ where the font is substituted.
#include "kit_font.h"

#include <memory>

#include "gdi_scope.h"

namespace skin {
namespace {

constexpr int kFontHeight = 12;

std::unique_ptr<Gdiplus::Font>& font() {
    static std::unique_ptr<Gdiplus::Font> f;
    return f;
}

}  // namespace

LOGFONTA kit_font_description(LONG weight, BYTE quality, const DpiScale& scale) {
    LOGFONTA lf{};
    // A negative height picks the font by character height rather than cell height, in pixels at
    // this scale.
    lf.lfHeight = -scale.pixels(kFontHeight);
    lf.lfWeight = weight;
    lf.lfCharSet = GB2312_CHARSET;
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    // lstrcpynA counts the terminator within LF_FACESIZE, so the name cannot overrun the field.
    lstrcpynA(lf.lfFaceName, "宋体", LF_FACESIZE);
    return lf;
}

Gdiplus::Font& kit_font() { return *font(); }

void load_font() {
    // Repeated calls keep the font already made.
    if (font()) return;
    const LOGFONTA lf = kit_font_description(FW_NORMAL, ANTIALIASED_QUALITY, DpiScale());
    // The screen's DC serves only to build the GDI+ font and is released when this scope ends.
    const WindowDc screen = window_dc(nullptr);
    font() = std::make_unique<Gdiplus::Font>(screen.get().second, &lf);
}

void release_font() { font().reset(); }

}  // namespace skin

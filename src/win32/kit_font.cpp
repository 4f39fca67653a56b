// 宋体 12 from a GDI LOGFONT: the family name alone fails in GDI+ where the font is substituted.
#include "kit_font.h"

#include <memory>

#include "gdi_scope.h"
#include "handles.h"
#include "os_trace.h"

namespace skin {
namespace {

struct Fonts {
    UniqueGdiObject<HFONT> hfont;
    std::unique_ptr<Gdiplus::Font> font;
};

Fonts& fonts() {
    static Fonts f;
    return f;
}

}  // namespace

LOGFONTA kit_font_description(LONG weight, BYTE quality) {
    LOGFONTA lf{};
    lf.lfHeight = -12;
    lf.lfWeight = weight;
    lf.lfCharSet = GB2312_CHARSET;
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = quality;
    lf.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    lstrcpynA(lf.lfFaceName, "宋体", LF_FACESIZE);
    return lf;
}

HFONT kit_hfont() { return fonts().hfont.get(); }
Gdiplus::Font& kit_font() { return *fonts().font; }

void load_font() {
    if (fonts().font) return;
    const LOGFONTA lf = kit_font_description(FW_NORMAL, ANTIALIASED_QUALITY);
    fonts().hfont.reset(traced(CreateFontIndirectA(&lf), "CreateFontIndirectA"));
    const WindowDc screen = window_dc(nullptr);
    fonts().font = std::make_unique<Gdiplus::Font>(screen.get().second, &lf);
}

void release_font() {
    fonts().font.reset();
    fonts().hfont.reset();
}

}  // namespace skin

// 宋体 12 from a GDI LOGFONT: the family name alone fails in GDI+ where the font is substituted.
#include "kit_font.h"

#include <memory>

#include "handles.h"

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

LOGFONTA kit_logfont() {
    LOGFONTA lf{};
    lf.lfHeight = -12;
    lf.lfWeight = FW_NORMAL;
    lf.lfCharSet = GB2312_CHARSET;
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = ANTIALIASED_QUALITY;
    lf.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
    lstrcpynA(lf.lfFaceName, "宋体", LF_FACESIZE);
    return lf;
}

}  // namespace

HFONT kit_hfont() { return fonts().hfont.get(); }
Gdiplus::Font& kit_font() { return *fonts().font; }

void load_font() {
    if (fonts().font) return;
    const LOGFONTA lf = kit_logfont();
    fonts().hfont.reset(CreateFontIndirectA(&lf));
    HDC screen = GetDC(nullptr);
    fonts().font = std::make_unique<Gdiplus::Font>(screen, &lf);
    ReleaseDC(nullptr, screen);
}

void release_font() {
    fonts().font.reset();
    fonts().hfont.reset();
}

}  // namespace skin

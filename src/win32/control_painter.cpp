// Drawing of the skinned controls from their pictures and live state.
#include "control_painter.h"

#include <algorithm>

#include "code_page.h"
#include "kit_font.h"
#include "platform/kit_places.h"

namespace skin {
namespace {

using Gdiplus::Color;
using Gdiplus::RectF;

// Face indices within a button's picture set. Sets with fewer than three faces use the white face
// for every state.
constexpr int kFaceWhite = 0, kFaceCoral = 1, kFaceGrey = 2;
constexpr int kBoxSize = 14;        // check box square
constexpr int kCaptionGap = 6;      // between the square and its caption
constexpr int kTrackCap = 12;       // rounded ends of the progress track picture
constexpr int kBarCap = 9;          // rounded ends of the progress bar picture
constexpr int kBarInset = 3;        // bar inside the track
constexpr int kStripePeriod = 10;   // the bar's stripes repeat every 10 px

// Every caption and label is drawn in opaque white.
const Color kText(255, 255, 255, 255);
const Color kTick(255, 58, 170, 92);

// Copies the integer place into a float rectangle unchanged, with no DPI scaling, so the drawing
// stays in kit units.
RectF rect_f(const Rect& r) {
    return RectF(static_cast<float>(r.left), static_cast<float>(r.top), static_cast<float>(r.width),
                 static_cast<float>(r.height));
}

// Draws the part (sx, sy, sw, sh) of a picture into dest, stretched.
void draw_part(Gdiplus::Graphics& g, Gdiplus::Bitmap& bmp, const RectF& dest, float sx, float sy, float sw,
               float sh) {
    Gdiplus::ImageAttributes clamp;
    clamp.SetWrapMode(Gdiplus::WrapModeTileFlipXY);  // no blur from outside the picture at its edges
    g.DrawImage(&bmp, dest, sx, sy, sw, sh, Gdiplus::UnitPixel, &clamp);
}

// The whole picture is stretched to fill dest, so its aspect ratio follows dest rather than the
// picture.
void draw_whole(Gdiplus::Graphics& g, Gdiplus::Bitmap& bmp, const RectF& dest) {
    draw_part(g, bmp, dest, 0, 0, static_cast<float>(bmp.GetWidth()), static_cast<float>(bmp.GetHeight()));
}

// An empty text returns before any format object is built. Otherwise the text draws on one line,
// vertically centred, and is cut with an ellipsis when too long. The text is GBK and is widened
// before drawing.
void draw_text(Gdiplus::Graphics& g, const std::string& text, const RectF& area) {
    if (text.empty()) return;
    Gdiplus::StringFormat format;
    format.SetAlignment(Gdiplus::StringAlignmentNear);
    format.SetLineAlignment(Gdiplus::StringAlignmentCenter);
    format.SetFormatFlags(Gdiplus::StringFormatFlagsNoWrap);
    format.SetTrimming(Gdiplus::StringTrimmingEllipsisCharacter);
    Gdiplus::SolidBrush brush(kText);
    const std::wstring wide = widen(text, kGbkCodePage);
    g.DrawString(wide.c_str(), static_cast<INT>(wide.size()), &kit_font(), area, &format, &brush);
}

// Normal shows the white face, pointer-over the coral one, pressed the coral one a pixel lower,
// disabled the grey one; the finish button's single picture serves every state.
void paint_button(Gdiplus::Graphics& g, const LiveControl& c, Look look) {
    const Picture set = c.def->picture;
    // A set with two or fewer faces has only the white one to show, whatever the state.
    const bool three = face_count(set) >= 3;
    int face = kFaceWhite;
    RectF dest = rect_f(c.def->place);
    if (c.disabled) {
        face = three ? kFaceGrey : kFaceWhite;
    } else if (look != Look::Normal) {
        face = three ? kFaceCoral : kFaceWhite;
        // Offset moves dest one pixel right as well as one pixel down.
        if (look == Look::Pressed) dest.Offset(1, 1);
    }
    draw_whole(g, picture(set, face), dest);
}

void paint_check_box(Gdiplus::Graphics& g, const LiveControl& c, Look look) {
    const Rect& p = c.def->place;
    const float x = static_cast<float>(p.left) + 1;
    // The square is centred vertically in the place. For example, a height of 20 gives y = top +
    // 3.
    const float y = static_cast<float>(p.top) + (p.height - kBoxSize) / 2.0f;
    Gdiplus::GraphicsPath box;
    // Four quarter arcs of radius 3, taken clockwise from the top-left corner, are joined by
    // CloseFigure into a rounded 14-pixel square.
    const float r = 3, s = kBoxSize;
    box.AddArc(x, y, 2 * r, 2 * r, 180, 90);
    box.AddArc(x + s - 2 * r, y, 2 * r, 2 * r, 270, 90);
    box.AddArc(x + s - 2 * r, y + s - 2 * r, 2 * r, 2 * r, 0, 90);
    box.AddArc(x, y + s - 2 * r, 2 * r, 2 * r, 90, 90);
    box.CloseFigure();
    // The box is fully opaque under hover or press, and slightly translucent (alpha 235)
    // otherwise.
    Gdiplus::SolidBrush face(Color(look == Look::Normal ? 235 : 255, 255, 255, 255));
    g.FillPath(&face, &box);
    Gdiplus::Pen rim(Color(200, 255, 255, 255), 1);
    g.DrawPath(&rim, &box);
    if (c.ticked) {
        Gdiplus::Pen tick(kTick, 2.2f);
        tick.SetLineJoin(Gdiplus::LineJoinRound);
        tick.SetStartCap(Gdiplus::LineCapRound);
        tick.SetEndCap(Gdiplus::LineCapRound);
        // The tick's points are offsets inside the 14-pixel square: a short stroke down to (6,
        // 10), then a longer one up to the right.
        const Gdiplus::PointF points[] = {{x + 3.5f, y + 7.2f}, {x + 6, y + 10}, {x + 10.8f, y + 4}};
        g.DrawLines(&tick, points, 3);
    }
    // The caption begins 6 pixels after the square and runs to the place's right edge. For
    // example, with left = 10, x = 11 and caption_left = 31.
    const float caption_left = x + kBoxSize + kCaptionGap;
    draw_text(g, c.text, RectF(caption_left, static_cast<float>(p.top),
                               static_cast<float>(p.left + p.width) - caption_left, static_cast<float>(p.height)));
}

// Rounded ends kept, middle stretched.
void paint_progress_track(Gdiplus::Graphics& g, const Rect& p) {
    Gdiplus::Bitmap& track = progress_track();
    const float tw = static_cast<float>(track.GetWidth()), th = static_cast<float>(track.GetHeight());
    const float left = static_cast<float>(p.left), top = static_cast<float>(p.top);
    const float w = static_cast<float>(p.width), h = static_cast<float>(p.height);
    // The left cap copies the picture's first 12 pixels at their own width. Only its height is
    // stretched.
    draw_part(g, track, RectF(left, top, kTrackCap, h), 0, 0, kTrackCap, th);
    // The middle stretches the picture's inner part across what the caps leave. For example, a
    // 300-wide track draws caps at 0–12 and 288–300, with 276 pixels of middle.
    draw_part(g, track, RectF(left + kTrackCap, top, w - 2 * kTrackCap, h), kTrackCap, 0, tw - 2 * kTrackCap, th);
    draw_part(g, track, RectF(left + w - kTrackCap, top, kTrackCap, h), tw - kTrackCap, 0, kTrackCap, th);
}

// Ends kept, striped middle tiled so the stripes keep their slant at any length.
void paint_progress_bar(Gdiplus::Graphics& g, const LiveControl& c) {
    const Rect& p = c.def->place;
    const float left = static_cast<float>(p.left), top = static_cast<float>(p.top);
    const float h = static_cast<float>(p.height);
    // Fill is measured inside the 3-pixel inset on both sides.
    const int inner = p.width - 2 * kBarInset;
    // For example, width 200 and position 50 give inner = 194 and filled = 97. Positions outside
    // 0–100 are clamped first.
    const int filled = inner * std::clamp(c.position, 0, 100) / 100;
    // At position 0 or below, only the track, drawn as the fixed part, shows.
    if (filled <= 0) return;
    Gdiplus::Bitmap& bar = progress_bar();
    const float bw = static_cast<float>(bar.GetWidth()), bh = static_cast<float>(bar.GetHeight());
    const float x = left + kBarInset, y = top + kBarInset, height = h - 2 * kBarInset;
    // On short fills the caps share the width. For example, filled = 5 gives caps of 2 and 3 and
    // no middle, while filled = 97 gives 9, 9 and a 79-pixel middle.
    const int left_cap = std::min(kBarCap, filled / 2);
    const int right_cap = std::min(kBarCap, filled - left_cap);
    const int middle = filled - left_cap - right_cap;
    draw_part(g, bar, RectF(x, y, static_cast<float>(left_cap), height), 0, 0, static_cast<float>(left_cap), bh);
    if (middle > 0) {
        // The tile is the picture's inner width rounded down to whole 10-pixel stripe periods, so
        // repeats join without a broken stripe. For example, a 64-pixel picture gives (64 − 18) /
        // 10 × 10 = 40.
        const int tile = (static_cast<int>(bw) - 2 * kBarCap) / kStripePeriod * kStripePeriod;
        Gdiplus::TextureBrush stripes(&bar, Gdiplus::WrapModeTile,
                                      RectF(kBarCap, 0, static_cast<float>(tile), bh));
        // The brush origin sits where the middle starts, so the pattern begins there. It is
        // stretched vertically only, to the bar's height.
        stripes.TranslateTransform(x + left_cap, y);
        stripes.ScaleTransform(1, height / bh);
        g.FillRectangle(&stripes, RectF(x + left_cap, y, static_cast<float>(middle), height));
    }
    // The right cap is cut from the picture's right end, so even a short fill ends with the
    // picture's outer edge.
    draw_part(g, bar, RectF(x + left_cap + middle, y, static_cast<float>(right_cap), height),
              bw - right_cap, 0, static_cast<float>(right_cap), bh);
}

}  // namespace

Rect close_button_place(int page_width) { return kit_places::page_close_button(page_width); }

// Sets bicubic resampling, half-pixel offsets, anti-aliasing for shapes and text, and high-quality
// blending.
void prepare(Gdiplus::Graphics& g) {
    g.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
    g.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
    g.SetSmoothingMode(Gdiplus::SmoothingModeAntiAlias);
    g.SetTextRenderingHint(Gdiplus::TextRenderingHintAntiAliasGridFit);
    g.SetCompositingQuality(Gdiplus::CompositingQualityHighQuality);
}

// The panel picture is stretched from the origin over the whole page.
void paint_panel(Gdiplus::Graphics& g, Picture panel, int width, int height) {
    draw_whole(g, picture(panel), RectF(0, 0, static_cast<float>(width), static_cast<float>(height)));
}

// Only progress bars have a fixed part. Every other kind draws nothing here.
void paint_fixed_part(Gdiplus::Graphics& g, const LiveControl& control) {
    if (control.def->kind == ControlKind::ProgressBar) paint_progress_track(g, control.def->place);
}

void paint_close_button(Gdiplus::Graphics& g, const Rect& place, Look look) {
    const CloseLook close = look == Look::Pressed ? CloseLook::Pressed
                            : look == Look::Hover ? CloseLook::Hover
                                                  : CloseLook::Normal;
    draw_whole(g, close_picture(close), rect_f(place));
}

// Kinds not listed, such as edit boxes, reach default and draw nothing.
void paint_control(Gdiplus::Graphics& g, const LiveControl& control, Look look) {
    switch (control.def->kind) {
    case ControlKind::Button: paint_button(g, control, look); break;
    case ControlKind::CheckBox: paint_check_box(g, control, look); break;
    case ControlKind::Label: draw_text(g, control.text, rect_f(control.def->place)); break;
    case ControlKind::ProgressBar: paint_progress_bar(g, control); break;
    default: break;
    }
}

}  // namespace skin

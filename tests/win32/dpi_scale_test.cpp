// The kit's 96-per-inch units at 120, 144 and 192 DPI: lengths, places and what a drawing covers.
#include <windows.h>

#include <gtest/gtest.h>

#include "win32/dpi_scale.h"
#include "win32/gdi_scope.h"

namespace {

struct ScaleCase {
    int dpi;
    SIZE page;          // a page of 636 x 387 units
    RECT button;        // the welcome page's forward button, at (240, 296) and 152 x 40 units
    RECT close_pixels;  // the close button's place (592, 13) to (622, 43), edges rounded ...
    RECT close_cover;   // ... and rounded outwards
};

void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.dpi << " DPI"; }

const ScaleCase kCases[] = {
    {96, {636, 387}, {240, 296, 392, 336}, {592, 13, 622, 43}, {592, 13, 622, 43}},
    {120, {795, 484}, {300, 370, 490, 420}, {740, 16, 778, 54}, {740, 16, 778, 54}},
    {144, {954, 581}, {360, 444, 588, 504}, {888, 20, 933, 65}, {888, 19, 933, 65}},
    {192, {1272, 774}, {480, 592, 784, 672}, {1184, 26, 1244, 86}, {1184, 26, 1244, 86}},
};

bool same(const RECT& a, const RECT& b) { return EqualRect(&a, &b); }

class DpiScaleAt : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(DpiScaleAt, TurnsUnitsIntoPixels) {
    const ScaleCase& c = GetParam();
    const DpiScale scale(c.dpi);
    EXPECT_EQ(scale.pixels(636), c.page.cx);
    EXPECT_EQ(scale.pixels(387), c.page.cy);
    EXPECT_TRUE(same(scale.pixels(Rect{240, 296, 152, 40}), c.button));
    EXPECT_TRUE(same(scale.pixels(Rect{592, 13, 30, 30}), c.close_pixels));
    EXPECT_TRUE(same(scale.covering(RECT{592, 13, 622, 43}), c.close_cover));
    EXPECT_FLOAT_EQ(scale.factor() * 96, static_cast<float>(c.dpi));
}

// Places that touch in units touch in pixels: no gap, no overlap, whatever the rounding.
TEST_P(DpiScaleAt, KeepsNeighboursTouching) {
    const DpiScale scale(GetParam().dpi);
    for (int left = 0; left < 40; ++left) {
        const RECT a = scale.pixels(Rect{left, 0, 7, 5}), b = scale.pixels(Rect{left + 7, 5, 9, 5});
        EXPECT_EQ(a.right, b.left) << left;
        EXPECT_EQ(a.bottom, b.top) << left;
        const RECT cover = scale.covering(RECT{left, 0, left + 7, 5});
        EXPECT_LE(cover.left, a.left);
        EXPECT_GE(cover.right, a.right);
    }
}

INSTANTIATE_TEST_SUITE_P(Dpi, DpiScaleAt, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::to_string(info.param.dpi); });

TEST(DpiScale, TakesTheKitsDpiForNone) { EXPECT_EQ(DpiScale(0).dpi(), 96); }

TEST(DpiScale, GivesSystemMetricsAtItsScale) {
    const DpiScale system(GetDeviceCaps(window_dc(nullptr).get().second, LOGPIXELSY));
    EXPECT_EQ(system.metric(SM_CXSMICON), GetSystemMetrics(SM_CXSMICON));
    EXPECT_EQ(DpiScale(system.dpi() * 2).metric(SM_CXSMICON), 2 * GetSystemMetrics(SM_CXSMICON));
}

}  // namespace

// The skin's pictures as the product embeds them (recompressed by the build) decode through GDI+
// to exactly the pixels of the pictures as drawn under src/data/pictures.
#include <cstring>
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/runtime.h"
#include "win32/gdiplus_api.h"
#include "win32/skin_pictures.h"

namespace {

// One line of the picture list: its file name and the set it belongs to.
struct ListedPicture {
    const char* name;
    Picture set;
};

constexpr ListedPicture kListed[] = {
#define SKIN_PICTURE(name, set) {#name, Picture::set},
#include "win32/skin_picture_list.h"
#undef SKIN_PICTURE
};

// The kit's own pictures, outside the sets, by name.
Gdiplus::Bitmap& kit_picture(const std::string& name) {
    if (name == "close_2") return skin::close_picture(skin::CloseLook::Hover);
    if (name == "close_3") return skin::close_picture(skin::CloseLook::Pressed);
    if (name == "progress_bar") return skin::progress_bar();
    return skin::close_picture(skin::CloseLook::Normal);
}

// A drawn picture read from its file and copied into premultiplied pixels, as the skin keeps them.
std::unique_ptr<Gdiplus::Bitmap> drawn_picture(const char* name) {
    const std::wstring path = std::wstring(QINSUI_DRAWN_PICTURES) + L"/" +
                              std::wstring(name, name + std::strlen(name)) + L".png";
    Gdiplus::Bitmap file(path.c_str());
    if (file.GetLastStatus() != Gdiplus::Ok) return nullptr;
    auto copy = std::make_unique<Gdiplus::Bitmap>(file.GetWidth(), file.GetHeight(), PixelFormat32bppPARGB);
    Gdiplus::Graphics g(copy.get());
    g.SetCompositingMode(Gdiplus::CompositingModeSourceCopy);
    g.DrawImage(&file, 0, 0, file.GetWidth(), file.GetHeight());
    return copy;
}

// The pixels that differ between two pictures of one size, as premultiplied ARGB.
int differing_pixels(Gdiplus::Bitmap& a, Gdiplus::Bitmap& b) {
    const Gdiplus::Rect all(0, 0, a.GetWidth(), a.GetHeight());
    Gdiplus::BitmapData da, db;
    a.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB, &da);
    b.LockBits(&all, Gdiplus::ImageLockModeRead, PixelFormat32bppPARGB, &db);
    int differing = 0;
    for (UINT y = 0; y < da.Height; ++y) {
        const auto* ra = static_cast<const UINT32*>(da.Scan0) + y * (da.Stride / 4);
        const auto* rb = static_cast<const UINT32*>(db.Scan0) + y * (db.Stride / 4);
        for (UINT x = 0; x < da.Width; ++x) differing += ra[x] != rb[x];
    }
    a.UnlockBits(&da);
    b.UnlockBits(&db);
    return differing;
}

// The pictures as the run time's start decodes them; they stay for the tests that run after.
class SkinPicturesTest : public testing::Test {
protected:
    void SetUp() override { start_runtime(); }
};

TEST_F(SkinPicturesTest, EmbeddedPicturesDecodeToTheDrawnPixels) {
    int face = 0;
    for (size_t i = 0; i < std::size(kListed); ++i) {
        const ListedPicture& listed = kListed[i];
        face = i > 0 && kListed[i - 1].set == listed.set ? face + 1 : 0;
        SCOPED_TRACE(listed.name);
        Gdiplus::Bitmap& embedded =
            listed.set == Picture::None ? kit_picture(listed.name) : skin::picture(listed.set, face);
        const auto drawn = drawn_picture(listed.name);
        ASSERT_TRUE(drawn);
        ASSERT_EQ(embedded.GetWidth(), drawn->GetWidth());
        ASSERT_EQ(embedded.GetHeight(), drawn->GetHeight());
        EXPECT_EQ(differing_pixels(embedded, *drawn), 0);
    }
}

}  // namespace

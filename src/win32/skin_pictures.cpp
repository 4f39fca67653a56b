// Embedded skin pictures: which bytes make which picture, decoded with GDI+ at start-up.
#include "skin_pictures.h"

#include <shlwapi.h>

#include <array>
#include <memory>

#include "runtime/dispatch.h"
#include "handles.h"

#define SKIN_BYTES(name) extern "C" const unsigned char skin_##name##_begin[], skin_##name##_end[];
SKIN_BYTES(brand_panel)
SKIN_BYTES(plain_panel)
SKIN_BYTES(button_start_1) SKIN_BYTES(button_start_2) SKIN_BYTES(button_start_3)
SKIN_BYTES(button_back_1) SKIN_BYTES(button_back_2) SKIN_BYTES(button_back_3)
SKIN_BYTES(button_next_1) SKIN_BYTES(button_next_2) SKIN_BYTES(button_next_3)
SKIN_BYTES(button_leave_1) SKIN_BYTES(button_leave_2) SKIN_BYTES(button_leave_3)
SKIN_BYTES(button_browse_1) SKIN_BYTES(button_browse_2) SKIN_BYTES(button_browse_3)
SKIN_BYTES(button_finish_1)
SKIN_BYTES(close_1) SKIN_BYTES(close_2) SKIN_BYTES(close_3)
SKIN_BYTES(progress_track) SKIN_BYTES(progress_bar)
#undef SKIN_BYTES

namespace skin {
namespace {

constexpr char kPicturesUnreadable[] = "皮肤图片数据损坏";

struct Png {
    const unsigned char* begin;
    const unsigned char* end;
};
#define PNG(name) Png{skin_##name##_begin, skin_##name##_end}

// Every picture set in one table: its first picture's slot and how many it has.
struct PictureSet {
    Picture set;
    int first;
    int count;
};

constexpr Png kPngs[] = {
    PNG(brand_panel), PNG(plain_panel),
    PNG(button_start_1), PNG(button_start_2), PNG(button_start_3),
    PNG(button_back_1), PNG(button_back_2), PNG(button_back_3),
    PNG(button_next_1), PNG(button_next_2), PNG(button_next_3),
    PNG(button_leave_1), PNG(button_leave_2), PNG(button_leave_3),
    PNG(button_browse_1), PNG(button_browse_2), PNG(button_browse_3),
    PNG(button_finish_1),
    PNG(close_1), PNG(close_2), PNG(close_3),
    PNG(progress_track), PNG(progress_bar),
};
#undef PNG

constexpr PictureSet kSets[] = {
    {Picture::BrandPanel, 0, 1},        {Picture::PlainPanel, 1, 1},
    {Picture::ButtonStartWizard, 2, 3}, {Picture::ButtonBack, 5, 3},
    {Picture::ButtonNext, 8, 3},        {Picture::ButtonLeave, 11, 3},
    {Picture::ButtonBrowse, 14, 3},     {Picture::ButtonFinish, 17, 1},
    {Picture::ProgressTrack, 21, 1},
};
constexpr int kClose = 18;
constexpr int kProgressBar = 22;
constexpr int kPictureCount = static_cast<int>(std::size(kPngs));

std::array<std::unique_ptr<Gdiplus::Bitmap>, kPictureCount>& decoded() {
    static std::array<std::unique_ptr<Gdiplus::Bitmap>, kPictureCount> pictures;
    return pictures;
}

const PictureSet& set_of(Picture set) {
    for (const PictureSet& s : kSets)
        if (s.set == set) return s;
    runtime::fatal(0, kPicturesUnreadable);
}

// Decodes a PNG and copies it into a premultiplied bitmap that owns its pixels, so the
// memory stream can go and every later draw skips the conversion.
std::unique_ptr<Gdiplus::Bitmap> decode(const Png& png) {
    UniqueCom<IStream> stream(SHCreateMemStream(png.begin, static_cast<UINT>(png.end - png.begin)));
    if (!stream) return nullptr;
    std::unique_ptr<Gdiplus::Bitmap> source(Gdiplus::Bitmap::FromStream(stream.get()));
    if (!source || source->GetLastStatus() != Gdiplus::Ok) return nullptr;
    auto copy = std::make_unique<Gdiplus::Bitmap>(source->GetWidth(), source->GetHeight(),
                                                  PixelFormat32bppPARGB);
    Gdiplus::Graphics g(copy.get());
    g.SetCompositingMode(Gdiplus::CompositingModeSourceCopy);
    g.DrawImage(source.get(), 0, 0, source->GetWidth(), source->GetHeight());
    return copy;
}

}  // namespace

int face_count(Picture set) { return set_of(set).count; }

Gdiplus::Bitmap& picture(Picture set, int index) {
    const PictureSet& s = set_of(set);
    return *decoded()[s.first + (index < s.count ? index : 0)];
}

Gdiplus::Bitmap& close_picture(CloseLook look) { return *decoded()[kClose + static_cast<int>(look)]; }
Gdiplus::Bitmap& progress_track() { return picture(Picture::ProgressTrack); }
Gdiplus::Bitmap& progress_bar() { return *decoded()[kProgressBar]; }

void load_pictures() {
    for (int i = 0; i < kPictureCount; ++i) {
        if (decoded()[i]) continue;
        decoded()[i] = decode(kPngs[i]);
        if (!decoded()[i]) runtime::fatal(0, kPicturesUnreadable);
    }
}

void release_pictures() {
    for (auto& p : decoded()) p.reset();
}

}  // namespace skin

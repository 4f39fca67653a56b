// Embedded skin pictures: which bytes make which picture, decoded with GDI+ at start-up.
#include "skin_pictures.h"

#include <shlwapi.h>

#include <array>
#include <memory>

#include "runtime/dispatch.h"
#include "handles.h"

#define SKIN_PICTURE(name, set) extern "C" const unsigned char skin_##name##_begin[], skin_##name##_end[];
#include "skin_picture_list.h"
#undef SKIN_PICTURE

namespace skin {
namespace {

constexpr char kPicturesUnreadable[] = "皮肤图片数据损坏";

// One picture's bytes and the set it belongs to.
struct Png {
    const unsigned char* begin;
    const unsigned char* end;
    Picture set;
};

constexpr Png kPngs[] = {
#define SKIN_PICTURE(name, set) Png{skin_##name##_begin, skin_##name##_end, Picture::set},
#include "skin_picture_list.h"
#undef SKIN_PICTURE
};

// Each picture's place in kPngs, by its name.
enum Slot : int {
#define SKIN_PICTURE(name, set) slot_##name,
#include "skin_picture_list.h"
#undef SKIN_PICTURE
    kPictureCount
};

std::array<std::unique_ptr<Gdiplus::Bitmap>, kPictureCount>& decoded() {
    static std::array<std::unique_ptr<Gdiplus::Bitmap>, kPictureCount> pictures;
    return pictures;
}

// Where a set's faces start in kPngs.
int first_slot(Picture set) {
    for (int i = 0; i < kPictureCount; ++i)
        if (set != Picture::None && kPngs[i].set == set) return i;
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

int face_count(Picture set) {
    int count = 0;
    for (int i = first_slot(set); i < kPictureCount && kPngs[i].set == set; ++i) ++count;
    return count;
}

Gdiplus::Bitmap& picture(Picture set, int index) {
    return *decoded()[first_slot(set) + (index < face_count(set) ? index : 0)];
}

Gdiplus::Bitmap& close_picture(CloseLook look) { return *decoded()[slot_close_1 + static_cast<int>(look)]; }
Gdiplus::Bitmap& progress_track() { return picture(Picture::ProgressTrack); }
Gdiplus::Bitmap& progress_bar() { return *decoded()[slot_progress_bar]; }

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

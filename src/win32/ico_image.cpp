// Reads the directory of an ICO file and hands its first image to the system's icon decoder.
#include "ico_image.h"

#include <cstdint>
#include <cstring>

#include "runtime/little_endian.h"

namespace {

constexpr uint32_t kHeaderSize = 6;      // reserved, type (1 = icon), image count
constexpr uint32_t kEntrySize = 16;      // one directory entry
constexpr DWORD kIconFormatVersion = 0x00030000;

struct FirstImage {
    const unsigned char* bytes = nullptr;
    uint32_t size = 0;
    int width = 0;
    int height = 0;
};


// The bytes come from our own constant data, but are checked as if they did not: every offset
// and size must stay inside the byte set.
FirstImage first_image(const ByteSet& ico) {
    if (!ico.image) return {};
    const uint32_t length = ico.length();
    const unsigned char* file = ico.data();
    if (length < kHeaderSize + kEntrySize) return {};
    if (read_le16(file) != 0 || read_le16(file + 2) != 1 || read_le16(file + 4) == 0) return {};

    const unsigned char* entry = file + kHeaderSize;
    const uint32_t size = read_le32(entry + 8);
    const uint32_t offset = read_le32(entry + 12);
    if (size == 0 || offset < kHeaderSize + kEntrySize || offset > length || size > length - offset) return {};
    // A stored 0 means 256 pixels.
    const int width = entry[0] ? entry[0] : 256;
    const int height = entry[1] ? entry[1] : 256;
    return {file + offset, size, width, height};
}

}  // namespace

SIZE ico_image_size(const ByteSet& ico) {
    const FirstImage image = first_image(ico);
    return {image.width, image.height};
}

UniqueIcon icon_from_ico(const ByteSet& ico, int width, int height) {
    const FirstImage image = first_image(ico);
    if (!image.bytes) return {};
    // The decoder takes a non-const pointer but only reads.
    return UniqueIcon(CreateIconFromResourceEx(const_cast<PBYTE>(image.bytes), image.size, TRUE,
                                               kIconFormatVersion, width, height, LR_DEFAULTCOLOR));
}

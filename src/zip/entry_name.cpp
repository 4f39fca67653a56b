// Entry names as GBK. A name stored in UTF-8 and read as GBK would pair its last byte before a
// "/" with the separator, which then no longer separates: such names are converted first.
#include "entry_name.h"

#include <zlib.h>

#include "extra_field.h"
#include "runtime/little_endian.h"
#include "zip_fs.h"

namespace zipcore {
namespace {

constexpr uint32_t kUtf8NameFlag = 1u << 11;
constexpr uint16_t kUnicodePathId = 0x7075;
constexpr size_t kUnicodePathHeader = 5;  // version 1, then the CRC-32 of the stored name

uint32_t crc_of(const std::string& bytes) {
    return static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

// The field's name, when the field belongs to this stored name; a stale one (the name was
// changed by a tool that kept the field) is ignored.
std::optional<std::string> unicode_path(const std::string& stored, const unsigned char* extra, size_t size) {
    const auto field = find_extra_field(extra, size, kUnicodePathId);
    if (!field || field->size < kUnicodePathHeader || field->data[0] != 1 ||
        read_le32(field->data + 1) != crc_of(stored))
        return std::nullopt;
    return std::string(reinterpret_cast<const char*>(field->data + kUnicodePathHeader),
                       field->size - kUnicodePathHeader);
}

}  // namespace

std::optional<std::string> entry_name(const std::string& stored, uint32_t flags,
                                      const unsigned char* central_extra, size_t extra_size) {
    if (auto unicode = unicode_path(stored, central_extra, extra_size)) return zipfs::utf8_to_gbk(*unicode);
    if (flags & kUtf8NameFlag) return zipfs::utf8_to_gbk(stored);
    return stored;
}

}  // namespace zipcore

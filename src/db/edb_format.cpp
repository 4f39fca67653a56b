// Reading and writing the database file format's header, descriptors and values.
#include "edb_format.h"

#include <algorithm>
#include <cstring>

#include "runtime/little_endian.h"

namespace edb {
namespace {

// Little-endian, low byte first: 0x1234 becomes 34 12.
void put16(unsigned char* p, uint16_t v) {
    p[0] = static_cast<unsigned char>(v);
    p[1] = static_cast<unsigned char>(v >> 8);
}
void put32(unsigned char* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}

// True for n == 0 as well.
bool all_zero(const unsigned char* p, size_t n) {
    return std::all_of(p, p + n, [](unsigned char b) { return b == 0; });
}

// Header fields by offset.
constexpr size_t kAtVersion = 4, kAtKind = 6, kAtFieldCount = 8, kAtRecordCount = 12,
                 kAtRecordSize = 16, kAtDataOffset = 20, kAtReserved = 24;
// Descriptor fields by offset.
constexpr size_t kAtType = 64, kAtWidth = 68, kAtOffset = 72, kAtFieldReserved = 76;

// The name must be non-empty, end inside its 64 bytes, and be zero-padded after its terminator. An
// integer field must be exactly 4 bytes wide and a text field 1 to 65535 bytes. The offset must
// equal the sum of the earlier widths, so fields are packed in order with no gaps.
std::optional<Field> parse_field(const unsigned char* d, uint32_t expected_offset) {
    const void* end = std::memchr(d, 0, kNameSize);
    if (!end || end == d) return std::nullopt;
    if (!all_zero(static_cast<const unsigned char*>(end), d + kNameSize - static_cast<const unsigned char*>(end)))
        return std::nullopt;
    Field f{std::string(reinterpret_cast<const char*>(d), static_cast<const unsigned char*>(end) - d),
            static_cast<FieldType>(read_le32(d + kAtType)), read_le32(d + kAtWidth), read_le32(d + kAtOffset)};
    bool width_ok = (f.type == FieldType::Integer && f.width == 4) ||
                    (f.type == FieldType::Text && f.width >= 1 && f.width <= kMaxTextWidth);
    if (!width_ok || f.offset != expected_offset) return std::nullopt;
    if (!all_zero(d + kAtFieldReserved, kDescriptorSize - kAtFieldReserved)) return std::nullopt;
    return f;
}

}  // namespace

// A linear search that returns the first field with this name, or nullptr.
const Field* Layout::find(const std::string& name) const {
    auto it = std::find_if(fields.begin(), fields.end(), [&](const Field& f) { return f.name == name; });
    return it == fields.end() ? nullptr : &*it;
}

// Checks run in this order: magic, version and plain kind, zero reserved bytes, field count, then
// the data offset. With 2 fields, data_offset must be 232 and the head must hold at least 232
// bytes.
std::optional<Layout> parse_layout(std::span<const unsigned char> head, uint64_t file_size) {
    if (head.size() < kHeaderSize || !std::equal(kMagic, kMagic + 4, head.begin())) return std::nullopt;
    const unsigned char* h = head.data();
    if (read_le16(h + kAtVersion) != kVersion || read_le16(h + kAtKind) != static_cast<uint16_t>(Kind::Plain))
        return std::nullopt;
    if (!all_zero(h + kAtReserved, kHeaderSize - kAtReserved)) return std::nullopt;

    uint32_t field_count = read_le32(h + kAtFieldCount);
    Layout layout;
    layout.record_count = read_le32(h + kAtRecordCount);
    layout.record_size = read_le32(h + kAtRecordSize);
    layout.data_offset = read_le32(h + kAtDataOffset);
    // Bounding field_count to 1..255 before multiplying keeps the expected data offset at most 64
    // + 255 * 84 = 21484.
    if (field_count == 0 || field_count > kMaxFields) return std::nullopt;
    if (layout.data_offset != kHeaderSize + field_count * kDescriptorSize || head.size() < layout.data_offset)
        return std::nullopt;

    uint32_t offset = 0;
    for (uint32_t i = 0; i < field_count; ++i) {
        auto field = parse_field(h + kHeaderSize + i * kDescriptorSize, offset);
        // A name that is already in the layout rejects the file, so names are unique.
        if (!field || layout.find(field->name)) return std::nullopt;
        offset += field->width;
        layout.fields.push_back(std::move(*field));
    }
    // With 10 records of 24 bytes and a data offset of 232, the file must be exactly 472 bytes
    // long.
    if (offset != layout.record_size) return std::nullopt;
    // The records fill the rest of the file exactly: a cut or padded file is damaged.
    uint64_t expected = uint64_t{layout.data_offset} + uint64_t{layout.record_count} * layout.record_size;
    if (expected != file_size) return std::nullopt;
    return layout;
}

// Builds a head that parse_layout accepts only when the caller keeps its rules. Integer widths are
// forced to 4, but text widths and the field count are written as given. Names are cut to 63 bytes
// so a zero byte always remains. The reserved bytes stay zero because `out` starts zeroed, and the
// record size is written after the loop has summed the widths.
std::vector<unsigned char> encode_head(std::span<const FieldSpec> fields, uint32_t record_count, Kind kind) {
    uint32_t data_offset = static_cast<uint32_t>(kHeaderSize + fields.size() * kDescriptorSize);
    std::vector<unsigned char> out(data_offset, 0);
    std::copy(kMagic, kMagic + 4, out.begin());
    put16(&out[kAtVersion], kVersion);
    put16(&out[kAtKind], static_cast<uint16_t>(kind));
    put32(&out[kAtFieldCount], static_cast<uint32_t>(fields.size()));
    put32(&out[kAtRecordCount], record_count);
    put32(&out[kAtDataOffset], data_offset);
    uint32_t offset = 0;
    for (size_t i = 0; i < fields.size(); ++i) {
        unsigned char* d = &out[kHeaderSize + i * kDescriptorSize];
        const FieldSpec& f = fields[i];
        uint32_t width = f.type == FieldType::Integer ? 4 : f.width;
        std::memcpy(d, f.name.data(), std::min(f.name.size(), kNameSize - 1));
        put32(d + kAtType, static_cast<uint32_t>(f.type));
        put32(d + kAtWidth, width);
        put32(d + kAtOffset, offset);
        offset += width;
    }
    put32(&out[kAtRecordSize], offset);
    return out;
}

// With width 8, "abcdefghij" is stored as "abcdefg" plus one zero byte. Width 0 gives an empty
// vector.
std::vector<unsigned char> encode_text(const std::string& value, uint32_t width) {
    std::vector<unsigned char> out(width, 0);
    if (width == 0) return out;
    size_t n = std::min<size_t>(value.size(), width - 1);
    std::memcpy(out.data(), value.data(), n);
    return out;
}

// Two's complement, little-endian: -1 is stored as FF FF FF FF.
std::vector<unsigned char> encode_integer(int32_t value) {
    std::vector<unsigned char> out(4);
    put32(out.data(), static_cast<uint32_t>(value));
    return out;
}

std::string decode_text(std::span<const unsigned char> stored) {
    auto end = std::find(stored.begin(), stored.end(), 0);
    return std::string(stored.begin(), end);
}

// Reads four bytes, so `stored` must hold at least four, as an integer field's width does.
int32_t decode_integer(std::span<const unsigned char> stored) {
    return static_cast<int32_t>(read_le32(stored.data()));
}

}  // namespace edb

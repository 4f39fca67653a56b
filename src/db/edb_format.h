// The run time's database file format: a header, field descriptors, fixed-size records.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace edb {

inline constexpr unsigned char kMagic[4] = {'E', 'D', 'B', 0x1A};
inline constexpr uint16_t kVersion = 1;
inline constexpr size_t kHeaderSize = 64;
inline constexpr size_t kDescriptorSize = 84;
inline constexpr size_t kNameSize = 64;  // a name keeps at least one zero byte
inline constexpr uint32_t kMaxFields = 255;
inline constexpr uint32_t kMaxTextWidth = 65535;
inline constexpr size_t kMaxHeadSize = kHeaderSize + kMaxFields * kDescriptorSize;

// Only the plain kind opens; a password-protected file is refused.
enum class Kind : uint16_t { Plain = 0, Password = 1 };
enum class FieldType : uint32_t { Invalid = 0, Text = 1, Integer = 2 };

struct Field {
    std::string name;  // GBK bytes
    FieldType type;
    uint32_t width;    // bytes in the record; 4 for an integer
    uint32_t offset;   // from the start of the record
};

struct Layout {
    std::vector<Field> fields;
    uint32_t record_count = 0;
    uint32_t record_size = 0;
    uint32_t data_offset = 0;  // first record, right after the descriptors

    const Field* find(const std::string& name) const;
};

// Reads the header and descriptors from the file's first bytes (at most kMaxHeadSize).
// Empty unless they describe a plain database whose records fill the file exactly.
std::optional<Layout> parse_layout(std::span<const unsigned char> head, uint64_t file_size);

// What a new table is made of: name, type and, for text, width.
struct FieldSpec {
    std::string name;
    FieldType type;
    uint32_t width;
};
// Header and descriptors of a table with these fields and this many records.
std::vector<unsigned char> encode_head(std::span<const FieldSpec> fields, uint32_t record_count,
                                       Kind kind = Kind::Plain);

// A text value as stored: cut to width - 1 bytes, then zeros up to the width.
std::vector<unsigned char> encode_text(const std::string& value, uint32_t width);
std::vector<unsigned char> encode_integer(int32_t value);
// A stored text value: the bytes up to the first zero (or the whole width).
std::string decode_text(std::span<const unsigned char> stored);
int32_t decode_integer(std::span<const unsigned char> stored);

}  // namespace edb

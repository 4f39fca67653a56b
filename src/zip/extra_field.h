// Finding one field in an entry's extra-field block (id, data length, data; little-endian).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace zipcore {

struct ExtraField {
    const unsigned char* data;
    size_t size;
};

// The first field with this id; a field running past the end of the block is not read.
std::optional<ExtraField> find_extra_field(const unsigned char* extra, size_t size, uint16_t id);

}  // namespace zipcore

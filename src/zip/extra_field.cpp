// Finding one field in an entry's extra-field block.
#include "extra_field.h"

#include "runtime/little_endian.h"

namespace zipcore {

std::optional<ExtraField> find_extra_field(const unsigned char* extra, size_t size, uint16_t id) {
    // Each field is a 4-byte header (id, then data length) followed by its data; pos jumps
    // straight to the next header.
    for (size_t pos = 0; pos + 4 <= size;) {
        const uint16_t field_id = read_le16(extra + pos);
        const size_t length = read_le16(extra + pos + 2);
        const unsigned char* data = extra + pos + 4;
        pos += 4 + length;
        // A field whose length runs past the block ends the search, even when its id matches.
        if (pos > size) break;
        if (field_id == id) return ExtraField{data, length};
    }
    return std::nullopt;
}

}  // namespace zipcore

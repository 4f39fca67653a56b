// Little-endian unsigned integers of the stored formats (ZIP, database, ICO), on any host.
#pragma once

#include <cstdint>

// The `bytes` (1 to 4) bytes at p, least significant first.
inline uint32_t read_le(const unsigned char* p, int bytes) {
    uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
    return v;
}
inline uint16_t read_le16(const unsigned char* p) { return static_cast<uint16_t>(read_le(p, 2)); }
inline uint32_t read_le32(const unsigned char* p) { return read_le(p, 4); }

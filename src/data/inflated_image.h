// Byte sets carried deflated in the file and inflated into zeroed memory when the program starts.
#pragma once

#include <cstdint>

// Inflates the raw deflate stream [begin, end) into image's data and writes its header: dimension
// count 1 and `length`, or length 0 (an empty byte set) unless the stream holds exactly `length`
// bytes.
void inflate_image(const unsigned char* begin, const unsigned char* end, unsigned char* image, uint32_t length);

// A byte set's image of `Length` bytes, filled at start from a deflated copy.
template <uint32_t Length>
struct InflatedImage {
    alignas(8) unsigned char bytes[8 + Length];

    InflatedImage(const unsigned char* begin, const unsigned char* end) {
        inflate_image(begin, end, bytes, Length);
    }
};

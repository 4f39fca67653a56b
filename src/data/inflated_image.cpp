// Inflating a byte set's deflated copy with zlib, the inflate that reads the archive.
#include "inflated_image.h"

#include <zlib.h>

#include <cstring>

void inflate_image(const unsigned char* begin, const unsigned char* end, unsigned char* image, uint32_t length) {
    z_stream stream{};
    bool whole = false;
    if (inflateInit2(&stream, -MAX_WBITS) == Z_OK) {
        stream.next_in = const_cast<Bytef*>(begin);  // zlib only reads its input
        stream.avail_in = static_cast<uInt>(end - begin);
        stream.next_out = image + 8;
        stream.avail_out = length;
        // The whole output fits at once, so zlib keeps no window.
        whole = inflate(&stream, Z_FINISH) == Z_STREAM_END && stream.avail_out == 0;
        inflateEnd(&stream);
    }
    const uint32_t header[2] = {1, whole ? length : 0};
    std::memcpy(image, header, sizeof header);
}

// Byte sets carried deflated: the leave box's icons whole at start, and a stream that does not
// hold exactly the expected bytes leaves an empty byte set.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "data/inflated_image.h"
#include "data/leave_box.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Reads a committed file from QINSUI_DATA_DIR; a missing file yields an empty vector.
Bytes file_bytes(const std::string& name) {
    std::ifstream file(std::string(QINSUI_DATA_DIR) + "/" + name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), {});
}

// Copies out the bytes a ByteSet reports: length() bytes starting at data().
Bytes byte_set_bytes(const ByteSet& set) { return Bytes(set.data(), set.data() + set.length()); }

TEST(InflatedImage, LeaveBoxIconsAreTheCommittedFilesByteForByte) {
    const Bytes icon = file_bytes("leave_box_icon.ico"), picture = file_bytes("leave_box_picture.ico");
    // The sizes are asserted first, so a missing or altered committed file fails here rather than
    // in the byte comparison.
    ASSERT_EQ(icon.size(), 38078u);
    ASSERT_EQ(picture.size(), 1150u);
    EXPECT_EQ(byte_set_bytes(LeaveBoxIcon), icon);
    EXPECT_EQ(byte_set_bytes(LeaveBoxPicture), picture);
    uint32_t dimensions = 0;
    // Reads the image's first four bytes in host byte order.
    std::memcpy(&dimensions, LeaveBoxIcon.image, 4);
    EXPECT_EQ(dimensions, 1u);
}

// A negative window size makes zlib write raw deflate data with no zlib header or checksum.
// deflateBound sizes the output so that one Z_FINISH call ends the stream.
Bytes raw_deflate(const Bytes& bytes) {
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    Bytes out(deflateBound(&stream, bytes.size()));
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

struct StreamCase {
    const char* what;
    // Nonzero means the stream is cut to this many bytes.
    size_t deflated_bytes;  // 0: the whole stream
    uint32_t length;        // the byte set's expected length
    bool whole;
};

class InflatedImageStreams : public ::testing::TestWithParam<StreamCase> {};

TEST_P(InflatedImageStreams, FillTheImageOnlyWhenTheStreamHoldsExactlyItsLength) {
    const StreamCase& c = GetParam();
    Bytes data(300);
    // 300 bytes of a repeating pattern that does not compress to nothing, for example data[37] =
    // 259 % 251 = 8.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<unsigned char>(i * 7 % 251);
    Bytes deflated = raw_deflate(data);
    if (c.deflated_bytes) deflated.resize(c.deflated_bytes);
    // The buffer is filled with 0xEE so that a failed inflate cannot pass by leaving zeros behind.
    Bytes image(8 + c.length, 0xEE);
    inflate_image(deflated.data(), deflated.data() + deflated.size(), image.data(), c.length);
    // The byte set is read back from the same image buffer that inflate_image filled.
    const ByteSet set{image.data()};
    if (c.whole) {
        EXPECT_EQ(byte_set_bytes(set), data);
    } else {
        EXPECT_EQ(set.length(), 0u);
    }
}

// Only the 300-byte stream into a 300-byte image fills it. Expecting 299 or 301 bytes, cutting to
// 20 bytes or cutting to 1 byte each leaves the length 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, InflatedImageStreams,
    ::testing::Values(StreamCase{"exact", 0, 300, true}, StreamCase{"longer than the image", 0, 299, false},
                      StreamCase{"shorter than the image", 0, 301, false},
                      StreamCase{"cut short", 20, 300, false}, StreamCase{"no stream", 1, 300, false}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& ch : name)
            if (ch == ' ') ch = '_';
        return name;
    });

}  // namespace

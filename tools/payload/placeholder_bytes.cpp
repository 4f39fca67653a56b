// Placeholder media: a header of the kind, pseudo-random data, a compressible share, a trailer.
#include "placeholder_bytes.h"

#include <zlib.h>

#include <algorithm>

namespace {

// splitmix64: small, fast, and the same everywhere.
class Prng {
public:
    explicit Prng(uint64_t seed) : state_(seed) {}
    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    void fill(std::string& out, size_t count) {
        for (size_t i = 0; i < count; i += 8) {
            uint64_t v = next();
            for (size_t b = 0; b < 8 && i + b < count; ++b) out.push_back(static_cast<char>(v >> (8 * b)));
        }
    }

private:
    uint64_t state_;
};

// How much of each kind is pseudo-random; the rest is a zero-filled share that deflates to little.
struct Share {
    Content content;
    unsigned random_percent;
};
const Share kShares[] = {
    {Content::Mp3, 90}, {Content::Jpeg, 84}, {Content::Png, 86},
    {Content::Icon, 30}, {Content::Skin, 50}, {Content::HelpDoc, 25},
};

void put_be32(std::string& out, uint32_t v) {
    for (int s = 24; s >= 0; s -= 8) out.push_back(static_cast<char>(v >> s));
}

// A PNG chunk with its CRC.
void png_chunk(std::string& out, const char* type, const std::string& data) {
    put_be32(out, static_cast<uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    out += body;
    put_be32(out, static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()),
                                              static_cast<uInt>(body.size()))));
}

std::string lit(std::initializer_list<unsigned char> bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace

uint64_t name_seed(const std::string& name) {
    uint64_t h = 0xCBF29CE484222325ull;  // FNV-1a
    for (unsigned char c : name) h = (h ^ c) * 0x100000001B3ull;
    return h;
}

std::string placeholder_media(Content content, const std::string& name, uint32_t size) {
    Prng prng(name_seed(name));
    unsigned percent = 100;
    for (const Share& s : kShares)
        if (s.content == content) percent = s.random_percent;

    std::string out, trailer;
    switch (content) {
    case Content::Jpeg:
        out = lit({0xFF, 0xD8, 0xFF, 0xE0, 0x00, 0x10, 'J', 'F', 'I', 'F', 0x00, 0x01, 0x01, 0x00, 0x00, 0x48,
                   0x00, 0x48, 0x00, 0x00, 0xFF, 0xDA});
        trailer = lit({0xFF, 0xD9});
        break;
    case Content::Mp3:
        out = lit({'I', 'D', '3', 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xFF, 0xFB, 0x90, 0x64});
        break;
    case Content::Icon:
        out = lit({0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x20, 0x20, 0x00, 0x00, 0x01, 0x00, 0x20, 0x00});
        break;
    case Content::HelpDoc:
        out = lit({0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1});
        break;
    case Content::Skin:
        out = "SKINDATA";
        break;
    case Content::Png: {
        out = lit({0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A});
        png_chunk(out, "IHDR", lit({0, 0, 1, 0, 0, 0, 0, 0xC0, 8, 6, 0, 0, 0}));
        std::string end;
        png_chunk(end, "IEND", "");
        // The picture data goes into one IDAT chunk whose CRC is filled in below.
        trailer = end;
        break;
    }
    default:
        break;
    }
    const size_t fixed = out.size() + trailer.size() + (content == Content::Png ? 12 : 0);
    const size_t body = size > fixed ? size - fixed : 0;
    const size_t random = body * percent / 100;

    std::string data;
    prng.fill(data, random);
    data.append(body - random, '\0');
    if (content == Content::Png) {
        png_chunk(out, "IDAT", data);
    } else {
        out += data;
    }
    out += trailer;
    out.resize(size, '\0');
    return out;
}

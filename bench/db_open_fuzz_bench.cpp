// Randomized mutation loop over database files: db_open must refuse or open, never crash or
// read out of bounds (run by hand under the sanitizers: db_open_fuzz_bench [iterations] [seed]).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <vector>

#include "platform/db.h"
#include "db/edb_format.h"
#include "headless/headless.h"

namespace fs = std::filesystem;

namespace {

// Builds a well-formed database file to mutate: a head for three fields (text 50, integer 4, text
// 512) and then each record as those three values encoded at their widths, one after another.
std::vector<unsigned char> seed_table(std::mt19937& rng) {
    using edb::FieldType;
    std::vector<edb::FieldSpec> fields = {{"奖项", FieldType::Text, 50}, {"数量", FieldType::Integer, 4},
                                          {"奖品图片", FieldType::Text, 512}};
    // From 0 to 3 records, so some seeds are a head with no records at all.
    const uint32_t records = rng() % 4;
    std::vector<unsigned char> out = edb::encode_head(fields, records);
    for (uint32_t r = 0; r < records; ++r)
        for (const auto& part : {edb::encode_text("一等奖", 50), edb::encode_integer(static_cast<int32_t>(r)),
                                 edb::encode_text("\\qinsui\\img\\bm.jpg", 512)})
            out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Values that sit on the edges of the header's checks.
const uint32_t kEdgeValues[] = {0, 1, 2, 4, 50, 63, 64, 84, 255, 256, 512, 1594, 65535, 65536,
                                0x7FFFFFFF, 0x80000000, 0xFFFFFFFF};

void mutate(std::vector<unsigned char>& b, std::mt19937& rng) {
    // Makes 1 to 4 mutations per file. The loop stops once a truncation empties the buffer,
    // because rng() % b.size() would then divide by zero.
    const int steps = 1 + static_cast<int>(rng() % 4);
    for (int i = 0; i < steps && !b.empty(); ++i) {
        const size_t at = rng() % b.size();
        switch (rng() % 6) {
        case 0: b[at] ^= static_cast<unsigned char>(1u << (rng() % 8)); break;
        case 1: b[at] = static_cast<unsigned char>(rng()); break;
        // Truncates to any length from 0 up to the current size, both ends included.
        case 2: b.resize(rng() % (b.size() + 1)); break;
        // Appends from 0 to 199 copies of one random byte.
        case 3: b.insert(b.end(), rng() % 200, static_cast<unsigned char>(rng())); break;
        default: {
            // An edge value over a 4-byte field of the header or a descriptor.
            const size_t field = (rng() % 2 ? rng() % 16 : 16 + rng() % 64) * 4 % std::max<size_t>(b.size(), 4);
            const uint32_t v = kEdgeValues[rng() % std::size(kEdgeValues)];
            // Written low byte first, and cut off at the end of the buffer.
            for (size_t k = 0; k < 4 && field + k < b.size(); ++k) b[field + k] = static_cast<unsigned char>(v >> (8 * k));
        }
        }
    }
}

// Everything the installer does with an open database, over every record and field.
void exercise(const edb::Layout* layout) {
    db_go_first();
    for (int pass = 0; pass < 6; ++pass) {
        for (const char* field : {"奖项", "数量", "奖品图片"}) {
            // With a layout, fields it lacks are skipped. Without one (db_open opened what
            // parse_layout refused), all three names are still read.
            if (layout && !layout->find(field)) continue;
            db_read_field(field, "奖品");
        }
        // Six passes over at most three records, so later reads and skips run past the last
        // record.
        db_skip();
    }
}

}  // namespace

int main(int argc, char** argv) {
    const long iterations = argc > 1 ? std::atol(argv[1]) : 200000;
    // The seed defaults to 1, so a run without arguments always mutates the same way.
    std::mt19937 rng(argc > 2 ? static_cast<unsigned>(std::atol(argv[2])) : 1u);
    // The process id in the name keeps runs started side by side from writing the same file.
    const fs::path path = fs::temp_directory_path() / ("qinsui-fuzz-" + std::to_string(::getpid()) + ".edb");
    long opened = 0;
    for (long i = 0; i < iterations; ++i) {
        std::vector<unsigned char> bytes = seed_table(rng);
        mutate(bytes, rng);
        std::ofstream(path, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Both resets come before each open, so the previous iteration's database and run-time
        // state do not carry into this one.
        headless::reset();
        db_close_all();
        if (db_open(path.string(), "奖品") == 1) {
            ++opened;
            // Parsed from the same mutated bytes, to learn which of the field names exist.
            auto layout = edb::parse_layout(bytes, bytes.size());
            exercise(layout ? &*layout : nullptr);
        }
    }
    db_close_all();
    fs::remove(path);
    std::printf("%ld files, %ld opened\n", iterations, opened);
    return 0;
}

// The archive's entries surveyed before anything is extracted: their count, where the walk
// of the central directory ends and where the end record says it ends, and overlapping data.
#pragma once

#include <unzip.h>

#include <cstdint>
#include <optional>
#include <string>

namespace zipcore {

struct Survey {
    int64_t count = 0;        // entries reachable one after another from the first
    uint64_t walk_end = 0;    // offset right after the last of those central records
    bool overlapping = false;  // two entries share bytes of their local headers and data
};

// Walks the central directory once; leaves the reader on no particular entry.
Survey survey_entries(unzFile zip);

// Where the central directory ends by its end record (the zip64 one where minizip reads that):
// its offset plus its size, in the frame of the reader's central-record offsets.
std::optional<uint64_t> central_directory_end(const std::string& archive);

}  // namespace zipcore

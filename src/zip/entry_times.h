// The three file times of an entry: its "UT" extra field where it has them, else its DOS time.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zip_fs.h"

namespace zipcore {

// The DOS date (high word) and time (low word) read as UTC.
int64_t dos_time_to_unix(uint32_t dos_date_time);

// Times from a local header's extra field; each one the "UT" field lacks is the DOS time.
zipfs::FileTimes entry_times(const unsigned char* extra, size_t size, uint32_t dos_date_time);

}  // namespace zipcore

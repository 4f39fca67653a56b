// Entry times from the extended-timestamp ("UT") extra field and the DOS date and time.
#include "entry_times.h"

#include "extra_field.h"
#include "runtime/little_endian.h"

namespace zipcore {
namespace {

constexpr uint16_t kExtendedTimestampId = 0x5455;  // "UT"


// Days from 1970-01-01 to the given date of the proleptic Gregorian calendar.
int64_t days_from_civil(int64_t year, int64_t month, int64_t day) {
    year -= month <= 2;
    int64_t era = (year >= 0 ? year : year - 399) / 400;
    int64_t year_of_era = year - era * 400;
    int64_t day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
    return era * 146097 + day_of_era - 719468;
}

}  // namespace

int64_t dos_time_to_unix(uint32_t dos_date_time) {
    uint32_t date = dos_date_time >> 16, time = dos_date_time & 0xFFFF;
    int64_t year = 1980 + (date >> 9);
    int64_t month = (date >> 5) & 0x0F;
    int64_t day = date & 0x1F;
    // Out-of-range fields (month 0 or 13..15, day 0) are carried over, not rejected.
    if (month < 1) month = 1;
    if (month > 12) month = 12;
    int64_t days = days_from_civil(year, month, 1) + day - 1;
    return days * 86400 + (time >> 11) * 3600 + ((time >> 5) & 0x3F) * 60 + (time & 0x1F) * 2;
}

zipfs::FileTimes entry_times(const unsigned char* extra, size_t size, uint32_t dos_date_time) {
    int64_t dos = dos_time_to_unix(dos_date_time);
    zipfs::FileTimes times{dos, dos, dos};
    int64_t* slots[] = {&times.modified, &times.accessed, &times.created};  // flag bits 0, 1, 2
    const auto field = find_extra_field(extra, size, kExtendedTimestampId);
    if (!field || field->size < 1) return times;
    const unsigned flags = field->data[0];
    size_t at = 1;
    for (int bit = 0; bit < 3; ++bit) {
        if (!(flags & (1u << bit))) continue;
        if (at + 4 > field->size) break;
        // Read unsigned: times up to 2106 rather than back to 1901.
        *slots[bit] = read_le(field->data + at, 4);
        at += 4;
    }
    return times;
}

}  // namespace zipcore

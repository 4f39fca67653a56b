// Entry names to destination paths, the refusal of escaping names, and the entry times.
#include <gtest/gtest.h>

#include <string>

#include "zip/entry_path.h"
#include "zip/entry_times.h"

namespace {

using zipcore::destination_path;
using zipcore::entry_times;
using zipcore::is_safe_entry_name;

// A backslash is added only when the target does not already end in one, and each "/" in the name
// becomes "\". For example, "D:\\" (two backslashes) plus "a/b" gives the target, then "a\b". An
// empty target gives a path that starts at "\".
TEST(ZipEntryPath, JoinsTargetAndNameWithBackslashes) {
    struct Case {
        std::string target, name, expected;
    } cases[] = {
        {"D:\\Program Files\\draw\\", "update.exe", "D:\\Program Files\\draw\\update.exe"},
        {"D:\\Program Files\\draw", "qinsui/", "D:\\Program Files\\draw\\qinsui\\"},
        {"D:\\\\", "qinsui/img/1.jpg", "D:\\\\qinsui\\img\\1.jpg"},  // both backslashes stay
        {"", "a.txt", "\\a.txt"},
        {"\\", "a.txt", "\\a.txt"},
        {"x\\", "qinsui/img/新建文件夹/", "x\\qinsui\\img\\新建文件夹\\"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(destination_path(c.target, c.name), c.expected) << c.target << " + " << c.name;
}

// A name is refused when any segment is "..", whether split by "/" or "\", when it starts with a
// separator, or when its second character is a colon. A colon further in, as in "ab:c", and a
// segment that merely starts with dots, as in "..a", are accepted.
TEST(ZipEntryPath, RefusesNamesThatLeaveTheTarget) {
    const char* refused[] = {"../evil.txt", "a/../../evil.txt", "a\\..\\b", "..", "a/..",
                             "/etc/passwd", "\\windows\\x", "C:/x.txt", "c:evil"};
    for (const char* name : refused) EXPECT_FALSE(is_safe_entry_name(name)) << name;
    const char* accepted[] = {"update.exe", "qinsui/", "qinsui/img/新建文件夹/a.png", "..a", "ab:c"};
    for (const char* name : accepted) EXPECT_TRUE(is_safe_entry_name(name)) << name;
}

// Names Windows would not write as the file they show: a device, a cut or a trimmed name.
TEST(ZipEntryPath, RefusesNamesWindowsWouldNotWriteAsNamed) {
    // Device names are refused in any letter case and in any segment, with or without an extension
    // or trailing spaces. For COM and LPT this holds only with a single digit, so "com10" is
    // accepted. Also refused are names with an embedded NUL, segments ending in a dot or a space,
    // and segments made only of dots.
    const std::string refused[] = {"NUL", "nul.txt", "AUX", "COM1", "com9.tar.gz", "LpT1", "lpt0.x",
                                   "con", "PRN.ini", "Nul .txt", "sub/aux/a.txt", "a/CON/",
                                   "a\\com3.log", std::string("a\0b.txt", 7), std::string("\0", 1),
                                   "a.", "a ", "a/b./c", "dir /x", "a..", "a/.../b", "./a"};
    for (const std::string& name : refused) EXPECT_FALSE(is_safe_entry_name(name)) << name;
    // A device name counts only as a whole base name. Longer words, other extensions and names
    // with a space before them are accepted.
    const char* accepted[] = {"nullx.txt", "com10", "COM", "console.ini", "lpt", "auxiliary/a",
                              "a.nul", "my con.txt", "a b", ".a", "comx.txt", "qinsui/img/1.jpg"};
    for (const char* name : accepted) EXPECT_TRUE(is_safe_entry_name(name)) << name;
}

// 2020-05-17 10:20:30 as a DOS date and time, and as Unix time.
constexpr uint32_t kDos = ((2020u - 1980u) << 25) | (5u << 21) | (17u << 16) | (10u << 11) |
                          (20u << 5) | (30u / 2);
// The Unix time of kDos, taken as UTC.
constexpr int64_t kDosUnix = 1589710830;

// Only kDos and the zero-time case are checked for exact values.
TEST(ZipEntryTimes, DosTimeIsTakenAsUtc) {
    EXPECT_EQ(zipcore::dos_time_to_unix(kDos), kDosUnix);
    // Year field 0 (that is, 1980), month 1, day 1 and time 0 come to 3652 days after the Unix
    // epoch: 3652 × 86400 = 315532800 seconds.
    EXPECT_EQ(zipcore::dos_time_to_unix((0u << 25) | (1u << 21) | (1u << 16)), 315532800);  // 1980-01-01
    // Out-of-range fields give some time, never undefined arithmetic.
    zipcore::dos_time_to_unix(0);
    zipcore::dos_time_to_unix(0xFFFFFFFF);
}

// Four bytes, least significant first, as ZIP stores 32-bit fields.
std::string le32(uint32_t v) {
    return {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16),
            static_cast<char>(v >> 24)};
}

// An extra-field block: id, data length, data.
std::string field(const char id[2], const std::string& data) {
    // The 16-bit length is written low byte first, so data longer than 65535 bytes cannot be
    // framed.
    return std::string(id, 2) + static_cast<char>(data.size()) + static_cast<char>(data.size() >> 8) + data;
}

// The flag byte of "UT" lists the times that follow: bit 0 modification, bit 1 access, bit 2
// creation, each 4 bytes in that order. Any time the field does not supply falls back to the DOS
// time, as in the case whose flags promise three times but hold one. A block cut short by one byte
// is ignored as a whole, modification time included. A time of 0xF0000000 reads back as a positive
// count, so it is read without sign.
TEST(ZipEntryTimes, ExtendedTimestampFieldOverridesDosTime) {
    const std::string m = le32(0x1000), a = le32(0x2000), c = le32(0x3000);
    const std::string all_three = field("UT", "\x07" + m + a + c);
    struct Case {
        const char* what;
        std::string extra;
        int64_t modified, accessed, created;
    } cases[] = {
        {"all three", all_three, 0x1000, 0x2000, 0x3000},
        {"modification only", field("UT", "\x01" + m), 0x1000, kDosUnix, kDosUnix},
        {"access and creation", field("UT", "\x06" + a + c), kDosUnix, 0x2000, 0x3000},
        {"flags promise more than the field holds", field("UT", "\x07" + m), 0x1000, kDosUnix, kDosUnix},
        {"after another field", field("ux", "\x01\x04") + field("UT", "\x01" + m), 0x1000, kDosUnix,
         kDosUnix},
        {"field running past the end", all_three.substr(0, all_three.size() - 1), kDosUnix, kDosUnix,
         kDosUnix},
        {"empty field", field("UT", ""), kDosUnix, kDosUnix, kDosUnix},
        {"times past 2038", field("UT", "\x01" + le32(0xF0000000)), 0xF0000000, kDosUnix, kDosUnix},
        {"no field", "", kDosUnix, kDosUnix, kDosUnix},
    };
    for (const auto& t : cases) {
        // Passes the extra-field bytes with their length, plus the DOS time to fall back on.
        auto times = entry_times(reinterpret_cast<const unsigned char*>(t.extra.data()), t.extra.size(), kDos);
        EXPECT_EQ(times.modified, t.modified) << t.what;
        EXPECT_EQ(times.accessed, t.accessed) << t.what;
        EXPECT_EQ(times.created, t.created) << t.what;
    }
}

}  // namespace

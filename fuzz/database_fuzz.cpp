// Fuzzes the database commands with any bytes as the file: open, then read and write every
// field of every record as the fix-up does. A fatal run-time error is a result, not a crash.
#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "platform/db.h"
#include "db/edb_format.h"
#include "headless/headless.h"
#include "scratch_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    headless::reset();  // a fresh process: no database open
    const std::string path = write_input("in.edb", data, size).string();
    const auto layout = edb::parse_layout({data, std::min(size, edb::kMaxHeadSize)}, size);
    try {
        if (db_open(path, "fuzz") != 1) return 0;
        if (!layout) __builtin_trap();  // opened what the format refuses
        db_go_first();
        // Every record, and a pass past the last one (a few at most: a table may hold millions).
        for (uint32_t pass = 0; pass <= std::min<uint32_t>(layout->record_count, 8); ++pass) {
            for (const edb::Field& field : layout->fields) {
                const DbValue value = db_read_field(field.name, "fuzz");
                if (const auto* text = std::get_if<std::string>(&value)) db_write_field(field.name, "D:\\x" + *text);
            }
            db_skip();
        }
    } catch (const headless::ProcessExit&) {
    }
    headless::reset();
    return 0;
}

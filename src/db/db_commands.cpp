// The run time's database commands: open databases listed by alias, one of them current.
#include <algorithm>
#include <memory>
#include <vector>

#include "db_file.h"
#include "edb_format.h"
#include "platform/db.h"
#include "runtime/dispatch.h"
#include "runtime/messages.h"

namespace {

// One open database with its own record cursor. A cursor equal to record_count means past the end,
// so an empty table is past the end from the start.
struct OpenDatabase {
    std::string alias;
    DbFile file;
    edb::Layout layout;
    uint32_t current = 0;  // == record_count: past the last record

    bool past_end() const { return current >= layout.record_count; }
    // The arithmetic is widened to 64 bits so that current times record_size cannot wrap. For
    // example, two fields give data_offset 64 + 2 * 84 = 232; with record_size 24, record 3 and
    // field offset 4, the result is 232 + 72 + 4 = 308.
    uint64_t field_offset(const edb::Field& field) const {
        return layout.data_offset + uint64_t{current} * layout.record_size + field.offset;
    }
};

// Entries are held by unique_ptr so that `current` stays valid when the vector grows.
struct Databases {
    std::vector<std::unique_ptr<OpenDatabase>> open;
    OpenDatabase* current = nullptr;
};

Databases& databases() {
    static Databases d;
    return d;
}

// Reads at most kMaxHeadSize bytes, fewer for a small file. parse_layout then refuses a head too
// short for its own descriptors.
std::optional<edb::Layout> read_layout(const DbFile& file) {
    auto size = file.size();
    if (!size) return std::nullopt;
    std::vector<unsigned char> head(static_cast<size_t>(std::min<uint64_t>(*size, edb::kMaxHeadSize)));
    if (!file.read_at(0, head.data(), head.size())) return std::nullopt;
    return edb::parse_layout(head, *size);
}

OpenDatabase& current_or_fatal() {
    if (!databases().current) runtime::fatal(0, runtime::msg::kNoCurrentDatabase);
    return *databases().current;
}

const edb::Field& field_or_fatal(const OpenDatabase& db, const std::string& name) {
    const edb::Field* field = db.layout.find(name);
    if (!field) runtime::fatal(0, runtime::msg::kNoSuchField);
    return *field;
}

DbValue empty_value(const edb::Field& field) {
    if (field.type == edb::FieldType::Integer) return int32_t{0};
    return std::string();
}

}  // namespace

// Returns 1 and makes the new database current, with its cursor on record 0. It returns 0 for a
// reused alias, a file that will not open, a file already open under another path, or a bad
// layout.
int db_open(const std::string& path, const std::string& alias) {
    Databases& dbs = databases();
    // An alias names one database: a second open under it would hide the first.
    for (const auto& db : dbs.open)
        if (db->alias == alias) return 0;
    auto file = DbFile::open_shared(path);
    if (!file) return 0;
    for (const auto& db : dbs.open)
        if (db->file.same_file(*file)) return 0;
    auto layout = read_layout(*file);
    if (!layout) return 0;
    dbs.open.push_back(std::make_unique<OpenDatabase>(OpenDatabase{alias, std::move(*file), std::move(*layout)}));
    dbs.current = dbs.open.back().get();
    return 1;
}

void db_go_first() { current_or_fatal().current = 0; }

// Finds the database by alias, not through `current`, and reports kNoCurrentDatabase for an
// unknown alias. Past the end it gives 0 for an integer field and "" for a text field.
DbValue db_read_field(const std::string& field_name, const std::string& alias) {
    Databases& dbs = databases();
    auto it = std::find_if(dbs.open.begin(), dbs.open.end(), [&](const auto& db) { return db->alias == alias; });
    if (it == dbs.open.end()) runtime::fatal(0, runtime::msg::kNoCurrentDatabase);
    const OpenDatabase& db = **it;
    const edb::Field& field = field_or_fatal(db, field_name);
    if (db.past_end()) return empty_value(field);
    std::vector<unsigned char> stored(field.width);
    // Another process may have cut the file since the open: read nothing then.
    if (!db.file.read_at(db.field_offset(field), stored.data(), stored.size())) return empty_value(field);
    if (field.type == edb::FieldType::Integer) return edb::decode_integer(stored);
    return edb::decode_text(stored);
}

// Writes only through the current database. Integer fields are refused with 0.
int db_write_field(const std::string& field_name, const std::string& value) {
    OpenDatabase& db = current_or_fatal();
    const edb::Field& field = field_or_fatal(db, field_name);
    // A text goes only into a text field; past the last record there is nothing to write.
    if (db.past_end() || field.type != edb::FieldType::Text) return 0;
    std::vector<unsigned char> stored = edb::encode_text(value, field.width);
    return db.file.write_at(db.field_offset(field), stored.data(), stored.size()) ? 1 : 0;
}

// Moves forward and clamps at the end. For example, with 10 records, cursor 8 and count 5, room is
// 2, so the cursor lands on 10, past the end, and the call still returns 1.
int db_skip(int count) {
    OpenDatabase& db = current_or_fatal();
    if (count < 1 || db.past_end()) return 0;
    uint32_t room = db.layout.record_count - db.current;
    db.current += std::min<uint32_t>(room, static_cast<uint32_t>(count));
    return 1;
}

// Clearing the vector destroys each DbFile, which closes its handle.
void db_close_all() {
    databases().current = nullptr;
    databases().open.clear();
}

// The run time's database commands.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

// A field value carries its type: text fields give text, integer fields integers.
using DbValue = std::variant<std::string, int32_t>;

// Opens for reading and writing, shared, no password; 1 when open.
int db_open(const std::string& path, const std::string& alias);
void db_go_first();
// The field of the current record of the database open under the alias; the empty value
// past the last record. Unknown alias or field is fatal.
DbValue db_read_field(const std::string& field, const std::string& alias);
// Writes the field of the current record of the current database, at once; 1 when written.
int db_write_field(const std::string& field, const std::string& value);
// Moves one record on; stays past the last record. 1 when moved.
int db_skip(int count = 1);
// Closes every open database: the run time's end processing (and a fresh process in tests).
void db_close_all();

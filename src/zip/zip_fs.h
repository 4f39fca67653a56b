// The few file-system operations the extraction needs; paths are GBK with "\" separators.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "runtime/os_file.h"

namespace zipfs {

// Seconds since 1970-01-01 UTC.
struct FileTimes {
    int64_t modified;
    int64_t accessed;
    int64_t created;  // ignored where the file system keeps no creation time
};

using File = OsFile;

bool exists(const std::string& path);
// Creates the folder and every missing parent; true when it stands as a folder afterwards.
bool make_folders(const std::string& path);
// Creates the file, or truncates one that stands there (read-only, hidden and system ones
// too, whose attributes are cleared first); write access only, shared with nobody.
File replace_file(const std::string& path);
bool write_all(const File& file, const void* data, size_t size);
// Once the data is written: the three times, and normal attributes (no archive bit).
bool finish_file(const File& file, const FileTimes& times);

// Opens an existing file for reading; others may read it too.
File open_for_read(const std::string& path);
// Reads up to `size` bytes at `offset`: the count read, 0 at the end of the file, -1 on error.
int64_t read_at(const File& file, uint64_t offset, void* data, size_t size);
// The file's size, -1 on error.
int64_t file_size(const File& file);

// A UTF-8 text in code page 936 (GBK); none when it is not valid UTF-8 or holds a character
// that 936 lacks (no look-alike stands in for it).
std::optional<std::string> utf8_to_gbk(const std::string& utf8);

}  // namespace zipfs

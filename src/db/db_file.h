// A database file held open for shared reading and writing by offset (the backend behind it); moved, never copied.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "runtime/os_file.h"

class DbFile {
public:
    // Opens an existing file for reading and writing, letting other processes open it too.
    // A relative path resolves against the current folder.
    static std::optional<DbFile> open_shared(const std::string& path);

    std::optional<uint64_t> size() const;
    bool read_at(uint64_t offset, void* out, size_t count) const;
    // Goes to the file at once: no buffering of our own.
    bool write_at(uint64_t offset, const void* in, size_t count);
    // The same file on disk, however its path was spelled.
    bool same_file(const DbFile& other) const { return identity_ == other.identity_; }

private:
    struct Identity {
        uint64_t volume = 0, index = 0;
        bool operator==(const Identity&) const = default;
    };
    DbFile(OsFile file, Identity identity) : file_(std::move(file)), identity_(identity) {}

    OsFile file_;
    Identity identity_;
};

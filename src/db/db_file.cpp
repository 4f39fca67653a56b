// Ownership of the database file's handle: moved, never copied, closed once.
#include "db_file.h"

#include <utility>

DbFile::DbFile(DbFile&& other) noexcept
    : handle_(std::exchange(other.handle_, kNoHandle)), identity_(other.identity_) {}

DbFile& DbFile::operator=(DbFile&& other) noexcept {
    if (this != &other) {
        close();
        handle_ = std::exchange(other.handle_, kNoHandle);
        identity_ = other.identity_;
    }
    return *this;
}

DbFile::~DbFile() { close(); }

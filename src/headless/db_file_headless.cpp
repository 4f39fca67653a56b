// The database file on POSIX, with the program's Windows paths mapped as the headless backend maps them.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "db/db_file.h"
#include "headless/headless.h"

std::optional<DbFile> DbFile::open_shared(const std::string& path) {
    if (path.empty()) return std::nullopt;
    std::string native = headless::host_path(path);
    int fd = ::open(native.c_str(), O_RDWR | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    return DbFile(fd, Identity{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)});
}

void DbFile::close() {
    if (handle_ != kNoHandle) ::close(static_cast<int>(handle_));
    handle_ = kNoHandle;
}

std::optional<uint64_t> DbFile::size() const {
    struct stat st {};
    if (::fstat(static_cast<int>(handle_), &st) != 0) return std::nullopt;
    return static_cast<uint64_t>(st.st_size);
}

bool DbFile::read_at(uint64_t offset, void* out, size_t count) const {
    auto* p = static_cast<char*>(out);
    while (count > 0) {
        ssize_t n = ::pread(static_cast<int>(handle_), p, count, static_cast<off_t>(offset));
        if (n <= 0) return false;
        p += n, offset += static_cast<uint64_t>(n), count -= static_cast<size_t>(n);
    }
    return true;
}

bool DbFile::write_at(uint64_t offset, const void* in, size_t count) {
    auto* p = static_cast<const char*>(in);
    while (count > 0) {
        ssize_t n = ::pwrite(static_cast<int>(handle_), p, count, static_cast<off_t>(offset));
        if (n <= 0) return false;
        p += n, offset += static_cast<uint64_t>(n), count -= static_cast<size_t>(n);
    }
    return true;
}

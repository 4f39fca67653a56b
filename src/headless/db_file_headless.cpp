// The database file on POSIX, with the program's Windows paths mapped as the headless backend maps them.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "db/db_file.h"
#include "headless/headless.h"
#include "headless/host_io.h"

// An empty path is refused. The file is opened read-write without O_CREAT, so a missing file gives
// no DbFile, and a directory or other non-regular file is refused. The device and inode numbers
// form the identity that same_file compares.
std::optional<DbFile> DbFile::open_shared(const std::string& path) {
    if (path.empty()) return std::nullopt;
    std::string native = headless::host_path(path);
    OsFile file(::open(native.c_str(), O_RDWR | O_CLOEXEC));
    if (!file) return std::nullopt;
    struct stat st {};
    if (::fstat(static_cast<int>(file.get()), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    return DbFile(std::move(file), Identity{static_cast<uint64_t>(st.st_dev), static_cast<uint64_t>(st.st_ino)});
}

// Asks the open descriptor each time, so a file cut after the open reports its new size.
std::optional<uint64_t> DbFile::size() const {
    struct stat st {};
    if (::fstat(static_cast<int>(file_.get()), &st) != 0) return std::nullopt;
    return static_cast<uint64_t>(st.st_size);
}

bool DbFile::read_at(uint64_t offset, void* out, size_t count) const {
    return host_io::read_all_at(static_cast<int>(file_.get()), offset, out, count);
}

bool DbFile::write_at(uint64_t offset, const void* in, size_t count) {
    // The call is counted even when the write that follows would have failed anyway.
    if (headless::call_fails("db_file_write")) return false;  // a full or failing disk, in tests
    return host_io::write_all_at(static_cast<int>(file_.get()), offset, in, count);
}

// POSIX I/O of the test host: EINTR retried in one place; the engines' OS files closed.
#include "host_io.h"

#include <unistd.h>

#include <cerrno>

#include "runtime/os_file.h"

namespace host_io {
namespace {

template <typename Call>
ssize_t retried(Call call) {
    for (;;) {
        const ssize_t n = call();
        if (n >= 0 || errno != EINTR) return n;
    }
}

// Repeats a partial transfer until all is done; false on an error or no progress.
template <typename Step>
bool whole(size_t size, Step step) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = retried([&] { return step(done); });
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

int64_t read_some_at(int fd, uint64_t offset, void* data, size_t size) {
    return retried([&] { return ::pread(fd, data, size, static_cast<off_t>(offset)); });
}

bool read_all_at(int fd, uint64_t offset, void* data, size_t size) {
    auto* p = static_cast<char*>(data);
    return whole(size, [&](size_t done) {
        return ::pread(fd, p + done, size - done, static_cast<off_t>(offset + done));
    });
}

bool write_all_at(int fd, uint64_t offset, const void* data, size_t size) {
    const auto* p = static_cast<const char*>(data);
    return whole(size, [&](size_t done) {
        return ::pwrite(fd, p + done, size - done, static_cast<off_t>(offset + done));
    });
}

bool write_all(int fd, const void* data, size_t size) {
    const auto* p = static_cast<const char*>(data);
    return whole(size, [&](size_t done) { return ::write(fd, p + done, size - done); });
}

}  // namespace host_io

void OsFileTraits::close(Type file) { ::close(static_cast<int>(file)); }

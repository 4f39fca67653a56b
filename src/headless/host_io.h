// POSIX I/O of the test host's files; a call cut short by a signal is retried here, once for all.
#pragma once

#include <cstddef>
#include <cstdint>

namespace host_io {

// Up to `size` bytes at `offset`: the count read, 0 at the end of the file, -1 on error.
int64_t read_some_at(int fd, uint64_t offset, void* data, size_t size);
// All `size` bytes at `offset`, or false.
bool read_all_at(int fd, uint64_t offset, void* data, size_t size);
bool write_all_at(int fd, uint64_t offset, const void* data, size_t size);
// All `size` bytes at the file's position, or false.
bool write_all(int fd, const void* data, size_t size);

}  // namespace host_io

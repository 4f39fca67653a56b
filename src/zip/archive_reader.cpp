// minizip's file functions over positioned reads. The reader seeks before every read: entry
// data comes in 16 KB pieces, which go straight into the reader's buffer in one call each;
// headers come a few bytes at a time, which two small windows serve (one stays on the
// central directory, one on the local header the reader visits between its records).
#include "archive_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "zip_fs.h"

namespace zipcore {
namespace {

constexpr size_t kWindowSize = 8 * 1024;  // larger reads bypass the windows

struct Window {
    std::vector<unsigned char> bytes = std::vector<unsigned char>(kWindowSize);
    uint64_t start = 0;  // file offset of bytes[0]
    size_t size = 0;     // valid bytes

    bool holds(uint64_t offset) const { return offset >= start && offset < start + size; }
};

class ArchiveFile {
public:
    explicit ArchiveFile(zipfs::File file) : file_(std::move(file)) {}

    size_t read(unsigned char* out, size_t size) {
        if (size >= kWindowSize) return read_direct(out, size);
        size_t done = 0;
        while (done < size) {
            Window* w = window_at_position();
            if (!w) break;
            size_t at = static_cast<size_t>(position_ - w->start);
            size_t n = std::min(size - done, w->size - at);
            std::memcpy(out + done, w->bytes.data() + at, n);
            done += n;
            position_ += n;
        }
        return done;
    }

    uint64_t tell() const { return position_; }
    void seek_to(uint64_t offset) { position_ = offset; }
    bool seek_from_end(uint64_t offset) {
        int64_t size = zipfs::file_size(file_);
        if (size < 0) return false;
        position_ = static_cast<uint64_t>(size) + offset;
        return true;
    }
    bool failed() const { return failed_; }

private:
    size_t read_direct(unsigned char* out, size_t size) {
        size_t done = 0;
        while (done < size) {
            int64_t n = zipfs::read_at(file_, position_, out + done, size - done);
            if (n <= 0) {
                failed_ = failed_ || n < 0;
                break;
            }
            done += static_cast<size_t>(n);
            position_ += static_cast<uint64_t>(n);
        }
        return done;
    }

    // The window holding the position, refilling the one used less recently.
    Window* window_at_position() {
        for (size_t i = 0; i < 2; ++i) {
            if (windows_[i].holds(position_)) {
                last_used_ = i;
                return &windows_[i];
            }
        }
        last_used_ = 1 - last_used_;
        Window& w = windows_[last_used_];
        int64_t n = zipfs::read_at(file_, position_, w.bytes.data(), w.bytes.size());
        w.start = position_;
        w.size = n > 0 ? static_cast<size_t>(n) : 0;
        failed_ = failed_ || n < 0;
        return w.size > 0 ? &w : nullptr;
    }

    zipfs::File file_;
    Window windows_[2];
    size_t last_used_ = 0;
    uint64_t position_ = 0;
    bool failed_ = false;
};

ArchiveFile* as_archive(voidpf stream) { return static_cast<ArchiveFile*>(stream); }

voidpf ZCALLBACK open_file(voidpf, const void* path, int) {
    zipfs::File file = zipfs::open_for_read(static_cast<const char*>(path));
    return file ? new ArchiveFile(std::move(file)) : nullptr;
}

uLong ZCALLBACK read_file(voidpf, voidpf stream, void* buffer, uLong size) {
    return static_cast<uLong>(as_archive(stream)->read(static_cast<unsigned char*>(buffer), size));
}

uLong ZCALLBACK write_refused(voidpf, voidpf, const void*, uLong) { return 0; }

ZPOS64_T ZCALLBACK tell_file(voidpf, voidpf stream) { return as_archive(stream)->tell(); }

long ZCALLBACK seek_file(voidpf, voidpf stream, ZPOS64_T offset, int origin) {
    ArchiveFile* file = as_archive(stream);
    switch (origin) {
        case ZLIB_FILEFUNC_SEEK_SET: file->seek_to(offset); return 0;
        case ZLIB_FILEFUNC_SEEK_CUR: file->seek_to(file->tell() + offset); return 0;
        case ZLIB_FILEFUNC_SEEK_END: return file->seek_from_end(offset) ? 0 : -1;
        default: return -1;
    }
}

int ZCALLBACK close_file(voidpf, voidpf stream) {
    delete as_archive(stream);
    return 0;
}

int ZCALLBACK file_error(voidpf, voidpf stream) { return as_archive(stream)->failed() ? 1 : 0; }

}  // namespace

unzFile open_archive(const std::string& path) {
    zlib_filefunc64_def io{open_file, read_file, write_refused, tell_file,
                           seek_file, close_file, file_error, nullptr};
    return unzOpen2_64(path.c_str(), &io);
}

}  // namespace zipcore

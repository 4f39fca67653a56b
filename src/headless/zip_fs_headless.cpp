// File-system operations of the extraction on POSIX (the native test build), on the same
// host mapping of the program's Windows paths as the headless backend's other file services.
#include "zip/zip_fs.h"

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include "headless/headless.h"
#include "headless/host_io.h"
#include "platform/unique_handle.h"

namespace zipfs {
namespace {

std::string posix_path(const std::string& path) { return headless::host_path(path); }

bool is_folder(const std::string& posix) {
    struct stat st;
    return ::stat(posix.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

struct IconvTraits {
    using Type = iconv_t;
    static Type empty() { return reinterpret_cast<iconv_t>(-1); }  // iconv_open's failure
    static void close(Type cd) { iconv_close(cd); }
};

}  // namespace

bool exists(const std::string& path) {
    struct stat st;
    return ::stat(posix_path(path).c_str(), &st) == 0;
}

bool make_folders(const std::string& path) {
    std::string posix = posix_path(path);
    if (::mkdir(posix.c_str(), 0777) == 0) return true;
    if (errno != EEXIST) {
        // Outermost first; a level that already stands (or cannot be made) shows in the last check.
        for (size_t i = 1; i < posix.size(); ++i)
            if (posix[i] == '/') ::mkdir(posix.substr(0, i).c_str(), 0777);
        ::mkdir(posix.c_str(), 0777);
    }
    return is_folder(posix);
}

File replace_file(const std::string& path) {
    std::string posix = posix_path(path);
    auto create = [&] { return ::open(posix.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666); };
    int fd = create();
    // A file without write permission stands for a read-only one: make it writable and retry.
    struct stat st;
    if (fd < 0 && errno == EACCES && ::stat(posix.c_str(), &st) == 0 &&
        ::chmod(posix.c_str(), (st.st_mode & 07777) | S_IWUSR) == 0)
        fd = create();
    return File(fd);
}

bool write_all(const File& file, const void* data, size_t size) {
    return host_io::write_all(static_cast<int>(file.get()), data, size);
}

bool finish_file(const File& file, const FileTimes& times) {
    // Normal attributes: writable, also where a privileged caller could truncate a read-only
    // file without making it writable first. No creation time here.
    const int fd = static_cast<int>(file.get());
    struct stat st;
    if (::fstat(fd, &st) == 0 && !(st.st_mode & S_IWUSR)) ::fchmod(fd, (st.st_mode & 07777) | S_IWUSR);
    struct timespec ts[2] = {};
    ts[0].tv_sec = static_cast<time_t>(times.accessed);
    ts[1].tv_sec = static_cast<time_t>(times.modified);
    return ::futimens(fd, ts) == 0;
}

File open_for_read(const std::string& path) {
    return File(::open(posix_path(path).c_str(), O_RDONLY | O_CLOEXEC));
}

int64_t read_at(const File& file, uint64_t offset, void* data, size_t size) {
    return host_io::read_some_at(static_cast<int>(file.get()), offset, data, size);
}

int64_t file_size(const File& file) {
    struct stat st;
    return ::fstat(static_cast<int>(file.get()), &st) == 0 ? st.st_size : -1;
}

std::optional<std::string> utf8_to_gbk(const std::string& utf8) {
    UniqueHandle<IconvTraits> cd(iconv_open("CP936", "UTF-8"));
    if (!cd) return std::nullopt;
    // A GBK text is never longer than its UTF-8 form.
    std::string gbk(utf8.size(), '\0');
    char* in = const_cast<char*>(utf8.data());
    size_t in_left = utf8.size();
    char* out = gbk.data();
    size_t out_left = gbk.size();
    // Invalid UTF-8 and characters 936 lacks both fail (no //TRANSLIT); so does a cut-off sequence.
    if (iconv(cd.get(), &in, &in_left, &out, &out_left) == static_cast<size_t>(-1) || in_left != 0)
        return std::nullopt;
    gbk.resize(gbk.size() - out_left);
    return gbk;
}

}  // namespace zipfs

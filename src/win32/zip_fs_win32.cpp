// File-system operations of the extraction on Windows: ANSI (GBK) paths, the A functions.
#include "zip/zip_fs.h"

#include <windows.h>

#include "runtime/gbk.h"

namespace zipfs {
namespace {

HANDLE as_handle(intptr_t file) { return reinterpret_cast<HANDLE>(file); }

FILETIME to_filetime(int64_t unix_seconds) {
    // FILETIME counts 100 ns steps from 1601-01-01.
    constexpr int64_t kSecondsFrom1601To1970 = 11644473600;
    ULARGE_INTEGER v;
    v.QuadPart = static_cast<ULONGLONG>((unix_seconds + kSecondsFrom1601To1970) * 10000000);
    FILETIME ft;
    ft.dwLowDateTime = v.LowPart;
    ft.dwHighDateTime = v.HighPart;
    return ft;
}

bool is_folder(const std::string& path) {
    DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

bool exists(const std::string& path) {
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

bool make_folders(const std::string& path) {
    // Outermost first; levels that stand already (or a drive) simply fail to be created.
    for_each_path_separator(path, [&](size_t i) {
        if (i > 0) CreateDirectoryA(path.substr(0, i).c_str(), nullptr);
    });
    CreateDirectoryA(path.c_str(), nullptr);
    return is_folder(path);
}

void set_normal_attributes(const std::string& path) {
    SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL);
}

File create_for_write(const std::string& path) {
    HANDLE h = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    return File(reinterpret_cast<intptr_t>(h));
}

bool write_all(const File& file, const void* data, size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        DWORD chunk = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
        DWORD written = 0;
        if (!WriteFile(as_handle(file.get()), p, chunk, &written, nullptr) || written == 0)
            return false;
        p += written;
        size -= written;
    }
    return true;
}

bool set_times(const File& file, const FileTimes& times) {
    FILETIME created = to_filetime(times.created);
    FILETIME accessed = to_filetime(times.accessed);
    FILETIME modified = to_filetime(times.modified);
    return SetFileTime(as_handle(file.get()), &created, &accessed, &modified) != 0;
}

File open_for_read(const std::string& path) {
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    return File(reinterpret_cast<intptr_t>(h));
}

int64_t read_at(const File& file, uint64_t offset, void* data, size_t size) {
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    DWORD chunk = size > 0x40000000 ? 0x40000000 : static_cast<DWORD>(size);
    DWORD read = 0;
    if (ReadFile(as_handle(file.get()), data, chunk, &read, &at)) return read;
    return GetLastError() == ERROR_HANDLE_EOF ? 0 : -1;
}

int64_t file_size(const File& file) {
    LARGE_INTEGER size;
    return GetFileSizeEx(as_handle(file.get()), &size) ? size.QuadPart : -1;
}

}  // namespace zipfs

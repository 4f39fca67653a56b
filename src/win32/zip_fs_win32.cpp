// File-system operations of the extraction on Windows: ANSI (GBK) paths, the A functions.
#include "zip/zip_fs.h"

#include <windows.h>

#include "code_page.h"
#include "runtime/gbk.h"

namespace zipfs {
namespace {

HANDLE as_handle(intptr_t file) { return reinterpret_cast<HANDLE>(file); }

// FILETIME's count: 100 ns steps from 1601-01-01.
LONGLONG to_filetime(int64_t unix_seconds) {
    constexpr int64_t kSecondsFrom1601To1970 = 11644473600;
    return (unix_seconds + kSecondsFrom1601To1970) * 10000000;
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
    // One call where the parent stands (every folder entry of an archive in order); a folder
    // that is already there still has to be told from a file of that name.
    if (CreateDirectoryA(path.c_str(), nullptr)) return true;
    if (GetLastError() != ERROR_ALREADY_EXISTS) {
        // Outermost first; levels that stand already (or a drive) simply fail to be created.
        for_each_path_separator(path, [&](size_t i) {
            if (i > 0) CreateDirectoryA(path.substr(0, i).c_str(), nullptr);
        });
        if (CreateDirectoryA(path.c_str(), nullptr)) return true;
    }
    return is_folder(path);
}

File replace_file(const std::string& path) {
    auto create = [&] {
        return CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                           FILE_ATTRIBUTE_NORMAL, nullptr);
    };
    HANDLE h = create();
    // A read-only file refuses to be truncated, and so does a hidden or system one asked
    // for without those bits; only then is there an attribute to clear.
    if (h == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED &&
        SetFileAttributesA(path.c_str(), FILE_ATTRIBUTE_NORMAL))
        h = create();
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

bool finish_file(const File& file, const FileTimes& times) {
    // Times and attributes in one call on the open handle, not two by path.
    FILE_BASIC_INFO info{};
    info.CreationTime.QuadPart = to_filetime(times.created);
    info.LastAccessTime.QuadPart = to_filetime(times.accessed);
    info.LastWriteTime.QuadPart = to_filetime(times.modified);
    info.FileAttributes = FILE_ATTRIBUTE_NORMAL;
    return SetFileInformationByHandle(as_handle(file.get()), FileBasicInfo, &info, sizeof info) != 0;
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

std::optional<std::string> utf8_to_gbk(const std::string& utf8) {
    if (utf8.empty()) return std::string();
    const int length = static_cast<int>(utf8.size());
    const int wide_length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, nullptr, 0);
    if (wide_length == 0) return std::nullopt;
    std::wstring wide(static_cast<size_t>(wide_length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, wide.data(), wide_length);
    // No best fit: a character 936 lacks must not become a look-alike such as "?" or "."
    // that the name checks would then read as something else.
    BOOL lacking = FALSE;
    const int gbk_length = WideCharToMultiByte(kGbkCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), wide_length,
                                               nullptr, 0, nullptr, &lacking);
    if (gbk_length == 0 || lacking) return std::nullopt;
    std::string gbk(static_cast<size_t>(gbk_length), '\0');
    WideCharToMultiByte(kGbkCodePage, WC_NO_BEST_FIT_CHARS, wide.data(), wide_length, gbk.data(), gbk_length,
                        nullptr, nullptr);
    return gbk;
}

}  // namespace zipfs

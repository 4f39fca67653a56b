// The database file on Windows: ANSI (GBK) paths, shared read and write.
#include <windows.h>

#include "db/db_file.h"

namespace {
HANDLE as_handle(intptr_t h) { return reinterpret_cast<HANDLE>(h); }

// Splits the 64-bit offset into the low and high DWORDs that positioned I/O takes. For example,
// 0x100000010 gives Offset 0x10 and OffsetHigh 1.
OVERLAPPED at(uint64_t offset) {
    OVERLAPPED o{};
    o.Offset = static_cast<DWORD>(offset);
    o.OffsetHigh = static_cast<DWORD>(offset >> 32);
    return o;
}
}  // namespace

std::optional<DbFile> DbFile::open_shared(const std::string& path) {
    // An empty path fails before any system call.
    if (path.empty()) return std::nullopt;
    // OPEN_EXISTING means a missing file fails rather than being created. The share flags let
    // other handles read and write the file at the same time.
    HANDLE h = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                           nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    OsFile file(reinterpret_cast<intptr_t>(h));
    if (!file) return std::nullopt;
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(h, &info) || (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return std::nullopt;
    // The volume serial number plus the 64-bit file index identify the same file, whatever path
    // reached it.
    Identity id{info.dwVolumeSerialNumber,
                (static_cast<uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
    return DbFile(std::move(file), id);
}

std::optional<uint64_t> DbFile::size() const {
    LARGE_INTEGER n{};
    if (!GetFileSizeEx(as_handle(file_.get()), &n)) return std::nullopt;
    return static_cast<uint64_t>(n.QuadPart);
}

bool DbFile::read_at(uint64_t offset, void* out, size_t count) const {
    OVERLAPPED o = at(offset);
    DWORD done = 0;
    // Succeeds only when the whole count was transferred, so a read stopped short by the end of
    // the file returns false.
    return ReadFile(as_handle(file_.get()), out, static_cast<DWORD>(count), &done, &o) && done == count;
}

bool DbFile::write_at(uint64_t offset, const void* in, size_t count) {
    OVERLAPPED o = at(offset);
    DWORD done = 0;
    return WriteFile(as_handle(file_.get()), in, static_cast<DWORD>(count), &done, &o) && done == count;
}

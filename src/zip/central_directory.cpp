// The central directory checked as a whole. A 16-bit entry count that wrapped past 65,535
// ends the reader's walk early, and many central records can point at one local entry (a
// small archive that unpacks to gigabytes): both look like a sound archive entry by entry.
#include "central_directory.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "zip_fs.h"

namespace zipcore {
namespace {

constexpr uint64_t kLocalHeaderSize = 30;
constexpr uint64_t kCentralRecordSize = 46;
constexpr uint64_t kMaxEndSearch = 0xFFFF;  // how far back minizip looks for the end record
constexpr size_t kEndRecordSize = 22;
constexpr size_t kZip64LocatorSize = 20;
constexpr size_t kZip64EndRecordSize = 56;

uint64_t read_le(const unsigned char* p, int bytes) {
    uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

uint64_t saturating_add(uint64_t a, uint64_t b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; }

// The local header and data of the reader's current entry: [first, second).
std::optional<std::pair<uint64_t, uint64_t>> local_extent(unzFile zip, const unz_file_info64& info) {
    // Raw: only the local header is read and checked against the central record.
    if (unzOpenCurrentFile2(zip, nullptr, nullptr, 1) != UNZ_OK) return std::nullopt;
    const uint64_t data = unzGetCurrentFileZStreamPos64(zip);
    const int extra = unzGetLocalExtrafield(zip, nullptr, 0);
    unzCloseCurrentFile(zip);
    const uint64_t header = kLocalHeaderSize + info.size_filename + static_cast<uint64_t>(std::max(extra, 0));
    if (extra < 0 || data < header) return std::nullopt;
    return std::make_pair(data - header, saturating_add(data, info.compressed_size));
}

// The highest offset of the 4-byte signature in the bytes, as minizip searches for it.
std::optional<size_t> last_signature(const std::vector<unsigned char>& bytes, uint32_t signature) {
    for (size_t i = bytes.size() >= 4 ? bytes.size() - 4 + 1 : 0; i-- > 0;)
        if (read_le(&bytes[i], 4) == signature) return i;
    return std::nullopt;
}

bool read_exact(const zipfs::File& file, uint64_t offset, unsigned char* out, size_t size) {
    return zipfs::read_at(file, offset, out, size) == static_cast<int64_t>(size);
}

}  // namespace

Survey survey_entries(unzFile zip) {
    Survey survey;
    std::vector<std::pair<uint64_t, uint64_t>> extents;
    // An entry whose local header cannot be read fails the extraction when its turn comes,
    // and no later entry is written: the extents stop there, the count goes on.
    bool readable = true;
    for (int err = unzGoToFirstFile(zip); err == UNZ_OK; err = unzGoToNextFile(zip)) {
        ++survey.count;
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(zip, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) {
            readable = false;
            continue;
        }
        survey.walk_end = unzGetOffset64(zip) + kCentralRecordSize + info.size_filename +
                          info.size_file_extra + info.size_file_comment;
        auto extent = readable ? local_extent(zip, info) : std::nullopt;
        if (extent) extents.push_back(*extent);
        readable = readable && extent;
    }
    std::sort(extents.begin(), extents.end());
    for (size_t i = 1; i < extents.size(); ++i)
        if (extents[i].first < extents[i - 1].second) survey.overlapping = true;
    return survey;
}

std::optional<uint64_t> central_directory_end(const std::string& archive) {
    zipfs::File file = zipfs::open_for_read(archive);
    const int64_t size = file ? zipfs::file_size(file) : -1;
    if (size < 0) return std::nullopt;
    const uint64_t tail_start = static_cast<uint64_t>(size) - std::min<uint64_t>(size, kMaxEndSearch);
    std::vector<unsigned char> tail(static_cast<size_t>(static_cast<uint64_t>(size) - tail_start));
    if (!read_exact(file, tail_start, tail.data(), tail.size())) return std::nullopt;

    // minizip takes the zip64 end record whenever a locator leads to one.
    if (auto locator = last_signature(tail, 0x07064B50);
        locator && *locator + kZip64LocatorSize <= tail.size()) {
        const unsigned char* l = &tail[*locator];
        unsigned char record[kZip64EndRecordSize];
        if (read_le(l + 4, 4) == 0 && read_le(l + 16, 4) == 1 &&
            read_exact(file, read_le(l + 8, 8), record, sizeof record) && read_le(record, 4) == 0x06064B50)
            return saturating_add(read_le(record + 48, 8), read_le(record + 40, 8));
    }
    auto end = last_signature(tail, 0x06054B50);
    if (!end || *end + kEndRecordSize > tail.size()) return std::nullopt;
    const unsigned char* e = &tail[*end];
    return read_le(e + 16, 4) + read_le(e + 12, 4);
}

}  // namespace zipcore

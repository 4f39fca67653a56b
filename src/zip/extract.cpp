// The extraction walk on minizip's unzip reader.
//
// Faults the reader or this walk meet inside an entry all fail the extraction (result 0) at
// that entry, before anything of it is written where possible:
// - a local header that lacks its signature or disagrees with the central record in method,
//   CRC-32, sizes or name length (the reader checks this when the entry is opened);
// - a method other than stored (0) or deflated (8), and an encrypted entry (no password
//   can be given): neither can be turned into the file's bytes;
// - a corrupt deflate stream, fewer bytes than the central record promises, or a CRC-32
//   mismatch: the file is left as written, without its times;
// - a name that could reach outside the target folder, or that Windows would not write as named;
//   a name stored in UTF-8 is judged as the GBK name it becomes, and one GBK cannot express
//   is refused too.
// Faults of the archive as a whole fail it too: entries whose data overlap, before anything
// is written; a walk of the central directory that ends short of where the end record says
// it ends, after the entries it reached.
#include "extract.h"

#include <unzip.h>

#include <cstdint>
#include <vector>

#include "archive_reader.h"
#include "central_directory.h"
#include "entry_name.h"
#include "entry_path.h"
#include "entry_times.h"
#include "platform/unique_handle.h"
#include "runtime/little_endian.h"
#include "zip_fs.h"

namespace zipcore {
namespace {

using Unzip = UniqueHandle<NullEmptyTraits<unzFile, unzClose>>;

// The archive's current entry opened for reading; closing it unchecked drops its verdict.
using CurrentEntry = UniqueHandle<NullEmptyTraits<unzFile, unzCloseCurrentFile>>;

constexpr uint32_t kLocalHeaderSignature = 0x04034B50;
constexpr size_t kLocalHeaderSize = 30;
constexpr size_t kLocalNameLengthOffset = 26;
constexpr uint32_t kDosDirectoryAttribute = 0x10;
constexpr uint32_t kUnixDirectoryTypeBit = 1u << 30;
constexpr uLong kEncryptedFlag = 0x0001;
constexpr size_t kCopyBufferSize = 256 * 1024;
constexpr size_t kMaxFieldSize = 0xFFFF;  // the limit of the name and extra-field lengths


// A ZIP file begins with the local header of a first entry that has a name.
bool begins_with_named_local_header(const std::string& archive) {
    zipfs::File file = zipfs::open_for_read(archive);
    unsigned char header[kLocalHeaderSize];
    if (!file || zipfs::read_at(file, 0, header, sizeof header) != int64_t{sizeof header})
        return false;
    return read_le(header, 4) == kLocalHeaderSignature &&
           read_le(header + kLocalNameLengthOffset, 2) != 0;
}

// By the DOS directory attribute, by the Unix directory type of an archive made on Unix, or,
// for writers that set neither, by the name's trailing "/" (a file could not be named so).
bool is_folder_entry(const unz_file_info64& info, const std::string& name) {
    return (info.external_fa & (kDosDirectoryAttribute | kUnixDirectoryTypeBit)) != 0 ||
           (!name.empty() && name.back() == '/');
}

class EntryWriter {
public:
    // Processes the archive's current entry; its destination goes to `destination`.
    bool write_current(unzFile zip, const std::string& target, std::string& destination) {
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(zip, &info, name_.data(), name_.size(), central_extra_.data(),
                                    central_extra_.size(), nullptr, 0) != UNZ_OK)
            return false;
        const auto converted =
            entry_name(std::string(name_.data(), info.size_filename), static_cast<uint32_t>(info.flag),
                       central_extra_.data(), info.size_file_extra);
        if (!converted || !is_safe_entry_name(*converted)) return false;
        const std::string& name = *converted;
        if ((info.flag & kEncryptedFlag) ||
            (info.compression_method != 0 && info.compression_method != Z_DEFLATED))
            return false;

        CurrentEntry entry(unzOpenCurrentFile(zip) == UNZ_OK ? zip : nullptr);
        if (!entry) return false;
        destination = destination_path(target, name);
        if (is_folder_entry(info, name)) return zipfs::make_folders(destination);
        return write_file(std::move(entry), info, destination);
    }

private:
    // The file's folder must stand already: the archive lists each folder entry ahead of
    // its files, so none is made here.
    bool write_file(CurrentEntry entry, const unz_file_info64& info, const std::string& path) {
        int extra_size = unzGetLocalExtrafield(entry.get(), nullptr, 0);
        extra_.resize(extra_size > 0 ? static_cast<size_t>(extra_size) : 0);
        if (!extra_.empty() &&
            unzGetLocalExtrafield(entry.get(), extra_.data(), static_cast<unsigned>(extra_size)) !=
                extra_size)
            extra_.clear();

        zipfs::File out = zipfs::replace_file(path);
        if (!out) return false;
        bool copied = copy_data(entry.get(), out, info.uncompressed_size);
        bool intact = unzCloseCurrentFile(entry.release()) == UNZ_OK;  // the CRC-32 verdict
        if (!copied || !intact) return false;

        // The data is what counts; a file system that refuses the times keeps its own.
        zipfs::finish_file(out, entry_times(extra_.data(), extra_.size(),
                                            static_cast<uint32_t>(info.dosDate)));
        return true;
    }

    bool copy_data(unzFile zip, const zipfs::File& out, uint64_t expected) {
        uint64_t total = 0;
        for (;;) {
            int n = unzReadCurrentFile(zip, buffer_.data(), static_cast<unsigned>(buffer_.size()));
            if (n < 0) return false;
            if (n == 0) break;
            if (!zipfs::write_all(out, buffer_.data(), static_cast<size_t>(n))) return false;
            total += static_cast<uint64_t>(n);
        }
        return total == expected;
    }

    std::vector<unsigned char> buffer_ = std::vector<unsigned char>(kCopyBufferSize);
    std::vector<char> name_ = std::vector<char>(kMaxFieldSize);
    std::vector<unsigned char> central_extra_ = std::vector<unsigned char>(kMaxFieldSize);
    std::vector<unsigned char> extra_;
};

}  // namespace

int extract(const std::string& archive, const std::string& target, std::string& current_path,
            const ProgressFn& on_progress) {
    // A failure raises the final event too: 100 once the entries are counted, 0 before.
    auto fail = [&](int result, int percent) {
        on_progress(percent);
        return result;
    };
    if (!zipfs::exists(archive)) return fail(kNoArchive, 0);
    if (!zipfs::make_folders(target)) return fail(kFailed, 0);
    if (!begins_with_named_local_header(archive)) return fail(kFailed, 0);
    Unzip zip(open_archive(archive));
    if (!zip) return fail(kFailed, 0);
    const Survey survey = survey_entries(zip.get());
    const int64_t count = survey.count;
    if (count == 0 || survey.overlapping) return fail(kFailed, 0);

    EntryWriter writer;
    int64_t index = 0;
    for (int err = unzGoToFirstFile(zip.get()); index < count && err == UNZ_OK; ++index) {
        std::string destination;
        if (!writer.write_current(zip.get(), target, destination)) return fail(kFailed, 100);
        current_path = destination;
        if (!on_progress(static_cast<int>(static_cast<double>(index) * 100.0 /
                                          static_cast<double>(count))))
            return kExtracted;
        err = unzGoToNextFile(zip.get());
    }
    // A walk that stops short of the directory's end (a central record that cannot be read,
    // an entry count that wrapped) is a damaged archive: report the failure rather than a
    // partial tree as installed.
    if (index < count || survey.walk_end != central_directory_end(archive)) return fail(kFailed, 100);
    on_progress(100);
    return kExtracted;
}

}  // namespace zipcore

// Host tool: packs the application tree into the archive the installer carries, byte for byte
// the same for the same tree. Usage: pack_payload TREE_DIR ENTRY_LIST OUT_ZIP
#include <zip.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <vector>

#include "payload_times.h"

namespace fs = std::filesystem;

namespace {

// Unix regular file 0600 + archive; Unix directory 0700 + directory.
constexpr uLong kFileAttributes = 0x8180ul << 16 | 0x20;
constexpr uLong kFolderAttributes = 0x41C0ul << 16 | 0x10;
constexpr uLong kVersionMadeBy = 3 << 8 | 30;  // Unix, 3.0: the upper attribute half is a Unix mode
constexpr int kUtcPlus8 = 8 * 3600;

struct ZipCloser {
    void operator()(void* zip) const { zipClose(zip, nullptr); }
};
using ZipWriter = std::unique_ptr<void, ZipCloser>;

void put_le32(std::vector<char>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>(v >> (8 * i)));
}

// The "UT" extended timestamp: flags 7, then mtime (and in the local header atime, ctime).
std::vector<char> ut_field(const EntryTimes& t, bool local) {
    std::vector<char> out = {0x55, 0x54, static_cast<char>(local ? 13 : 5), 0, 7};
    put_le32(out, t.modified);
    if (local) {
        put_le32(out, t.accessed);
        put_le32(out, t.created);
    }
    return out;
}

// The DOS date and time: the modification time as a clock in UTC+8 shows it.
tm_zip dos_clock(uint32_t unix_time) {
    std::time_t local = static_cast<std::time_t>(unix_time) + kUtcPlus8;
    std::tm tm{};
    gmtime_r(&local, &tm);
    tm_zip z{};
    z.tm_sec = static_cast<uInt>(tm.tm_sec);
    z.tm_min = static_cast<uInt>(tm.tm_min);
    z.tm_hour = static_cast<uInt>(tm.tm_hour);
    z.tm_mday = static_cast<uInt>(tm.tm_mday);
    z.tm_mon = static_cast<uInt>(tm.tm_mon);
    z.tm_year = static_cast<uInt>(tm.tm_year + 1900);
    return z;
}

// Raw deflate at level 9. Packing the deflated bytes ourselves keeps the writer from marking
// text files in the internal attributes, which must stay 0.
std::string deflate_raw(const std::string& data) {
    z_stream z{};
    if (deflateInit2(&z, 9, Z_DEFLATED, -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("deflateInit2 failed");
    std::string out(deflateBound(&z, static_cast<uLong>(data.size())), '\0');
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    z.avail_in = static_cast<uInt>(data.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&z, Z_FINISH);
    out.resize(z.total_out);
    deflateEnd(&z);
    if (result != Z_STREAM_END) throw std::runtime_error("deflate failed");
    return out;
}

std::string read_file(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return {std::istreambuf_iterator<char>(in), {}};
}

void add_entry(void* zip, const fs::path& tree, const std::string& name, size_t index) {
    const bool folder = name.back() == '/';
    const EntryTimes times = entry_times(index);
    const std::vector<char> local = ut_field(times, true), central = ut_field(times, false);
    zip_fileinfo info{};
    info.tmz_date = dos_clock(times.modified);
    info.external_fa = folder ? kFolderAttributes : kFileAttributes;
    // Level 9 sets the maximum-compression flag bit (0x0002); folders are stored.
    const int method = folder ? 0 : Z_DEFLATED, level = folder ? 0 : 9;
    if (zipOpenNewFileInZip4_64(zip, name.c_str(), &info, local.data(), static_cast<uInt>(local.size()),
                                central.data(), static_cast<uInt>(central.size()), nullptr, method, level, 1,
                                -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, kVersionMadeBy, 0,
                                0) != ZIP_OK)
        throw std::runtime_error("cannot add " + name);
    uLong crc = 0, size = 0;
    if (!folder) {
        const std::string data = read_file(tree / name);
        const std::string packed = deflate_raw(data);
        crc = crc32(0, reinterpret_cast<const Bytef*>(data.data()), static_cast<uInt>(data.size()));
        size = static_cast<uLong>(data.size());
        if (zipWriteInFileInZip(zip, packed.data(), static_cast<unsigned>(packed.size())) != ZIP_OK)
            throw std::runtime_error("cannot write " + name);
    }
    if (zipCloseFileInZipRaw(zip, size, crc) != ZIP_OK) throw std::runtime_error("cannot finish " + name);
}

}  // namespace

int main(int argc, char** argv) try {
    if (argc != 4) {
        std::cerr << "usage: pack_payload TREE_DIR ENTRY_LIST OUT_ZIP\n";
        return 2;
    }
    const fs::path tree = argv[1];
    std::ifstream list(argv[2], std::ios::binary);
    if (!list) throw std::runtime_error(std::string("cannot read ") + argv[2]);
    fs::remove(argv[3]);
    ZipWriter zip(zipOpen64(argv[3], APPEND_STATUS_CREATE));
    if (!zip) throw std::runtime_error(std::string("cannot create ") + argv[3]);
    size_t index = 0;
    for (std::string name; std::getline(list, name);) add_entry(zip.get(), tree, name, index++);
    if (zipClose(zip.release(), nullptr) != ZIP_OK) throw std::runtime_error("cannot finish the archive");
    return 0;
} catch (const std::exception& e) {
    std::cerr << "pack_payload: " << e.what() << '\n';
    return 1;
}

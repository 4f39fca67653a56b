// One extraction job per run, for timing from outside (natively) or in rounds (under Wine):
// the component's extraction, the same reader inflating into nothing, a plain write-out of the
// same bytes, and the write-out of the embedded archive.
// Usage: extract_tool extract|inflate|write ARCHIVE TARGET_FOLDER   (prints the job's ms)
//        extract_tool rounds N ARCHIVE WORK_FOLDER                  (all jobs, N interleaved rounds)
#include <unzip.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "data/app_archive.h"
#include "platform/files.h"
#include "platform/zip.h"
#include "zip/archive_reader.h"
#include "zip/zip_fs.h"

namespace {

constexpr size_t kBufferSize = 256 * 1024;  // the component's own copy buffer
constexpr size_t kMaxName = 0xFFFF;

using Clock = std::chrono::steady_clock;
double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Walks the archive with the component's reader, as the component does; `take` gets the bytes.
template <typename Take>
bool inflate_each(const std::string& archive, Take take) {
    unzFile zip = zipcore::open_archive(archive);
    if (!zip) return false;
    std::vector<char> name(kMaxName);
    std::vector<unsigned char> buffer(kBufferSize);
    bool ok = true;
    for (int err = unzGoToFirstFile(zip); ok && err == UNZ_OK; err = unzGoToNextFile(zip)) {
        unz_file_info64 info;
        ok = unzGetCurrentFileInfo64(zip, &info, name.data(), kMaxName, nullptr, 0, nullptr, 0) == UNZ_OK &&
             unzOpenCurrentFile(zip) == UNZ_OK;
        if (!ok) break;
        for (int n; (n = unzReadCurrentFile(zip, buffer.data(), kBufferSize)) != 0;) {
            if (n < 0) {
                ok = false;
                break;
            }
            take(buffer.data(), static_cast<size_t>(n));
        }
        ok = unzCloseCurrentFile(zip) == UNZ_OK && ok;
    }
    unzClose(zip);
    return ok;
}

// The floor of the inflation: every entry read through the reader into nothing.
bool inflate_only(const std::string& archive) {
    return inflate_each(archive, [](const unsigned char*, size_t) {});
}

std::string windows_path(const std::string& target, const std::string& name) {
    std::string path = target + "\\" + name;
    std::replace(path.begin() + static_cast<std::ptrdiff_t>(target.size()), path.end(), '/', '\\');
    return path;
}

struct Listed {
    std::string name;  // "/" separators, as stored
    uint64_t size;     // unpacked
};

std::vector<Listed> list_entries(const std::string& archive) {
    std::vector<Listed> entries;
    unzFile zip = zipcore::open_archive(archive);
    if (!zip) return entries;
    std::vector<char> name(kMaxName);
    for (int err = unzGoToFirstFile(zip); err == UNZ_OK; err = unzGoToNextFile(zip)) {
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(zip, &info, name.data(), kMaxName, nullptr, 0, nullptr, 0) != UNZ_OK) break;
        entries.push_back({std::string(name.data(), info.size_filename), info.uncompressed_size});
    }
    unzClose(zip);
    return entries;
}

// Every entry's bytes one after another, in a file that is made once and then read from the
// page cache: the plain write-out's source, costing a copy and no memory of its own (a 24 MB
// heap copy would make the system find that much memory again for the written files).
std::string entry_bytes_file(const std::string& archive, const std::string& target) {
    const std::string path = target + ".bytes";
    if (zipfs::exists(path)) return path;
    zipfs::File out = zipfs::replace_file(path);
    inflate_each(archive, [&](const unsigned char* data, size_t size) { zipfs::write_all(out, data, size); });
    return path;
}

// The floor of the writing: the same folders and bytes, created and written, nothing else.
bool plain_write(const std::vector<Listed>& entries, const std::string& bytes_file, const std::string& target) {
    zipfs::File bytes = zipfs::open_for_read(bytes_file);
    if (!bytes || !zipfs::make_folders(target)) return false;
    std::vector<unsigned char> buffer(kBufferSize);
    uint64_t offset = 0;
    for (const Listed& e : entries) {
        const std::string path = windows_path(target, e.name);
        if (!e.name.empty() && e.name.back() == '/') {
            if (!zipfs::make_folders(path)) return false;
            continue;
        }
        zipfs::File out = zipfs::replace_file(path);
        if (!out) return false;
        for (uint64_t left = e.size; left > 0;) {
            const int64_t n = zipfs::read_at(bytes, offset, buffer.data(), std::min<uint64_t>(left, kBufferSize));
            if (n <= 0 || !zipfs::write_all(out, buffer.data(), static_cast<size_t>(n))) return false;
            offset += static_cast<uint64_t>(n);
            left -= static_cast<uint64_t>(n);
        }
    }
    return true;
}

bool component_extract(const std::string& archive, const std::string& target) {
    return zip_extract({0, 0}, archive, target + "\\") == 1;
}

void remove_tree(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// One job; its time in ms, or a negative value on failure. The plain write-out is timed from
// its list of entries and source of bytes made on, the archive's write-out from its folder made on.
double run_job(const std::string& job, const std::string& archive, const std::string& target) {
    std::vector<Listed> entries;
    std::string bytes_file;
    if (job == "write") {
        entries = list_entries(archive);
        bytes_file = entry_bytes_file(archive, target);
    }
    if (job == "writeout") zipfs::make_folders(target);
    const auto start = Clock::now();
    bool ok = false;
    if (job == "extract") ok = component_extract(archive, target);
    if (job == "inflate") ok = inflate_only(archive);
    if (job == "write") ok = !entries.empty() && plain_write(entries, bytes_file, target);
    if (job == "writeout") ok = write_file(target + "\\qinsui.zip", AppArchive) == 1;
    const double ms = ms_since(start);
    return ok ? ms : -1;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// In-process rounds, for where starting a process costs more than the job (Wine).
int rounds(int count, const std::string& archive, const std::string& work) {
    const char* jobs[] = {"extract", "inflate", "write", "writeout"};
    std::vector<double> ms[4];
    for (int round = 0; round < count; ++round) {
        for (int k = 0; k < 4; ++k) {
            const int j = (k + round) % 4;  // a different order each round
            const std::string target = work + "/out";
            remove_tree(target);
            const double t = run_job(jobs[j], archive, target);
            if (t < 0) {
                std::fprintf(stderr, "%s failed\n", jobs[j]);
                return 1;
            }
            ms[j].push_back(t);
        }
    }
    remove_tree(work + "/out");
    std::remove((work + "/out.bytes").c_str());
    std::printf("%-10s %10s %10s %10s   (%d rounds, ms)\n", "job", "median", "min", "max", count);
    for (int j = 0; j < 4; ++j)
        std::printf("%-10s %10.1f %10.1f %10.1f\n", jobs[j], median(ms[j]),
                    *std::min_element(ms[j].begin(), ms[j].end()), *std::max_element(ms[j].begin(), ms[j].end()));
    const double floor = median(ms[1]) + median(ms[2]);
    std::printf("extract / (inflate + write), medians: %.3fx (target at most 1.10x)\n", median(ms[0]) / floor);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "rounds") == 0) return rounds(std::max(1, std::atoi(argv[2])), argv[3], argv[4]);
    if (argc != 4) {
        std::fprintf(stderr, "usage: extract_tool extract|inflate|write ARCHIVE TARGET\n"
                             "       extract_tool rounds N ARCHIVE WORK_FOLDER\n");
        return 2;
    }
    const double ms = run_job(argv[1], argv[2], argv[3]);
    if (ms < 0) return 1;
    std::printf("%.3f\n", ms);
    return 0;
}

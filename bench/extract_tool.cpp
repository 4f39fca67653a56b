// One extraction job per run, for timing from outside (natively) or in rounds (under Wine):
// the component's extraction, the same reader inflating into nothing, the same reader inflating
// and writing each entry with nothing else, and the write-out of the embedded archive.
// Usage: extract_tool extract|inflate|inflatewrite ARCHIVE TARGET_FOLDER   (prints the job's ms)
//        extract_tool rounds N ARCHIVE WORK_FOLDER                         (all jobs, N interleaved rounds)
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
#include "round_stats.h"
#include "zip/archive_reader.h"
#include "zip/zip_fs.h"

namespace {

constexpr size_t kBufferSize = 256 * 1024;  // the component's own copy buffer
constexpr size_t kMaxName = 0xFFFF;

using Clock = std::chrono::steady_clock;
double ms_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Walks the archive with the component's reader, as the component does: `open` gets each
// entry's name ("/" separators, as stored), `take` its bytes.
template <typename Open, typename Take>
bool inflate_each(const std::string& archive, Open open, Take take) {
    unzFile zip = zipcore::open_archive(archive);
    if (!zip) return false;
    std::vector<char> name(kMaxName);
    std::vector<unsigned char> buffer(kBufferSize);
    bool ok = true;
    for (int err = unzGoToFirstFile(zip); ok && err == UNZ_OK; err = unzGoToNextFile(zip)) {
        unz_file_info64 info;
        ok = unzGetCurrentFileInfo64(zip, &info, name.data(), kMaxName, nullptr, 0, nullptr, 0) == UNZ_OK &&
             open(std::string(name.data(), info.size_filename)) && unzOpenCurrentFile(zip) == UNZ_OK;
        if (!ok) break;
        for (int n; (n = unzReadCurrentFile(zip, buffer.data(), kBufferSize)) != 0;) {
            if (n < 0 || !take(buffer.data(), static_cast<size_t>(n))) {
                ok = false;
                break;
            }
        }
        ok = unzCloseCurrentFile(zip) == UNZ_OK && ok;
    }
    unzClose(zip);
    return ok;
}

// The floor of the inflation: every entry read through the reader into nothing.
bool inflate_only(const std::string& archive) {
    return inflate_each(archive, [](const std::string&) { return true; },
                        [](const unsigned char*, size_t) { return true; });
}

std::string windows_path(const std::string& target, const std::string& name) {
    std::string path = target + "\\" + name;
    std::replace(path.begin() + static_cast<std::ptrdiff_t>(target.size()), path.end(), '/', '\\');
    return path;
}

// The least a correct extraction must do: the same reader, each folder made and each file
// created and written with the same file layer; no name checks, no survey of the directory,
// no size check, no times or attributes, no progress.
bool inflate_and_write(const std::string& archive, const std::string& target) {
    if (!zipfs::make_folders(target)) return false;
    zipfs::File out;
    auto open = [&](const std::string& name) {
        out = {};
        const std::string path = windows_path(target, name);
        if (!name.empty() && name.back() == '/') return zipfs::make_folders(path);
        out = zipfs::replace_file(path);
        return static_cast<bool>(out);
    };
    auto take = [&](const unsigned char* data, size_t size) { return zipfs::write_all(out, data, size); };
    return inflate_each(archive, open, take);
}

bool component_extract(const std::string& archive, const std::string& target) {
    return zip_extract({0, 0}, archive, target + "\\") == 1;
}

void remove_tree(const std::string& folder) {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// One job; its time in ms, or a negative value on failure. The archive's write-out is timed
// from its folder made on.
double run_job(const std::string& job, const std::string& archive, const std::string& target) {
    if (job == "writeout") zipfs::make_folders(target);
    const auto start = Clock::now();
    bool ok = false;
    if (job == "extract") ok = component_extract(archive, target);
    if (job == "inflate") ok = inflate_only(archive);
    if (job == "inflatewrite") ok = inflate_and_write(archive, target);
    if (job == "writeout") ok = write_file(target + "\\qinsui.zip", AppArchive) == 1;
    const double ms = ms_since(start);
    return ok ? ms : -1;
}

// In-process rounds, for where starting a process costs more than the job (Wine).
int rounds(int count, const std::string& archive, const std::string& work) {
    const char* jobs[] = {"extract", "inflate", "inflatewrite", "writeout"};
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
    std::printf("%-12s %8s %19s %19s   (%d rounds, ms)\n", "job", "median", "middle half", "min - max", count);
    for (int j = 0; j < 4; ++j)
        std::printf("%-12s %8.1f %8.1f - %8.1f %8.1f - %8.1f\n", jobs[j], median(ms[j]), quantile(ms[j], 0.25),
                    quantile(ms[j], 0.75), quantile(ms[j], 0), quantile(ms[j], 1));
    for (int j : {1, 2}) {
        const std::vector<double> r = ratios(ms[0], ms[j]);
        std::printf("extract / %s, round by round: median %.3fx, middle half %.3f - %.3f\n", jobs[j], median(r),
                    quantile(r, 0.25), quantile(r, 0.75));
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "rounds") == 0) return rounds(std::max(1, std::atoi(argv[2])), argv[3], argv[4]);
    if (argc != 4) {
        std::fprintf(stderr, "usage: extract_tool extract|inflate|inflatewrite ARCHIVE TARGET\n"
                             "       extract_tool rounds N ARCHIVE WORK_FOLDER\n");
        return 2;
    }
    const double ms = run_job(argv[1], argv[2], argv[3]);
    if (ms < 0) return 1;
    std::printf("%.3f\n", ms);
    return 0;
}

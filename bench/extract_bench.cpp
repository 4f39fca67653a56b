// Extraction speed: our ZIP component against a bare minizip inflate-and-write loop and
// Info-ZIP's unzip, on the payload archive (or a generated one of the same build).
// Usage: extract_bench [archive.zip] [rounds]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <unzip.h>
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/zip.h"

namespace {

namespace fs = std::filesystem;

constexpr size_t kBufferSize = 256 * 1024;  // the component's own copy buffer

// The native build packs the payload here; the bench sits in <build>/bench.
fs::path default_archive() {
    return fs::canonical("/proc/self/exe").parent_path().parent_path() / "src/data/payload/qinsui.zip";
}

// About 20 MB stored in 151 entries, mostly incompressible like the payload's media.
bool generate_archive(const fs::path& path) {
    zipFile zf = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zf) return false;
    std::mt19937 random(151);
    auto add = [&](const std::string& name, const std::string& data, bool folder) {
        zip_fileinfo info{};
        info.external_fa = folder ? (0x41C0u << 16 | 0x10) : (0x8180u << 16 | 0x20);
        bool ok = zipOpenNewFileInZip64(zf, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                        folder ? 0 : Z_DEFLATED, 9, 0) == ZIP_OK;
        if (ok && !data.empty())
            ok = zipWriteInFileInZip(zf, data.data(), static_cast<unsigned>(data.size())) == ZIP_OK;
        return zipCloseFileInZip(zf) == ZIP_OK && ok;
    };
    bool ok = true;
    const char* folders[] = {"qinsui/", "qinsui/sound/", "qinsui/img/", "qinsui/img/sub/", "qinsui/imagas/"};
    for (int i = 0; i < 151 && ok; ++i) {
        if (i % 30 == 2) {
            ok = add(folders[i / 30], "", true);
            continue;
        }
        std::string data(i % 7 == 0 ? 20000 : 150000 + random() % 100000, '\0');
        if (i % 7 == 0) {
            for (size_t k = 0; k < data.size(); ++k) data[k] = "[key]=value\r\n"[k % 13];
        } else {
            for (auto& c : data) c = static_cast<char>(random());
        }
        std::string folder = i < 2 ? "" : folders[std::min((i - 2) / 30, 4)];
        ok = add(folder + "f" + std::to_string(i) + ".bin", data, false);
    }
    return zipClose(zf, nullptr) == ZIP_OK && ok;
}

// The floor: every entry inflated into a buffer and written out, nothing else.
bool inflate_only(const fs::path& archive, const fs::path& out) {
    unzFile zip = unzOpen64(archive.c_str());
    if (!zip) return false;
    std::vector<char> buffer(kBufferSize);
    bool ok = true;
    for (int err = unzGoToFirstFile(zip); ok && err == UNZ_OK; err = unzGoToNextFile(zip)) {
        char name[1024];
        unz_file_info64 info;
        unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0);
        std::string path = (out / name).string();
        if (path.back() == '/') {
            ::mkdir(path.c_str(), 0777);
            continue;
        }
        int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        ok = fd >= 0 && unzOpenCurrentFile(zip) == UNZ_OK;
        for (int n; ok && (n = unzReadCurrentFile(zip, buffer.data(), kBufferSize)) > 0;)
            ok = ::write(fd, buffer.data(), static_cast<size_t>(n)) == n;
        unzCloseCurrentFile(zip);
        if (fd >= 0) ::close(fd);
    }
    unzClose(zip);
    return ok;
}

bool ours(const fs::path& archive, const fs::path& out) {
    return zip_extract({0, 0}, archive.string(), out.string() + "\\") == 1;
}

bool info_zip(const fs::path& archive, const fs::path& out) {
    std::string command = "unzip -qo '" + archive.string() + "' -d '" + out.string() + "'";
    return std::system(command.c_str()) == 0;
}

struct Contender {
    const char* name;
    std::function<bool(const fs::path&, const fs::path&)> run;
    std::vector<double> ms;      // wall time
    std::vector<double> cpu_ms;  // user + system time, this process and its children
};

// CPU time is less disturbed than wall time on a busy machine.
double cpu_ms_now() {
    double total = 0;
    for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage u{};
        getrusage(who, &u);
        total += (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
    }
    return total;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path work = fs::temp_directory_path() / ("qinsui-extract-bench-" + std::to_string(getpid()));
    fs::create_directories(work);
    fs::path archive = argc > 1 ? fs::path(argv[1]) : default_archive();
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 7;
    if (argc <= 1 && !fs::exists(archive)) {
        archive = work / "generated.zip";
        std::printf("no payload archive built; generating %s\n", archive.c_str());
        if (!generate_archive(archive)) return 1;
    }
    if (!fs::is_regular_file(archive)) {
        std::fprintf(stderr, "no archive at %s\n", archive.c_str());
        fs::remove_all(work);
        return 1;
    }
    std::printf("archive %s, %ju bytes, %d rounds\n", archive.c_str(),
                static_cast<uintmax_t>(fs::file_size(archive)), rounds);

    std::vector<Contender> contenders = {
        {"ours (zip_extract)", ours, {}, {}}, {"inflate-only loop", inflate_only, {}, {}}, {"unzip -qo", info_zip, {}, {}}};
    for (int round = 0; round < rounds; ++round) {
        for (size_t k = 0; k < contenders.size(); ++k) {
            // A different order each round, so no contender always runs on a warmer cache.
            Contender& c = contenders[(k + static_cast<size_t>(round)) % contenders.size()];
            const fs::path out = work / "out";
            fs::remove_all(out);
            fs::create_directories(out);
            ::sync();
            const double cpu_start = cpu_ms_now();
            const auto start = std::chrono::steady_clock::now();
            const bool ok = c.run(archive, out);
            c.ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            c.cpu_ms.push_back(cpu_ms_now() - cpu_start);
            if (!ok) {
                std::fprintf(stderr, "%s failed\n", c.name);
                return 1;
            }
        }
    }
    fs::remove_all(work);

    auto min_of = [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); };
    const Contender& us = contenders[0];
    std::printf("%-20s %12s %12s %12s   ours/this: wall median, wall min, cpu median\n", "", "wall median",
                "wall min", "cpu median");
    for (const auto& c : contenders)
        std::printf("%-20s %9.1f ms %9.1f ms %9.1f ms   %.3fx %.3fx %.3fx\n", c.name, median(c.ms), min_of(c.ms),
                    median(c.cpu_ms), median(us.ms) / median(c.ms), min_of(us.ms) / min_of(c.ms),
                    median(us.cpu_ms) / median(c.cpu_ms));
    const Contender& floor = contenders[1];
    const double ratio = min_of(us.ms) / min_of(floor.ms);
    std::printf("target: ours at most 1.05x the inflate-only loop (wall min): %.3fx %s\n", ratio,
                ratio <= 1.05 ? "met" : "NOT met");
    return 0;
}

// Write-out of the embedded archive: time, and peak memory growth against the archive's size.
// A heap copy of the archive would show as a growth of about twice its size.
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>

#include "data/app_archive.h"
#include "platform/files.h"

namespace {
long peak_kib() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
}  // namespace

int main() {
    const std::string path = "/tmp/qinsui-writeout-bench-" + std::to_string(getpid()) + ".zip";
    const long before = peak_kib();
    const auto start = std::chrono::steady_clock::now();
    const int result = write_file(path, AppArchive);
    const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const long growth = peak_kib() - before;
    unlink(path.c_str());
    const double archive_kib = AppArchive.length() / 1024.0;
    std::printf("write-out: result %d, %u bytes in %.1f ms; peak memory growth %ld KiB = %.2fx the archive\n",
                result, AppArchive.length(), ms, growth, growth / archive_kib);
    return result == 1 ? 0 : 1;
}

// The installation page's progress display: time per property write on the real page, and the whole
// extraction of the embedded archive with and without the page to report to.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "data/app_archive.h"
#include "data/pages.h"
#include "platform/files.h"
#include "platform/pause.h"
#include "platform/runtime.h"
#include "platform/zip.h"

namespace {

constexpr int kEvents = 300;  // about as many as the archive's extraction raises, twice over

double now_ms() {
    static const double period = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return 1000.0 / static_cast<double>(f.QuadPart);
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) * period;
}

// Median and the 10th and 90th percentiles.
void print_spread(const char* what, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const auto at = [&](double share) { return ms[static_cast<size_t>(share * static_cast<double>(ms.size() - 1))]; };
    std::printf("%-34s median %7.3f ms   p10 %7.3f   p90 %7.3f   (%zu runs)\n", what, at(0.5), at(0.1), at(0.9),
                ms.size());
}

void progress_writes() {
    const WindowId page = page::kInstall;
    std::vector<double> status, bar, event;
    for (int i = 0; i < kEvents; ++i) {
        char path[96];
        std::snprintf(path, sizeof path, "D:\\Program Files\\draw\\qinsui\\skin\\picture_%03d.png", i);
        const double t0 = now_ms();
        write_property(page, install::kStatusLine, kPropText, std::string(path));
        const double t1 = now_ms();
        write_property(page, install::kProgressBar, kPropText, i * 100 / kEvents);
        const double t2 = now_ms();
        status.push_back(t1 - t0);
        bar.push_back(t2 - t1);
        event.push_back(t2 - t0);
    }
    print_spread("status line write (one repaint)", status);
    print_spread("progress bar write (one repaint)", bar);
    print_spread("progress event (both writes)", event);
}

// Writes the archive out and extracts it; the time of the extraction alone.
double extraction_ms(const std::filesystem::path& folder) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    const std::string archive = (folder / "qinsui.zip").string();
    if (write_file(archive, AppArchive) != 1) return -1;
    const double t0 = now_ms();
    const int result = zip_extract(ZipComponent{page::kInstall.definition, install::kZip}, archive, folder.string() + "\\");
    const double t1 = now_ms();
    std::filesystem::remove_all(folder);
    return result == 1 ? t1 - t0 : -1;
}

}  // namespace

int main() {
    start_runtime();
    if (!load_window(page::kInstall)) {
        std::printf("the installation page cannot be loaded\n");
        return 1;
    }
    delay_pumping_messages(200);  // shown and settled, as when the user presses start
    progress_writes();

    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "qinsui_repaint_bench";
    std::printf("%-34s %9.1f ms\n", "extraction, progress on the page", extraction_ms(folder));
    destroy_window(page::kInstall);
    delay_pumping_messages(50);
    std::printf("%-34s %9.1f ms\n", "extraction, no page", extraction_ms(folder));
    return 0;
}

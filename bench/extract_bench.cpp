// Extraction speed: our ZIP component against two floors of its work, both on the same reader
// (inflating into nothing; inflating and writing each entry with no checks and no times), and
// against Info-ZIP unzip, bsdtar and 7-Zip: every contender a process of its own, started the
// same way, in interleaved rounds.
// Usage: extract_bench [archive.zip] [rounds]
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "round_stats.h"

// Passed to posix_spawnp so each contender inherits this process's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Two levels above the running executable, found through /proc/self/exe; the archive and
// extract_tool are looked up from there.
fs::path build_dir() { return fs::canonical("/proc/self/exe").parent_path().parent_path(); }

// Each contender keeps one wall time and one CPU time per round, in round order; ratios() pairs
// contenders by that index.
struct Contender {
    const char* name;
    std::vector<std::string> argv;  // "{archive}" and "{out}" filled in
    std::vector<double> ms, cpu_ms;
};

struct Run {
    bool ok;
    double wall_ms, cpu_ms;
};

// Spawns args[0], searched on PATH, with its standard output sent to `output`, truncated each
// time. The run is ok only if the spawn succeeded and the child exited with status 0. Wall time
// covers spawning and waiting; CPU time is the child's user plus system time.
Run run(const std::vector<std::string>& args, const fs::path& output) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid;
    int status = 0;
    rusage usage{};
    // If the spawn fails, wait4 is never called and usage stays zeroed, so the CPU time comes out
    // 0.
    bool ok = posix_spawnp(&pid, argv[0], &files, nullptr, argv.data(), environ) == 0 &&
              wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    const double wall = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&files);
    // Seconds and microseconds are summed separately. For example, 1 s user and 0 s system with
    // 250000 and 500000 µs gives 1000 + 750 = 1750 ms.
    const double cpu = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                       (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    return {ok, wall, cpu};
}

}  // namespace

int main(int argc, char** argv) {
    const fs::path archive = argc > 1 ? fs::path(argv[1]) : build_dir() / "src/data/payload/qinsui.zip";
    // Any count below 1 becomes 1; with no argument, 11 rounds.
    const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 11;
    if (!fs::is_regular_file(archive)) {
        std::fprintf(stderr, "no archive at %s\n", archive.c_str());
        return 1;
    }
    const fs::path work = fs::temp_directory_path() / ("qinsui-extract-bench-" + std::to_string(getpid()));
    // `printed` takes every contender's standard output, so nothing reaches the table on this
    // terminal.
    const fs::path out = work / "out", printed = work / "stdout";
    fs::create_directories(work);
    const std::string tool = (build_dir() / "bench/extract_tool").string();

    std::vector<Contender> contenders = {
        {"ours (zip_extract)", {tool, "extract", "{archive}", "{out}"}, {}, {}},
        {"inflate only", {tool, "inflate", "{archive}", "{out}"}, {}, {}},
        {"inflate and write", {tool, "inflatewrite", "{archive}", "{out}"}, {}, {}},
        {"unzip -qo", {"unzip", "-qo", "{archive}", "-d", "{out}"}, {}, {}},
        {"bsdtar -xf", {"bsdtar", "-xf", "{archive}", "-C", "{out}"}, {}, {}},
        {"7zz x", {"7zz", "x", "-y", "-bd", "-bso0", "-bsp0", "-o{out}", "{archive}"}, {}, {}},
    };
    std::printf("archive %s, %ju bytes; %d interleaved rounds, each contender a process of its own\n",
                archive.c_str(), static_cast<uintmax_t>(fs::file_size(archive)), rounds);
    for (int round = 0; round < rounds; ++round) {
        for (size_t k = 0; k < contenders.size(); ++k) {
            // A different order each round, so no contender always follows the same one.
            Contender& c = contenders[(k + static_cast<size_t>(round)) % contenders.size()];
            std::vector<std::string> args;
            // `a` is a copy, so the template keeps its placeholders for later rounds. Only the
            // first occurrence of each key is replaced, which also fills "-o{out}" inside a longer
            // argument.
            for (std::string a : c.argv) {
                for (const auto& [key, value] : {std::pair<std::string, std::string>{"{archive}", archive.string()},
                                                 {"{out}", out.string()}})
                    if (auto at = a.find(key); at != std::string::npos) a.replace(at, key.size(), value);
                args.push_back(a);
            }
            // Each contender extracts into a freshly emptied folder, never over an earlier
            // contender's files.
            fs::remove_all(out);
            fs::create_directories(out);
            ::sync();  // nobody pays for an earlier contender's dirty pages
            const Run r = run(args, printed);
            // One failure ends the whole benchmark and removes the work folder; no partial table
            // is printed.
            if (!r.ok) {
                std::fprintf(stderr, "%s failed\n", c.name);
                fs::remove_all(work);
                return 1;
            }
            c.ms.push_back(r.wall_ms);
            c.cpu_ms.push_back(r.cpu_ms);
        }
    }
    fs::remove_all(work);

    std::printf("%-20s %9s %19s %19s %11s\n", "wall time, ms", "median", "middle half", "min - max", "cpu median");
    for (const auto& c : contenders)
        std::printf("%-20s %9.1f %8.1f - %8.1f %8.1f - %8.1f %11.1f\n", c.name, median(c.ms), quantile(c.ms, 0.25),
                    quantile(c.ms, 0.75), quantile(c.ms, 0), quantile(c.ms, 1), median(c.cpu_ms));
    // Each ratio round by round (the two ran in the same round), with its spread.
    std::printf("ours / other, round by round: %9s %19s %19s\n", "median", "middle half", "min - max");
    // Index 0 is our component, divided by every other contender's time from the same round.
    for (size_t i = 1; i < contenders.size(); ++i) {
        const std::vector<double> r = ratios(contenders[0].ms, contenders[i].ms);
        std::printf("  / %-26s %8.3fx %8.3f - %8.3f %8.3f - %8.3f\n", contenders[i].name, median(r), quantile(r, 0.25),
                    quantile(r, 0.75), quantile(r, 0), quantile(r, 1));
    }
    return 0;
}

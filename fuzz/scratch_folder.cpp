// The fuzzing process's scratch folder under the system's temporary folder.
#include "scratch_folder.h"

#include <unistd.h>

#include <fstream>
#include <string>

// Named by process id and built once, on the first call. Anything already under that name, such as
// leftovers from an earlier process with the same id, is removed first.
const std::filesystem::path& scratch_folder() {
    static const std::filesystem::path folder = [] {
        auto p = std::filesystem::temp_directory_path() / ("qinsui-fuzz-" + std::to_string(::getpid()));
        std::filesystem::remove_all(p);
        std::filesystem::create_directories(p);
        return p;
    }();
    return folder;
}

std::filesystem::path write_input(const char* name, const unsigned char* data, size_t size) {
    const auto path = scratch_folder() / name;
    // Truncated, so a shorter input keeps none of the previous input's bytes.
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                   static_cast<std::streamsize>(size));
    return path;
}

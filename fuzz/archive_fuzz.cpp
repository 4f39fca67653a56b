// Fuzzes the extraction with any bytes as the archive: no crash, no leak, and nothing written
// outside the target folder, whatever the result.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "zip/extract.h"
#include "scratch_folder.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
    const fs::path archive = write_input("in.zip", data, size);
    const fs::path target = scratch_folder() / "out";
    std::string current_path;
    int events = 0;
    const int result = zipcore::extract(archive.string(), target.string(), current_path, [&](int percent) {
        if (percent < 0 || percent > 100) std::abort();
        ++events;
        return true;
    });
    if (result != zipcore::kExtracted && result != zipcore::kFailed) std::abort();
    if (events == 0) std::abort();  // every road ends with an event
    for (const auto& entry : fs::directory_iterator(scratch_folder()))
        if (entry.path() != archive && entry.path() != target) std::abort();
    fs::remove_all(target);
    return 0;
}

// The extraction walk of the ZIP component: every entry of an archive written below a folder.
#pragma once

#include <functional>
#include <string>

namespace zipcore {

inline constexpr int kExtracted = 1;  // the walk ended (or the progress receiver stopped it)
inline constexpr int kFailed = 0;
inline constexpr int kNoArchive = -1;

// Receives the percentage after each entry and once at the end; false stops the walk
// after the entry just processed.
using ProgressFn = std::function<bool(int percent)>;

// Writes every entry of the archive below the target folder, creating the target first.
// Before each progress event after an entry, current_path is set to that entry's
// destination; it is left alone otherwise.
int extract(const std::string& archive, const std::string& target, std::string& current_path,
            const ProgressFn& on_progress);

}  // namespace zipcore

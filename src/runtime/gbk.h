// Path separators in GBK text, where a 0x5C byte may be the trail byte of a double-byte character.
#pragma once

#include <cstddef>
#include <string>

// Calls visit(i) for each "\\" or "/" at position i that is a separator, not a trail byte.
template <typename Visit>
void for_each_path_separator(const std::string& path, Visit visit) {
    for (size_t i = 0; i < path.size(); ++i) {
        const auto c = static_cast<unsigned char>(path[i]);
        if (c >= 0x81 && c <= 0xFE && i + 1 < path.size()) ++i;
        else if (c == '\\' || c == '/') visit(i);
    }
}

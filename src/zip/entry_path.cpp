// Entry names to destination paths, refusing names that would leave the target folder.
#include "entry_path.h"

namespace zipcore {

bool is_safe_entry_name(const std::string& name) {
    if (!name.empty() && (name[0] == '/' || name[0] == '\\')) return false;
    if (name.size() >= 2 && name[1] == ':') return false;
    size_t part_start = 0;
    for (size_t i = 0; i <= name.size(); ++i) {
        if (i < name.size() && name[i] != '/' && name[i] != '\\') continue;
        if (name.compare(part_start, i - part_start, "..") == 0) return false;
        part_start = i + 1;
    }
    return true;
}

std::string destination_path(const std::string& target, const std::string& name) {
    std::string path = target;
    if (path.empty() || path.back() != '\\') path += '\\';
    size_t start = path.size();
    path += name;
    for (size_t i = start; i < path.size(); ++i)
        if (path[i] == '/') path[i] = '\\';
    return path;
}

}  // namespace zipcore

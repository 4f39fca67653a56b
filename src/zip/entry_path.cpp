// Entry names to destination paths, refusing names that would leave the target folder or
// that Windows would write somewhere other than the file the name shows.
#include "entry_path.h"

#include <cctype>
#include <string_view>

namespace zipcore {
namespace {

bool is_separator(char c) { return c == '/' || c == '\\'; }

bool equals_ignoring_case(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Windows opens a device for these in any folder, with any extension, in any case
// ("nul.txt", "Com1"): the entry's data would go there and no file would be written.
bool is_device_name(std::string_view part) {
    std::string_view base = part.substr(0, part.find('.'));
    while (!base.empty() && base.back() == ' ') base.remove_suffix(1);
    for (const char* device : {"CON", "PRN", "AUX", "NUL"})
        if (equals_ignoring_case(base, device)) return true;
    if (base.size() != 4 || !std::isdigit(static_cast<unsigned char>(base[3]))) return false;
    return equals_ignoring_case(base.substr(0, 3), "COM") || equals_ignoring_case(base.substr(0, 3), "LPT");
}

bool is_safe_part(std::string_view part) {
    if (part.empty()) return true;  // a folder entry's trailing "/", or a doubled separator
    if (part == "..") return false;
    // Windows drops a trailing dot or space: "a." would land on "a".
    if (part.back() == '.' || part.back() == ' ') return false;
    return !is_device_name(part);
}

}  // namespace

bool is_safe_entry_name(const std::string& name) {
    if (!name.empty() && is_separator(name[0])) return false;
    if (name.size() >= 2 && name[1] == ':') return false;
    // The name is handed to the system as a C string: a NUL byte would cut it short.
    if (name.find('\0') != std::string::npos) return false;
    size_t part_start = 0;
    for (size_t i = 0; i <= name.size(); ++i) {
        if (i < name.size() && !is_separator(name[i])) continue;
        if (!is_safe_part(std::string_view(name).substr(part_start, i - part_start))) return false;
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

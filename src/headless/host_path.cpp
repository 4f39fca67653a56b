// Windows paths of the program mapped onto the host file system.
#include <string>

#include "headless.h"
#include "runtime/gbk.h"

namespace headless {
namespace {
std::string& drive_root() {
    static std::string root = "/tmp/qinsui-drives";
    return root;
}

// "\" to "/", leaving a 0x5C that is the trail byte of a GBK double-byte character.
std::string separators_to_slash(const std::string& path) {
    std::string out = path;
    for_each_path_separator(out, [&](size_t i) { out[i] = '/'; });
    return out;
}

bool is_drive_letter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
}  // namespace

void set_drive_root(const std::string& root) { drive_root() = root; }

std::string host_path(const std::string& path) {
    if (path.size() >= 2 && is_drive_letter(path[0]) && path[1] == ':')
        return drive_root() + "/" + static_cast<char>(path[0] & ~0x20) + separators_to_slash(path.substr(2));
    if (!path.empty() && path[0] == '\\') return drive_root() + "/C" + separators_to_slash(path);
    return separators_to_slash(path);
}

}  // namespace headless

// OS services for native tests: files on the host file system, shell and process calls recorded.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "headless.h"
#include "headless_state.h"
#include "platform/confirm.h"
#include "platform/files.h"
#include "platform/ini.h"
#include "platform/process.h"
#include "platform/shell.h"

using headless::host_path;
using headless::record;
using headless::state;

// Returns 1 only when every byte was written and the close succeeded; fclose is evaluated first,
// so the file is closed even after a short write. The call is recorded before the empty-path
// check, so rejected calls still appear.
int write_file(const std::string& path, const ByteSet& bytes) {
    record("write_file", {path});
    if (path.empty()) return 0;
    std::FILE* f = std::fopen(host_path(path).c_str(), "wb");
    if (!f) return 0;
    const bool written = std::fwrite(bytes.data(), 1, bytes.length(), f) == bytes.length();
    return std::fclose(f) == 0 && written ? 1 : 0;
}

int delete_file(const std::string& path) {
    record("delete_file", {path});
    return ::unlink(host_path(path).c_str()) == 0;
}

int make_sure_directory_path_exists(const std::string& path) {
    record("make_sure_directory_path_exists", {path});
    const std::string host = host_path(path);
    const size_t last = host.rfind('/');
    // A host path with no slash names no folder to create, so it counts as success.
    if (last == std::string::npos) return 1;
    // Each prefix ending at a slash is made, searching from index 1 so a leading root slash is
    // skipped and mkdir failures are ignored. For "/tmp/a/b/" this makes "/tmp", "/tmp/a" and
    // "/tmp/a/b", then checks that "/tmp/a/b" is a folder.
    for (size_t i = host.find('/', 1); i != std::string::npos && i <= last; i = host.find('/', i + 1))
        ::mkdir(host.substr(0, i).c_str(), 0755);
    struct stat st{};
    return last == 0 || (::stat(host.substr(0, last).c_str(), &st) == 0 && S_ISDIR(st.st_mode));
}

int write_ini_value(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& value) {
    record("write_ini_value", {file, section, key, value});
    // Nothing is written; the result comes only from headless::call_fails for this call's name.
    return headless::call_fails("write_ini_value") ? 0 : 1;
}

std::string special_folder_path(int folder) {
    record("special_folder_path", {std::to_string(folder)});
    // The folder number is only recorded; every folder reads as the text given to
    // set_desktop_folder.
    return state().desktop;
}

int create_shortcut(const std::string& link, const std::string& target, const std::string& comment,
                    const std::string& arguments, const std::string& working_folder) {
    record("create_shortcut", {link, target, comment, arguments, working_folder});
    return 1;
}

std::string browse_for_folder(const std::string& title, bool include_files) {
    record("browse_for_folder", {title, include_files ? "1" : "0"});
    // Queued answers are consumed in order, one per call; once the queue is empty, the call gives
    // the empty text, as for no choice.
    if (state().browse_answers.empty()) return {};
    std::string answer = std::move(state().browse_answers.front());
    state().browse_answers.pop_front();
    return answer;
}

int run_program(const std::string& program, bool wait, int show_mode) {
    record("run_program", {program, wait ? "1" : "0", std::to_string(show_mode)});
    return 1;
}

int confirm_box(const ByteSet& icon, const std::string& title, const ByteSet& picture, const std::string& message,
                const std::vector<std::string>& buttons) {
    std::vector<std::string> args{title, message};
    args.insert(args.end(), buttons.begin(), buttons.end());
    record("confirm_box", std::move(args));
    // No pixels here: the two images are told apart by their sizes.
    record("confirm_box_images", {std::to_string(icon.length()), std::to_string(picture.length())});
    if (state().confirm_answers.empty()) return 0;
    const int answer = state().confirm_answers.front();
    state().confirm_answers.pop_front();
    return answer;
}

namespace headless {
void set_desktop_folder(const std::string& folder) { state().desktop = folder; }
}  // namespace headless

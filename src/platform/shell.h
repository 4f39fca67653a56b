// Operating-system interface: special folders, shortcuts, the folder browser.
#pragma once

#include <string>

constexpr int kFolderDesktop = 3;

// The special folder's path with a trailing backslash; empty when the shell has none.
std::string special_folder_path(int folder);
// Saves a shell link; ".lnk" is appended when the link path holds no ".". 1 when saved.
int create_shortcut(const std::string& link, const std::string& target, const std::string& comment,
                    const std::string& arguments = {}, const std::string& working_folder = {});
// The shell's classic folder browser; the chosen path, or empty.
std::string browse_for_folder(const std::string& title, bool include_files = false);

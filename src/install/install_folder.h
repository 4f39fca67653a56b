// The installation folder text: the only state that outlives a page.
#pragma once

#include <optional>
#include <string>

// Absent until the first forward press on the folder page; an absent text reads as empty.
extern std::optional<std::string> InstallFolder;

inline const std::string& install_folder_text() {
    static const std::string empty;
    return InstallFolder ? *InstallFolder : empty;
}

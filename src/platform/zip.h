// The ZIP component of the compression library, as placed on a page.
#pragma once

#include <string>

#include "types.h"

struct ZipComponent {
    uint32_t definition;
    ControlId control;
};

// Extracts the archive below the target folder, raising the component's progress event
// after each entry and once at the end. 1 success, 0 failure, -1 no archive file.
int zip_extract(ZipComponent component, const std::string& archive, const std::string& target);
// The destination path of the entry last processed (shared by every component).
std::string zip_current_path(ZipComponent component);

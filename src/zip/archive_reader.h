// Opening the archive for minizip's reader through the file services' positioned reads.
#pragma once

#include <unzip.h>

#include <string>

namespace zipcore {

// Opens the archive (a path as the program builds it); null when it cannot be read as one.
unzFile open_archive(const std::string& path);

}  // namespace zipcore

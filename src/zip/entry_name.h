// An entry's name in the code page the program writes with (936), whatever the archive stored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace zipcore {

// The name from an Info-ZIP Unicode Path field (0x7075) whose CRC-32 matches the stored name,
// else the stored name, read as UTF-8 when general-purpose bit 11 is set; UTF-8 names are
// converted to GBK. None for a UTF-8 name that is not valid UTF-8 or that GBK cannot express.
std::optional<std::string> entry_name(const std::string& stored, uint32_t flags,
                                      const unsigned char* central_extra, size_t extra_size);

}  // namespace zipcore

// Where an archive entry goes: the refusal of names that leave the target, and the joined path.
#pragma once

#include <string>

namespace zipcore {

// False for a name that could reach outside the target folder: a leading "/" or "\",
// a drive ("X:"), or a ".." part. Every "/" and "\" byte counts as a separator here,
// which can only refuse more, never less.
bool is_safe_entry_name(const std::string& name);

// The target, a "\" unless the target already ends in one, then the name with "/" as "\".
std::string destination_path(const std::string& target, const std::string& name);

}  // namespace zipcore

// Where an archive entry goes: the refusal of names that leave the target, and the joined path.
#pragma once

#include <string>

namespace zipcore {

// False for a name that could reach outside the target folder: a leading "/" or "\",
// a drive ("X:"), or a ".." part; and for one that Windows would not write as named: a NUL
// byte, a part ending in a dot or a space, or a device name ("NUL", "com1.txt") as a part.
// Every "/" and "\" byte counts as a separator here, which can only refuse more, never less.
bool is_safe_entry_name(const std::string& name);

// The target, a "\" unless the target already ends in one, then the name with "/" as "\".
std::string destination_path(const std::string& target, const std::string& name);

}  // namespace zipcore

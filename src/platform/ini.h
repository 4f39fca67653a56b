// INI values through the system's private-profile writer.
#pragma once

#include <string>

int write_ini_value(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& value);

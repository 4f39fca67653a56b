// INI values through the system's private-profile writer.
#include <windows.h>

#include "os_trace.h"
#include "platform/ini.h"

int write_ini_value(const std::string& file, const std::string& section, const std::string& key,
                    const std::string& value) {
    // Passes the writer's result on: nonzero on success, 0 on failure, with a trace of the last
    // error then.
    return traced(WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file.c_str()),
                  "WritePrivateProfileStringA");
}

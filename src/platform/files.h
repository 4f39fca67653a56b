// File services: write-out from a byte set, deletion, folder creation.
#pragma once

#include <string>

#include "types.h"

// Creates or truncates the file and writes the byte set's data; 1 on success, 0 otherwise.
int write_file(const std::string& path, const ByteSet& bytes);
// Deletes the file; non-zero on success.
int delete_file(const std::string& path);
// Creates every folder of the path up to its last backslash; non-zero when it all exists.
// Bound by name from the system's dbghelp.dll; failing to bind is fatal.
int make_sure_directory_path_exists(const std::string& path);

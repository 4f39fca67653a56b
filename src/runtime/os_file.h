// The one owner of an open OS file of the engines: a file descriptor or a Windows HANDLE.
#pragma once

#include <cstdint>

#include "platform/unique_handle.h"

// Both kinds use -1 for "none"; the backend closes the file (os_file_*.cpp).
struct OsFileTraits {
    using Type = intptr_t;
    static Type empty() { return -1; }
    static void close(Type file);
};
using OsFile = UniqueHandle<OsFileTraits>;

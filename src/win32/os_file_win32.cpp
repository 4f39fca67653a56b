// Closing an OS file of the engines on Windows.
#include <windows.h>

#include "runtime/os_file.h"

void OsFileTraits::close(Type file) { CloseHandle(reinterpret_cast<HANDLE>(file)); }

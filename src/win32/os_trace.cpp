// The one place that turns a failed OS call into a debug trace.
#include "os_trace.h"

#include <cstdio>

void trace_failure(const char* api) {
    const DWORD error = GetLastError();
    char line[160];
    std::snprintf(line, sizeof line, "qinsui: %s failed, error %lu\n", api, static_cast<unsigned long>(error));
    OutputDebugStringA(line);
    SetLastError(error);  // the caller may still ask for it
}

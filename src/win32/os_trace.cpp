// The one place that turns a failed OS call into a debug trace.
#include "os_trace.h"

void trace_failure(const char* api) {
    const DWORD error = GetLastError();
    // wsprintfA is user32's: no C printf engine in the product for one line (1024 is its limit).
    char line[1024];
    wsprintfA(line, "qinsui: %.200s failed, error %lu\n", api, static_cast<unsigned long>(error));
    OutputDebugStringA(line);
    SetLastError(error);  // the caller may still ask for it
}

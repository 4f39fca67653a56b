// A trace of each failed OS call, with the API's name and its error code, for a debugger or Wine's +debugstr.
#pragma once

#include <windows.h>

// Writes "qinsui: API failed, error N" with the calling thread's last error code.
void trace_failure(const char* api);

// Passes the call's result on unchanged, leaving a trace when it is the failure value (null, 0, FALSE).
template <typename T>
T traced(T result, const char* api) {
    if (!result) trace_failure(api);
    return result;
}

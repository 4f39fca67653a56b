// Memory that cannot be had ends the program through the run-time error box.
#include <windows.h>

#include <cstdlib>
#include <new>

#include "runtime/dispatch.h"
#include "runtime/messages.h"

void* operator new(std::size_t size) {
    if (void* p = std::malloc(size ? size : 1)) return p;
    char message[96];  // Windows' formatter: the C library's would link a whole printf engine
    wsprintfA(message, runtime::msg::kAllocationFailed, static_cast<int>(size));
    runtime::fatal(0, message);
}

void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

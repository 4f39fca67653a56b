// Starting a program with CreateProcessA: the whole path quoted, no arguments, no inheritance.
#include <windows.h>

#include <array>

#include "os_trace.h"
#include "platform/process.h"
#include "handles.h"

namespace {

constexpr DWORD kIdleWaitMs = 1000;

// Show modes 1 to 6 of the run time; anything else shows the window normally.
constexpr std::array<WORD, 6> kShowCommands = {
    SW_HIDE,           // 1
    SW_SHOWNORMAL,     // 2, the default
    SW_SHOWMINIMIZED,  // 3
    SW_SHOWMAXIMIZED,  // 4
    SW_SHOWNOACTIVATE, // 5
    SW_SHOWMINNOACTIVE // 6
};

WORD show_command(int show_mode) {
    return show_mode >= 1 && show_mode <= 6 ? kShowCommands[show_mode - 1] : SW_SHOWNORMAL;
}

}  // namespace

int run_program(const std::string& program, bool wait, int show_mode) {
    // Quoted so that blanks in the path do not split it; writable, as CreateProcess wants.
    std::string command_line = "\"" + program + "\"";

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = show_command(show_mode);
    PROCESS_INFORMATION created{};
    if (!traced(CreateProcessA(program.c_str(), command_line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                               nullptr, &startup, &created),
                "CreateProcessA")) {
        return 0;
    }
    UniqueKernelHandle process(created.hProcess);
    UniqueKernelHandle thread(created.hThread);

    WaitForInputIdle(process.get(), kIdleWaitMs);
    if (wait) WaitForSingleObject(process.get(), INFINITE);
    return 1;
}

// The run-time core's state for the one process.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "live_page.h"

namespace runtime {

struct State {
    std::span<const PageDef> definitions;
    std::vector<std::unique_ptr<LivePage>> pages;
    std::vector<void (*)()> exit_list;
    uint32_t last_serial = 0;
    bool loop_started = false;
    bool in_fatal = false;
    int quit_code = 0;
};

State& state();

// Runs the exit list, closes every database and the backend; gives back the code.
int end_processing(int code);

}  // namespace runtime

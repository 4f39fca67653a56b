// Start, message loop, exit list and the whole run of the process.
#include <algorithm>

#include "backend.h"
#include "dispatch.h"
#include "messages.h"
#include "platform/program.h"
#include "platform/runtime.h"
#include "state.h"

namespace runtime {
namespace {

// Checks a definition table once, so a forgotten field fails loudly at start.
bool definitions_valid(std::span<const PageDef> defs) {
    // An empty table fails as well, so a program with no page definitions stops at start.
    if (defs.empty()) return false;
    for (const PageDef& page : defs) {
        // Each page needs a name, a nonzero definition number and a positive width and height.
        // Each control needs a name, a nonzero id and a kind other than Invalid.
        if (!page.name || page.id.definition == 0 || page.place.width <= 0 || page.place.height <= 0)
            return false;
        for (const ControlDef& c : page.controls)
            if (!c.name || c.id == 0 || c.kind == ControlKind::Invalid) return false;
    }
    return true;
}

}  // namespace

// ProgramEntry runs the whole program, including any message loop. The code handed on is what
// run_loop returned, or 0 when no loop ran.
int run_process() {
    ProgramEntry();
    return end_processing(state().quit_code);
}

}  // namespace runtime

using runtime::state;

void start_runtime() {
    backend::start();
    std::span<const PageDef> defs = program_page_definitions();
    // fatal never returns, so the definitions are stored only when the table passed the check.
    if (!runtime::definitions_valid(defs)) runtime::fatal(0, runtime::msg::kDefinitionsUnreadable);
    state().definitions = defs;
}

void add_exit_routine(void (*routine)()) {
    auto& list = state().exit_list;
    // Adding a routine that is already listed does nothing, so each routine is run once by
    // end_processing.
    if (std::find(list.begin(), list.end(), routine) == list.end()) list.push_back(routine);
}

void load_first_window(uint32_t definition) {
    if (!load_window(WindowId{definition, 0})) runtime::fatal(0, runtime::msg::kFirstWindowFailed);
}

void run_message_loop() {
    state().loop_started = true;
    // loop_started is set even here, before the empty check. With no page loaded the loop is
    // skipped and quit_code stays unchanged.
    if (state().pages.empty()) return;
    state().quit_code = backend::run_loop();
}

// for_code gives an empty text for numbers it does not know, and error_box_text then leaves the
// message line out.
void raise_runtime_error(int code) { runtime::fatal(code, runtime::msg::for_code(code)); }

// The run-time core's one state, and its reset to that of a new process.
#include "dispatch.h"
#include "platform/db.h"
#include "state.h"

namespace runtime {

State& state() {
    static State s;
    return s;
}

void clear_state() {
    db_close_all();
    state().pages.clear();
    state() = State{};
}

}  // namespace runtime

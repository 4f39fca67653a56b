// Start, message loop, exit list, normal end and the fatal road.
#include <algorithm>

#include "backend.h"
#include "dispatch.h"
#include "messages.h"
#include "platform/db.h"
#include "platform/program.h"
#include "platform/runtime.h"
#include "state.h"

namespace runtime {
namespace {

// Checks a definition table once, so a forgotten field fails loudly at start.
bool definitions_valid(std::span<const PageDef> defs) {
    if (defs.empty()) return false;
    for (const PageDef& page : defs) {
        if (!page.name || page.id.definition == 0 || page.place.width <= 0 || page.place.height <= 0)
            return false;
        for (const ControlDef& c : page.controls)
            if (!c.name || c.id == 0 || c.kind == ControlKind::Invalid) return false;
    }
    return true;
}

int end_processing(int code) {
    State& s = state();
    // A routine may not be added twice, but one could add another while the list runs.
    for (size_t i = 0; i < s.exit_list.size(); ++i) s.exit_list[i]();
    s.exit_list.clear();
    db_close_all();
    backend::finish();
    return code;
}

}  // namespace

State& state() {
    static State s;
    return s;
}

void clear_state() {
    db_close_all();
    state().pages.clear();
    state() = State{};
}

std::string error_box_text(int code, const std::string& message) {
    std::string text = std::string(msg::kBoxHead) + "\r\n\r\n";
    if (code != 0) text += msg::kCodeLabel + std::to_string(code) + "\r\n\r\n";
    if (!message.empty()) text += msg::kMessageLabel + message + "\r\n";
    return text;
}

void fatal(int code, const std::string& message) {
    State& s = state();
    if (!s.in_fatal) {
        s.in_fatal = true;
        backend::show_error_box(error_box_text(code, message));
        s.exit_list.clear();
        end_processing(-1);
    }
    backend::exit_process(-1);
}

int run_process() {
    ProgramEntry();
    return end_processing(state().quit_code);
}

const char* msg::for_code(int code) {
    switch (code) {
    case 5: return "数据或数组类型不匹配";
    default: return "";
    }
}

}  // namespace runtime

using runtime::state;

void start_runtime() {
    backend::start();
    std::span<const PageDef> defs = program_page_definitions();
    if (!runtime::definitions_valid(defs)) runtime::fatal(0, runtime::msg::kDefinitionsUnreadable);
    state().definitions = defs;
}

void add_exit_routine(void (*routine)()) {
    auto& list = state().exit_list;
    if (std::find(list.begin(), list.end(), routine) == list.end()) list.push_back(routine);
}

void load_first_window(uint32_t definition) {
    if (!load_window(WindowId{definition, 0})) runtime::fatal(0, runtime::msg::kFirstWindowFailed);
}

void run_message_loop() {
    state().loop_started = true;
    if (state().pages.empty()) return;
    state().quit_code = backend::run_loop();
}

void raise_runtime_error(int code) { runtime::fatal(code, runtime::msg::for_code(code)); }

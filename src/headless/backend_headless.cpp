// The run-time backend for native tests: no windows; the loop runs scripted user actions.
#include <memory>
#include <stdexcept>
#include <variant>

#include "headless.h"
#include "headless_state.h"
#include "platform/pause.h"
#include "runtime/backend.h"
#include "runtime/dispatch.h"

namespace backend {

// Holds only the page name, which becomes the argument of the recorded show, activate and destroy
// calls.
struct PageView {
    std::string name;
};

}  // namespace backend

namespace headless {

State& state() {
    static State s;
    return s;
}

// Run-time state is cleared before the backend state is replaced, and replacing the state also
// destroys every view.
void reset() {
    runtime::clear_state();
    state() = State{};
}

void queue_user_action(std::function<void()> action) { state().user_actions.push_back(std::move(action)); }
void queue_pause_action(std::function<void()> action) { state().pause_actions.push_back(std::move(action)); }
void queue_confirm_answer(int button) { state().confirm_answers.push_back(button); }
void queue_browse_answer(std::string path) { state().browse_answers.push_back(std::move(path)); }
std::vector<Call>& calls() { return state().calls; }

void fail_call(const std::string& operation, int nth) { state().failing_calls.insert({operation, nth}); }

// Counts every call per operation from 1. After fail_call("db_file_write", 2), only the second
// write fails.
bool call_fails(const std::string& operation) {
    const int nth = ++state().operation_calls[operation];
    return state().failing_calls.count({operation, nth}) != 0;
}

std::vector<std::string> call_names() {
    std::vector<std::string> names;
    for (const Call& c : state().calls) names.push_back(c.name);
    return names;
}

void record(std::string name, std::vector<std::string> args) {
    state().calls.push_back(Call{std::move(name), std::move(args)});
}

namespace {
// Dispatches posted messages up to the quit message, which stays queued.
void dispatch_posted() {
    auto& posted = state().posted;
    while (!posted.empty() && !std::holds_alternative<Quit>(posted.front())) {
        // A front entry that is not a Quit can only be a DestroyRequest, since the variant has
        // just these two alternatives.
        const uint32_t serial = std::get<DestroyRequest>(posted.front()).serial;
        posted.pop_front();
        runtime::carry_out_destroy(serial);
    }
}
}  // namespace

}  // namespace headless

using headless::record;
using headless::state;

namespace backend {

void start() { record("start", {}); }
void finish() { record("finish", {}); }

// Records nothing. The view is owned by the state and stays valid until reset.
PageView* create_view(LivePage& page) {
    state().views.push_back(std::make_unique<PageView>(PageView{page.def->name}));
    return state().views.back().get();
}

void show_view(PageView* view) { record("show", {view->name}); }
void activate_view(PageView* view) { record("activate", {view->name}); }
void destroy_view(PageView* view) { record("destroy", {view->name}); }
// Labels and the bar are what a user watches during a long handler: keep each repaint.
void refresh_control(PageView*, const LiveControl& control) {
    // Other control kinds are not recorded.
    if (control.def->kind == ControlKind::Label) record("label", {control.text});
    if (control.def->kind == ControlKind::ProgressBar) record("progress", {std::to_string(control.position)});
}

void hold_updates(PageView*) {}
void release_updates(PageView*) {}

void post_destroy_request(uint32_t page_serial) { state().posted.push_back(headless::DestroyRequest{page_serial}); }
void post_quit(int code) { state().posted.push_back(headless::Quit{code}); }

// Each turn first carries out the queued destroy requests, then returns the code of a quit at the
// front. Otherwise it runs the next user action, so a script must end by posting a quit or the
// loop throws logic_error.
int run_loop() {
    auto& posted = state().posted;
    for (;;) {
        headless::dispatch_posted();
        if (!posted.empty()) {
            const int code = std::get<headless::Quit>(posted.front()).code;
            posted.pop_front();
            return code;
        }
        if (state().user_actions.empty()) throw std::logic_error("headless loop: no user action left");
        auto action = std::move(state().user_actions.front());
        state().user_actions.pop_front();
        action();
    }
}

// A zero or negative delay returns without recording a pause. After each pause action the posted
// destroys are dispatched, and actions queued during the pause also run in it.
void pump_messages_for(int milliseconds) {
    if (milliseconds <= 0) return;
    record("pause", {std::to_string(milliseconds)});
    headless::dispatch_posted();
    while (!state().pause_actions.empty()) {
        auto action = std::move(state().pause_actions.front());
        state().pause_actions.pop_front();
        action();
        headless::dispatch_posted();
    }
}

void show_error_box(const std::string& text) { record("error_box", {text}); }

// Throws so that a test can catch the end of the process with its code.
void exit_process(int code) { throw headless::ProcessExit{code}; }

}  // namespace backend

void delay_pumping_messages(int milliseconds) { backend::pump_messages_for(milliseconds); }

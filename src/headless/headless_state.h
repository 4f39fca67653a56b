// The headless backend's own state.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "headless.h"

namespace backend { struct PageView; }

namespace headless {

struct DestroyRequest {
    uint32_t serial;
};
struct Quit {
    int code;
};

struct State {
    // Destroy requests and quits, in the order they were posted. run_loop stops at the first quit.
    std::deque<std::variant<DestroyRequest, Quit>> posted;
    std::deque<std::function<void()>> user_actions;
    std::deque<std::function<void()>> pause_actions;
    std::deque<int> confirm_answers;
    std::deque<std::string> browse_answers;
    std::vector<Call> calls;
    std::vector<std::unique_ptr<backend::PageView>> views;
    std::string desktop = "C:\\Users\\tester\\Desktop\\";
    // Calls so far per operation name, and the (operation, nth) pairs set to fail.
    std::map<std::string, int> operation_calls;
    std::set<std::pair<std::string, int>> failing_calls;
};

State& state();
void record(std::string name, std::vector<std::string> args);

}  // namespace headless

// Drives the whole program on the headless backend as a user would.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "data/pages.h"
#include "headless/headless.h"
#include "platform/runtime.h"
#include "runtime/dispatch.h"
#include "install/install_folder.h"

namespace test {

inline void click(WindowId page, ControlId control) {
    headless::queue_user_action([=] { runtime::user_click(page.definition, control); });
}
inline void type(WindowId page, ControlId control, std::string text) {
    headless::queue_user_action([=] { runtime::user_edit(page.definition, control, text); });
}
inline void close_frame(WindowId page) {
    headless::queue_user_action([=] { runtime::user_close(page.definition); });
}
// Runs an action at the loop's turn, e.g. to look at the pages between events.
inline void then(std::function<void()> action) { headless::queue_user_action(std::move(action)); }

// Runs the process from entry to end; the exit code.
inline int run_program() {
    try {
        return runtime::run_process();
    } catch (const headless::ProcessExit& e) {
        return e.code;
    }
}

inline int property(WindowId page, ControlId control, int number) {
    return std::get<int32_t>(read_property(page, control, number));
}
inline std::string text_of(WindowId page, ControlId control) {
    return std::get<std::string>(read_property(page, control, kPropText));
}

// The names of the recorded calls of one kind, with their first argument.
inline std::vector<std::string> recorded(const std::string& name) {
    std::vector<std::string> out;
    for (const auto& c : headless::calls())
        if (c.name == name) out.push_back(c.args.empty() ? "" : c.args[0]);
    return out;
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        headless::reset();
        InstallFolder.reset();
    }
    void TearDown() override { headless::reset(); }
};

}  // namespace test

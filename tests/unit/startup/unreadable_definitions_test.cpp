// A program whose window definitions cannot be read ends at start-up through the error box.
#include <gtest/gtest.h>

#include "headless/headless.h"
#include "platform/program.h"
#include "platform/runtime.h"
#include "runtime/dispatch.h"

// With an empty span of window definitions, start_runtime cannot read any templates and ends the
// start-up.
std::span<const PageDef> program_page_definitions() { return {}; }

// start_runtime is expected to leave through the error box and a ProcessExit, so reaching the next
// line fails the test.
int ProgramEntry() {
    start_runtime();
    ADD_FAILURE() << "the start-up went on";
    return 0;
}

TEST(UnreadableDefinitions, EndTheStartUpThroughTheErrorBox) {
    headless::reset();
    int code = 0;
    try {
        // run_process calls ProgramEntry above; the test only catches the ProcessExit that
        // start_runtime throws.
        runtime::run_process();
    } catch (const headless::ProcessExit& exit) {
        code = exit.code;
    }
    EXPECT_EQ(code, -1);
    std::vector<std::string> boxes;
    for (const auto& c : headless::calls())
        if (c.name == "error_box") boxes.push_back(c.args[0]);
    EXPECT_EQ(boxes, std::vector<std::string>{"运行时出错!\r\n\r\n错误信息：载入窗口模板数据段出错!\r\n"});
}

// The run time's rules: fatal errors, the exit list, properties of pages that are not loaded.
#include "runtime/dispatch.h"
#include "program_driver.h"

using namespace test;

namespace {
int exit_routine_runs = 0;
void CountingRoutine() { ++exit_routine_runs; }
}  // namespace

// The code line appears only when the number is not 0, and the message line only when the message
// is not empty. Each line ends in CRLF, and a blank line follows the heading and the code line.
TEST(ErrorBox, TextHasTheNumberAndMessageLines) {
    EXPECT_EQ(runtime::error_box_text(5, "数据或数组类型不匹配"),
              "运行时出错!\r\n\r\n错误代码：5\r\n\r\n错误信息：数据或数组类型不匹配\r\n");
    EXPECT_EQ(runtime::error_box_text(0, "载入启动窗口失败"), "运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n");
    EXPECT_EQ(runtime::error_box_text(7, ""), "运行时出错!\r\n\r\n错误代码：7\r\n\r\n");
}

// This passes only when the compiler's execution character set stores the literal as exactly these
// four bytes. The expected error-box texts in these tests depend on that same encoding.
TEST(Texts, LiteralsAreGbkInTheBinary) {
    EXPECT_EQ(std::string("安装"), "\xB0\xB2\xD7\xB0");
}

// Error 5 is raised from inside a queued action and ends the process with -1 at once. The exit
// list is skipped, so the folder set just before it is never released, yet "finish" is still the
// last recorded call.
TEST_F(ProgramTest, FatalErrorShowsTheBoxAndEndsWithoutTheExitList) {
    exit_routine_runs = 0;
    then([] {
        add_exit_routine(CountingRoutine);
        InstallFolder = "D:\\kept";
        raise_runtime_error(5);
    });
    EXPECT_EQ(run_program(), -1);
    EXPECT_EQ(exit_routine_runs, 0);
    EXPECT_EQ(install_folder_text(), "D:\\kept");  // not released
    EXPECT_EQ(headless::calls().back().name, "finish");
    EXPECT_EQ(recorded("error_box"),
              (std::vector<std::string>{"运行时出错!\r\n\r\n错误代码：5\r\n\r\n错误信息：数据或数组类型不匹配\r\n"}));
}

// The same routine added twice is kept once, so the normal end after closing the welcome page runs
// it a single time.
TEST_F(ProgramTest, ExitListRunsEachRoutineOnceAtTheNormalEnd) {
    exit_routine_runs = 0;
    then([] {
        add_exit_routine(CountingRoutine);
        add_exit_routine(CountingRoutine);
    });
    close_frame(page::kWelcome);
    EXPECT_EQ(run_program(), 0);
    EXPECT_EQ(exit_routine_runs, 1);
}

// Reading or writing a property of a page that is not loaded ends the process, and so does
// destroying one, each with its own message. The loop resets the backend for every case because
// the fixture resets only once, before the test.
TEST_F(ProgramTest, PagesThatAreNotLoadedAreFatalToTouch) {
    struct Case {
        std::function<void()> touch;
        const char* message;
    };
    const Case cases[] = {
        {[] { read_property(page::kFinish, finish::kLaunchBox, kPropChecked); }, "指定窗口尚未载入"},
        {[] { write_property(page::kInstall, install::kStatusLine, kPropText, std::string("x")); },
         "指定窗口尚未载入"},
        {[] { destroy_window(page::kFolder); }, "指定窗口或窗口组件不存在或尚未载入"},
    };
    for (const Case& c : cases) {
        headless::reset();
        then(c.touch);
        EXPECT_EQ(run_program(), -1);
        ASSERT_EQ(recorded("error_box").size(), 1u);
        EXPECT_NE(recorded("error_box")[0].find(c.message), std::string::npos) << c.message;
    }
}

// The runtime is driven step by step instead of through run_program. A close that comes after the
// page is already destroyed must post no quit message. If it did, that quit would end the second
// loop before the queued close of the licence page runs.
TEST_F(ProgramTest, LoopReturnsAtOnceWithNoWindowAndALateDestroyPostsNoQuit) {
    start_runtime();
    load_window(page::kWelcome);
    destroy_window(page::kWelcome);
    runtime::user_close(page::kWelcome.definition);  // gone before the loop: no quit posted
    run_message_loop();                               // no window: returns at once
    EXPECT_FALSE(window_stays(page::kWelcome.definition));

    // A quit posted back then would end this loop before the user's action.
    load_window(page::kLicence);
    close_frame(page::kLicence);
    run_message_loop();
    EXPECT_FALSE(window_stays(page::kLicence.definition));
}

// A definition that cannot be loaded as the first window is fatal. Its box carries no code line,
// since the number given is 0.
TEST_F(ProgramTest, FirstWindowThatCannotBeLoadedIsFatal) {
    start_runtime();
    int code = 0;
    try {
        load_first_window(0xBAD);
    } catch (const headless::ProcessExit& exit) {
        code = exit.code;
    }
    EXPECT_EQ(code, -1);
    EXPECT_EQ(recorded("error_box"), std::vector<std::string>{"运行时出错!\r\n\r\n错误信息：载入启动窗口失败\r\n"});
}

// Positions are held between 0 and 100. For example, -5 reads back as 0, while 42 and 100 stay as
// written and 250 reads back as 100.
TEST_F(ProgramTest, ProgressBarHoldsItsPositionBetweenTheEnds) {
    start_runtime();
    load_window(page::kInstall);
    for (auto [written, held] : {std::pair{-5, 0}, {42, 42}, {100, 100}, {250, 100}}) {
        write_property(page::kInstall, install::kProgressBar, kPropText, written);
        EXPECT_EQ(property(page::kInstall, install::kProgressBar, kPropText), held);
    }
}

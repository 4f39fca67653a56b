// run_program: a program whose path holds blanks starts; a missing one does not.
#include <windows.h>

#include <gtest/gtest.h>

#include "platform/process.h"
#include "temp_folder.h"

namespace {

// A small GUI program of the system that ends by itself when given no arguments.
std::string quiet_system_program() {
    char folder[MAX_PATH];
    GetSystemDirectoryA(folder, MAX_PATH);
    return std::string(folder) + "\\rundll32.exe";
}

TEST(RunProgram, StartsAProgramWhosePathHoldsBlanks) {
    TempFolder folder;
    const std::string blank_folder = folder / "带 空格";
    ASSERT_TRUE(CreateDirectoryA(blank_folder.c_str(), nullptr));
    const std::string program = blank_folder + "\\rundll32.exe";
    ASSERT_TRUE(CopyFileA(quiet_system_program().c_str(), program.c_str(), FALSE));

    EXPECT_EQ(run_program(program), 1);
    EXPECT_EQ(run_program(program, true), 1);  // waits for its end
}

TEST(RunProgram, ReturnsZeroWhenNothingCanBeStarted) {
    TempFolder folder;
    EXPECT_EQ(run_program(folder / "qinsui.exe"), 0);
    EXPECT_EQ(run_program(""), 0);
    EXPECT_EQ(run_program(folder.path()), 0);  // a folder
}

}  // namespace

// Test control of the headless backend: scripted user actions, recorded OS calls.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace headless {

// What exit_process throws, so a test sees the end of the "process".
struct ProcessExit {
    int code;
};

// One recorded call: its name and its arguments as the program passed them.
struct Call {
    std::string name;
    std::vector<std::string> args;
};

// Forgets everything: run-time state, scripted actions, answers and recorded calls.
void reset();

// Actions the message loop runs, in order, whenever no posted message waits.
void queue_user_action(std::function<void()> action);
// Actions run inside the next pauses that dispatch messages, in order.
void queue_pause_action(std::function<void()> action);
// Answers of the next confirmation boxes and folder browsers; 0 and empty when none is left.
void queue_confirm_answer(int button);
void queue_browse_answer(std::string path);

std::vector<Call>& calls();
std::vector<std::string> call_names();

// Makes the nth call (from 1) of an operation fail: "write_ini_value", or "db_file_write"
// (a database file refusing the bytes of one field).
void fail_call(const std::string& operation, int nth);
// Counts a call of the operation; true when the test made this one fail.
bool call_fails(const std::string& operation);

// Host folder standing for the roots of Windows drives: "X:\a" is <root>/X/a, "\a" is <root>/C/a.
void set_drive_root(const std::string& root);
// The desktop folder special_folder_path(3) gives.
void set_desktop_folder(const std::string& folder);

// The host path for a path the program built ("\" separators, GBK-aware).
std::string host_path(const std::string& windows_path);

}  // namespace headless

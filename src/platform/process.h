// Starting a program.
#pragma once

#include <string>

// Starts the program (the whole path, no arguments); 1 when the process was created.
int run_program(const std::string& program, bool wait = false, int show_mode = 2);

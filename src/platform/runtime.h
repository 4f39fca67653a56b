// The run time's core services: start and end, pages, properties, fatal errors.
#pragma once

#include <cstdint>
#include <string>

#include "types.h"

// Start-up: OLE, current folder = the program's folder, definitions and bindings ready.
void start_runtime();
// Adds a routine to the list run at the normal end; a routine is listed once.
void add_exit_routine(void (*routine)());
// Loads the first window; one that cannot be loaded is fatal.
void load_first_window(uint32_t definition);
// Dispatches messages until the quit message; returns at once when no window is loaded.
void run_message_loop();

// Shows the run-time error box for this error number, then ends with exit code -1.
[[noreturn]] void raise_runtime_error(int code);

// Builds the window afresh (creation event inside the call) and shows it centred.
bool load_window(WindowId window);
// Gives the window a pending destruction, carried out at the next dispatch of messages.
void destroy_window(WindowId window);
// True while a live window exists for the definition and has not been asked to go.
bool window_stays(uint32_t definition);

// Properties 8 and above need a loaded window; member -1 is the whole value.
Value read_property(WindowId window, ControlId control, int number, int member = -1);
void write_property(WindowId window, ControlId control, int number, const Value& value, int member = -1);

// How a backend hands user actions and posted requests to the run-time core.
#pragma once

#include <cstdint>
#include <string>

#include "platform/types.h"

namespace runtime {

// A click on a button or check box; a disabled button raises nothing, a check box flips first.
void user_click(uint32_t definition, ControlId control);
// The user changed an edit box's text.
void user_edit(uint32_t definition, ControlId control, const std::string& text);
// The page was closed through its frame: destroyed at once.
void user_close(uint32_t definition);
// A posted destroy request is dispatched; the serial names the page it was posted for.
void carry_out_destroy(uint32_t page_serial);
// Forgets every page, binding and listed routine: the state of a new process.
void clear_state();
// Raises event 1 of a ZIP component while its page exists.
void raise_progress(uint32_t definition, ControlId control, int percent);

// The fatal road: error box, exit list emptied unrun, end processing, exit code -1.
[[noreturn]] void fatal(int code, const std::string& message);
// The error box text for an error number and message.
std::string error_box_text(int code, const std::string& message);

// The whole process after the backend's own start: entry routine, then end processing.
int run_process();

}  // namespace runtime

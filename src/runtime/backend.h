// What the run-time core asks of a backend; the build links the Windows or the headless one.
#pragma once

#include <string>

#include "live_page.h"

namespace backend {

void start();   // OLE on this thread, current folder = the program's folder, UI kit ready
void finish();  // the backend's part of the end processing

PageView* create_view(LivePage& page);               // window and controls, not yet shown
void show_view(PageView* view);                       // centred on the screen
void activate_view(PageView* view);                   // restore if minimised, else activate
void destroy_view(PageView* view);
void refresh_control(PageView* view, const LiveControl& control); // repaint before returning
// Between the two, the view's repaints are drawn at once but handed to the screen together by
// release_updates, before it returns: a progress event's controls reach the screen in one copy.
void hold_updates(PageView* view);
void release_updates(PageView* view);

void post_destroy_request(uint32_t page_serial);  // dispatched later: runtime::carry_out_destroy
void post_quit(int code);
int run_loop();                                  // until the quit message; its code
void pump_messages_for(int milliseconds);        // leaves the quit message queued

void show_error_box(const std::string& text);    // "错误", error icon, OK; no owner
[[noreturn]] void exit_process(int code);

}  // namespace backend

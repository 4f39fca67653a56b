// The GUI thread's message loop: deferred destroy requests, the quit message, timed pumping.
#pragma once

namespace message_loop {

// A hidden message-only window receives the destroy requests, so modal loops dispatch them too.
void start();
void finish();

}  // namespace message_loop

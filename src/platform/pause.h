// A pause that keeps dispatching window messages, leaving the quit message queued.
#pragma once

void delay_pumping_messages(int milliseconds);

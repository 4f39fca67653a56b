// The placeholder application programs: one plain window under a title, until it is closed.
#pragma once

#include <windows.h>

int run_app_window(HINSTANCE instance, const char* title);

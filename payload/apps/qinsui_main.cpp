// Placeholder of the lucky-draw application: its main window, so a test can see it started.
#include "app_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) { return run_app_window(instance, "青禾穗抽奖"); }

// Placeholder of the application's updater.
#include "app_window.h"

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) { return run_app_window(instance, "青禾穗抽奖升级"); }

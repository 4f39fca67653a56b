// The setup program's entry point: the run time takes the whole process from here.
#include <windows.h>

#include "runtime/dispatch.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return runtime::run_process(); }

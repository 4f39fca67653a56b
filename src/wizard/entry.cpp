// The program's entry, start and exit routines.
#include "data/pages.h"
#include "install/install_folder.h"
#include "platform/program.h"
#include "platform/runtime.h"

namespace {
void StartRoutine() {}

void ExitRoutine() { InstallFolder.reset(); }
}  // namespace

int ProgramEntry() {
    start_runtime();
    StartRoutine();
    // ExitRoutine empties InstallFolder when the runtime runs its exit routines.
    add_exit_routine(ExitRoutine);
    // The welcome page is loaded before the loop starts.
    load_first_window(page::kWelcome.definition);
    run_message_loop();
    return 0;
}

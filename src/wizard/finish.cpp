// The finish page: start the installed application when asked, then end.
#include "data/handlers.h"
#include "data/pages.h"
#include "install/paths.h"
#include "platform/process.h"
#include "platform/runtime.h"

void OnFinish() {
    const Value launch = read_property(page::kFinish, finish::kLaunchBox, kPropChecked);
    if (std::get<int32_t>(launch) == 1) run_program(install_path(kProgramTail));
    destroy_window(page::kFinish);
}

// The run time's program for the fuzz targets: no pages, an entry that does nothing.
#include "platform/program.h"

int ProgramEntry() { return 0; }
std::span<const PageDef> program_page_definitions() { return {}; }

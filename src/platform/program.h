// What the run time needs of the program it runs.
#pragma once

#include <span>

#include "page_definition.h"

// The program's entry routine, called once on the GUI thread; returns 0.
int ProgramEntry();
// The program's window definitions, in stored order.
std::span<const PageDef> program_page_definitions();

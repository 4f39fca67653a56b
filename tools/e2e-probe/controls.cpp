// Prints every control of every page with its place, so the end-to-end tests click where the tables say.
#include <cstdio>

#include "platform/program.h"

// One line per control: page, control name (GBK), id, left, top, width, height.
int main() {
    for (const PageDef& page : program_page_definitions()) {
        std::printf("%s\t-\t%08X\t%d\t%d\t%d\t%d\n", page.name, page.id.definition, page.place.left,
                    page.place.top, page.place.width, page.place.height);
        for (const ControlDef& c : page.controls)
            std::printf("%s\t%s\t%08X\t%d\t%d\t%d\t%d\n", page.name, c.name, c.id, c.place.left, c.place.top,
                        c.place.width, c.place.height);
    }
}

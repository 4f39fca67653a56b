// Prints every control of every page with its place, so the end-to-end tests click where the tables say.
#include <cstdio>
#include <cstring>

#include "platform/kit_places.h"
#include "platform/program.h"

namespace {

// One line per control: page, control name (GBK), id, left, top, width, height.
void print_controls() {
    for (const PageDef& page : program_page_definitions()) {
        std::printf("%s\t-\t%08X\t%d\t%d\t%d\t%d\n", page.name, page.id.definition, page.place.left,
                    page.place.top, page.place.width, page.place.height);
        for (const ControlDef& c : page.controls)
            std::printf("%s\t%s\t%08X\t%d\t%d\t%d\t%d\n", page.name, c.name, c.id, c.place.left, c.place.top,
                        c.place.width, c.place.height);
    }
}

// Shell assignments of the centres of what the kit draws beside the tables: the pages' close button
// (page coordinates; every page has one width), and the confirmation box's close control and its
// two buttons (from its right and bottom edges), whose captions fit the buttons' least width.
int print_kit_places() {
    const int width = program_page_definitions().front().place.width;
    for (const PageDef& page : program_page_definitions())
        if (page.place.width != width) {
            std::fprintf(stderr, "pages differ in width: %s\n", page.name);
            return 1;
        }
    using namespace kit_places;
    const Rect close = page_close_button(width);
    std::printf("PAGE_CLOSE_X=%d PAGE_CLOSE_Y=%d\n", close.left + close.width / 2, close.top + close.height / 2);
    std::printf("BOX_CLOSE_FROM_RIGHT=%d BOX_CLOSE_Y=%d\n", box_close_width / 2, box_caption_height / 2);
    const int cancel = box_padding + box_button_min_width / 2;
    std::printf("BOX_CANCEL_FROM_RIGHT=%d BOX_CONFIRM_FROM_RIGHT=%d BOX_BUTTON_FROM_BOTTOM=%d\n", cancel,
                cancel + box_button_min_width + box_button_gap, box_padding + box_button_height / 2);
    return 0;
}

}  // namespace

// No argument: the controls; "kit": the kit's own places.
int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "kit") == 0) return print_kit_places();
    print_controls();
    return 0;
}

// Live pages: the state of windows built from their definitions.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/page_definition.h"

namespace backend { struct PageView; }

struct LiveControl {
    const ControlDef* def;
    std::string text;     // property 8 of edit boxes and labels
    int32_t position = 0; // property 8 of the progress bar, 0 to 100
    bool ticked = false;  // property 10 of check boxes
    bool disabled = false;// property 15 of buttons
    bool setting9 = false, setting10 = false; // edit box settings
};

struct LivePage {
    const PageDef* def;
    uint32_t serial;      // unique per load, so a late destroy request finds no newer page
    std::vector<LiveControl> controls;
    bool destroy_pending = false;
    backend::PageView* view = nullptr;

    LiveControl* find(ControlId id);
};

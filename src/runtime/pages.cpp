// Live pages: loading, deferred destruction, properties and user events.
#include <algorithm>
#include <memory>
#include <vector>

#include "backend.h"
#include "dispatch.h"
#include "live_page.h"
#include "messages.h"
#include "platform/program.h"
#include "platform/runtime.h"
#include "state.h"

namespace runtime {
namespace {

// This is a linear search by definition number. load_window reuses or replaces an existing page
// instead of adding a second one for the same definition.
LivePage* find_page(uint32_t definition) {
    for (auto& p : state().pages)
        if (p->def->id.definition == definition) return p.get();
    return nullptr;
}

// Searches the table stored by start_runtime. It returns nullptr for an unknown number, which
// load_window turns into false.
const PageDef* find_definition(uint32_t definition) {
    for (const PageDef& d : state().definitions)
        if (d.id.definition == definition) return &d;
    return nullptr;
}

// Seeds the live state from the definition's start values. def.state means disabled for buttons,
// ticked for check boxes and the position for progress bars. A null def.text becomes empty text.
LiveControl make_control(const ControlDef& def) {
    LiveControl c;
    c.def = &def;
    switch (def.kind) {
    case ControlKind::Button: c.disabled = def.state != 0; break;
    case ControlKind::CheckBox: c.ticked = def.state != 0; c.text = def.text ? def.text : ""; break;
    // For example, a start state of 150 becomes 100, and -5 becomes 0.
    case ControlKind::ProgressBar: c.position = std::clamp(def.state, 0, 100); break;
    case ControlKind::EditBox:
        // One definition flag seeds both edit settings.
        c.setting9 = c.setting10 = def.edit_settings;
        c.text = def.text ? def.text : "";
        break;
    case ControlKind::Label: c.text = def.text ? def.text : ""; break;
    default: break;
    }
    return c;
}

// Removes the page now; ends the program when it was the last one after the loop started,
// unless it is about to be built again.
void remove_page(LivePage* page, bool rebuilt = false) {
    auto& pages = state().pages;
    auto it = std::find_if(pages.begin(), pages.end(), [&](auto& p) { return p.get() == page; });
    // Ownership moves out of the list before destroy_view runs, so the page is no longer found by
    // any lookup during it. The LivePage is freed when gone leaves scope.
    std::unique_ptr<LivePage> gone = std::move(*it);
    pages.erase(it);
    backend::destroy_view(gone->view);
    // rebuilt keeps load_window from posting a quit when it replaces a pending page that was the
    // only one listed.
    if (pages.empty() && state().loop_started && !rebuilt) backend::post_quit(0);
}

// Either finds page and control, or takes the fatal road. page is an out parameter so the writer
// can refresh the control's view afterwards.
LiveControl& control_of(uint32_t definition, ControlId control, int number, LivePage*& page) {
    page = find_page(definition);
    if (!page) {
        // fatal does not return, so the second call is reached only for property numbers below 8.
        if (number >= 8) fatal(0, msg::kWindowNotLoaded);
        fatal(0, msg::kNoSuchWindowOrControl);
    }
    LiveControl* c = page->find(control);
    if (!c) fatal(0, msg::kNoSuchWindowOrControl);
    return *c;
}

}  // namespace

void user_click(uint32_t definition, ControlId control) {
    LivePage* page = find_page(definition);
    if (!page) return;
    LiveControl* c = page->find(control);
    if (!c) return;
    // A disabled button drops the click before its handler would run.
    if (c->def->kind == ControlKind::Button && c->disabled) return;
    if (c->def->kind == ControlKind::CheckBox) {
        // The tick flips and is repainted before the handler runs, so a handler that reads the
        // property sees the new state.
        c->ticked = !c->ticked;
        backend::refresh_control(page->view, *c);
    }
    // The handler may destroy this page (through a nested pump): touch nothing after it.
    if (EventHandler handler = c->def->on_event0) handler();
}

// Only the stored text changes. No refresh is requested, and a missing page or control is ignored
// without error.
void user_edit(uint32_t definition, ControlId control, const std::string& text) {
    if (LivePage* page = find_page(definition))
        if (LiveControl* c = page->find(control)) c->text = text;
}

// Unlike destroy_window, a close through the frame removes the page at once, without a posted
// request.
void user_close(uint32_t definition) {
    if (LivePage* page = find_page(definition)) remove_page(page);
}

// Matching by serial rather than by definition makes a stale request harmless. If page 3 was
// destroyed and rebuilt as page 4, the request posted for 3 finds nothing and page 4 stays.
void carry_out_destroy(uint32_t page_serial) {
    for (auto& p : state().pages)
        if (p->serial == page_serial) return remove_page(p.get());
}

void raise_progress(uint32_t definition, ControlId control, int percent) {
    LivePage* page = find_page(definition);
    if (!page) return;
    LiveControl* c = page->find(control);
    // With no progress handler nothing is held, so no release is needed.
    if (!c || !c->def->on_progress) return;
    backend::hold_updates(page->view);
    c->def->on_progress(percent);
    // Everything the handler rewrote is on screen before the extraction goes on; the handler may
    // have destroyed the page.
    if (LivePage* still = find_page(definition)) backend::release_updates(still->view);
}

}  // namespace runtime

using runtime::state;

// Returns the first control with this id, or nullptr when there is none.
LiveControl* LivePage::find(ControlId id) {
    for (auto& c : controls)
        if (c.def->id == id) return &c;
    return nullptr;
}

// There are three cases. A page not pending destruction is only activated. A pending one is
// removed at once and rebuilt. Otherwise a new page is built. Returns false for an unknown
// definition, or when the creation handler removed the new page.
bool load_window(WindowId window) {
    if (LivePage* page = runtime::find_page(window.definition)) {
        if (!page->destroy_pending) {
            backend::activate_view(page->view);
            return true;
        }
        runtime::remove_page(page, /*rebuilt=*/true);
    }
    const PageDef* def = runtime::find_definition(window.definition);
    if (!def) return false;
    auto page = std::make_unique<LivePage>();
    page->def = def;
    // Serials start at 1 and grow with each load, so a rebuilt page never shares its predecessor's
    // serial.
    page->serial = ++state().last_serial;
    for (const ControlDef& c : def->controls) page->controls.push_back(runtime::make_control(c));
    LivePage* live = page.get();
    // The page is listed before its view and creation handler exist, so on_create can find it and
    // use its properties.
    state().pages.push_back(std::move(page));
    live->view = backend::create_view(*live);
    // The serial is copied because on_create may remove the page and free live. The search below
    // then relies only on this copy.
    const uint32_t serial = live->serial;
    if (def->on_create) def->on_create();
    // The creation handler may itself have removed the page.
    for (auto& p : state().pages)
        if (p->serial == serial) {
            // The view is shown only after on_create has run and only if the page survived it.
            backend::show_view(p->view);
            return true;
        }
    return false;
}

// Only marks the page and posts a request. The page stays listed until carry_out_destroy, but
// window_stays already reports it as gone.
void destroy_window(WindowId window) {
    LivePage* page = runtime::find_page(window.definition);
    if (!page) runtime::fatal(0, runtime::msg::kNoSuchWindowOrControl);
    // destroy_pending makes a later load_window rebuild the page rather than activate one that is
    // about to go.
    page->destroy_pending = true;
    backend::post_destroy_request(page->serial);
}

bool window_stays(uint32_t definition) {
    const LivePage* page = runtime::find_page(definition);
    return page && !page->destroy_pending;
}

// The property number selects the value, and member is ignored. For a progress bar, the text
// property reads the position instead.
Value read_property(WindowId window, ControlId control, int number, int /*member*/) {
    LivePage* page;
    LiveControl& c = runtime::control_of(window.definition, control, number, page);
    const ControlKind kind = c.def->kind;
    if (number == kPropText) {
        if (kind == ControlKind::ProgressBar) return c.position;
        return c.text;
    }
    if (kind == ControlKind::CheckBox && number == kPropChecked) return int32_t{c.ticked};
    if (kind == ControlKind::Button && number == kPropButtonDisabled) return int32_t{c.disabled};
    if (kind == ControlKind::EditBox && number == kPropEditSetting9) return int32_t{c.setting9};
    if (kind == ControlKind::EditBox && number == kPropEditSetting10) return int32_t{c.setting10};
    // These are fixed values equal to the bounds that position is clamped to.
    if (kind == ControlKind::ProgressBar && number == 9) return int32_t{0};
    if (kind == ControlKind::ProgressBar && number == 10) return int32_t{100};
    runtime::fatal(0, runtime::msg::kNoSuchProperty);
}

// The Value must hold the type the property expects: an int32 for a position or a flag, a string
// for text. Any other pairing, or an unknown number, takes the fatal road.
void write_property(WindowId window, ControlId control, int number, const Value& value, int /*member*/) {
    LivePage* page;
    LiveControl& c = runtime::control_of(window.definition, control, number, page);
    const ControlKind kind = c.def->kind;
    const int32_t* i = std::get_if<int32_t>(&value);
    const std::string* s = std::get_if<std::string>(&value);
    if (number == kPropText && kind == ControlKind::ProgressBar && i) {
        // For example, writing 250 stores 100.
        c.position = std::clamp(*i, 0, 100);
    } else if (number == kPropText && s && kind != ControlKind::ProgressBar) {
        c.text = *s;
    } else if (i && kind == ControlKind::CheckBox && number == kPropChecked) {
        c.ticked = *i != 0;
    } else if (i && kind == ControlKind::Button && number == kPropButtonDisabled) {
        c.disabled = *i != 0;
    } else if (i && kind == ControlKind::EditBox && number == kPropEditSetting9) {
        c.setting9 = *i != 0;
    } else if (i && kind == ControlKind::EditBox && number == kPropEditSetting10) {
        c.setting10 = *i != 0;
    } else {
        runtime::fatal(0, runtime::msg::kNoSuchProperty);
    }
    // Reached only after a successful write, because fatal does not return. The control is
    // repainted before this returns.
    backend::refresh_control(page->view, c);
}

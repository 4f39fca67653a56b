// The handlers that only switch pages, and the installation page's creation handler.
#include "data/handlers.h"
#include "data/pages.h"
#include "platform/runtime.h"

namespace {
// The target is shown before the current page is asked to go; it goes after the handler.
void switch_page(WindowId from, WindowId to) {
    load_window(to);
    destroy_window(from);
}
}  // namespace

void OnWelcomeForward() { switch_page(page::kWelcome, page::kLicence); }
void OnLicenceBack() { switch_page(page::kLicence, page::kWelcome); }
void OnLicenceForward() { switch_page(page::kLicence, page::kFolder); }
void OnInstallBack() { switch_page(page::kInstall, page::kFolder); }

void OnInstallPageCreated() {}

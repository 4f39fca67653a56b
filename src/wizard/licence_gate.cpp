// The licence page's forward button follows its agreement box.
#include "data/handlers.h"
#include "data/pages.h"
#include "platform/runtime.h"

void OnAgreementClick() {
    const Value ticked = read_property(page::kLicence, licence::kAgreementBox, kPropChecked);
    // Only 1 counts as ticked; any other value disables the forward button.
    const bool agreed = std::get<int32_t>(ticked) == 1;
    write_property(page::kLicence, licence::kForward, kPropButtonDisabled, agreed ? 0 : 1);
}

void OnFolderBack() {
    load_window(page::kLicence);
    // Coming back from the folder page means the licence was accepted, so the reloaded page shows
    // the box ticked and the forward button enabled.
    write_property(page::kLicence, licence::kAgreementBox, kPropChecked, 1);
    write_property(page::kLicence, licence::kForward, kPropButtonDisabled, 0);
    destroy_window(page::kFolder);
}

// The ZIP component as the program sees it: extraction with progress events on its page.
#include "platform/zip.h"

#include "extract.h"
#include "runtime/dispatch.h"

namespace {

// One current path for the whole process, shared by every component.
std::string& shared_current_path() {
    static std::string path;
    return path;
}

}  // namespace

int zip_extract(ZipComponent component, const std::string& archive, const std::string& target) {
    return zipcore::extract(archive, target, shared_current_path(), [component](int percent) {
        runtime::raise_progress(component.definition, component.control, percent);
        return true;  // the program's handler gives no result, which means go on
    });
}

std::string zip_current_path(ZipComponent) { return shared_current_path(); }

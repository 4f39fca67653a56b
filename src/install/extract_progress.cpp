// The ZIP component's progress event: the entry path in the status line, the percentage in the bar.
#include "data/handlers.h"
#include "data/pages.h"
#include "platform/runtime.h"
#include "platform/zip.h"

void OnExtractProgress(int percent) {
    const std::string path = zip_current_path(ZipComponent{page::kInstall.definition, install::kZip});
    write_property(page::kInstall, install::kStatusLine, kPropText, path);
    write_property(page::kInstall, install::kProgressBar, kPropText, percent);
}

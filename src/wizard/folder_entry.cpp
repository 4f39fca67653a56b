// The folder page: browsing for a folder, and storing the installation folder.
#include "data/handlers.h"
#include "data/pages.h"
#include "install/install_folder.h"
#include "platform/runtime.h"
#include "platform/shell.h"

void OnFolderBrowse() {
    const std::string chosen = browse_for_folder("浏览安装目录");
    if (!chosen.empty()) write_property(page::kFolder, folder::kFolderBox, kPropText, chosen);
}

void OnFolderForward() {
    Value text = read_property(page::kFolder, folder::kFolderBox, kPropText);
    std::string& folder = std::get<std::string>(text);
    // The box's text is taken unchanged; an empty box leaves the folder absent.
    if (folder.empty()) InstallFolder.reset();
    else InstallFolder = std::move(folder);
    load_window(page::kInstall);
    destroy_window(page::kFolder);
}

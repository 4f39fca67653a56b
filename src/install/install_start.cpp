// The installation page's start button: the folder first, then the installation road.
#include "data/handlers.h"
#include "install/install_folder.h"
#include "install/install_steps.h"

void OnInstallStart() {
    EnsureInstallFolder(install_folder_text());
    RunInstallation();
}

// The installation folder text, owned here below both the wizard that sets it and the road that reads it.
#include "install/install_folder.h"

std::optional<std::string> InstallFolder;

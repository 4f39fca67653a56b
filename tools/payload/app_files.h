// The application's own text and data files in the payload, as bytes (GBK, CR LF).
#pragma once

#include <string>

#include "payload_tree.h"

// The bytes of a settings, list or database entry of the data folder.
std::string app_file(Content content, const std::string& name);

// The UI kit's confirmation box.
#pragma once

#include <string>
#include <vector>

#include "types.h"

// Modal box over the program's windows; the pressed button's number (from 1), 0 when closed.
int confirm_box(const ByteSet& icon, const std::string& title, const ByteSet& picture,
                const std::string& message, const std::vector<std::string>& buttons);

// The application's files as one ZIP archive in the program's read-only data.
#pragma once

#include "platform/types.h"

extern const ByteSet AppArchive;

// The leave confirmation box's window icon (96 x 96 gift box) and picture (16 x 16 warning).
#pragma once

#include "platform/types.h"

extern const ByteSet LeaveBoxIcon;
extern const ByteSet LeaveBoxPicture;

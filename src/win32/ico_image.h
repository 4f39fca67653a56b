// Icons from the bytes of an ICO file held in a byte set (first image of the file).
#pragma once

#include <windows.h>

#include "platform/types.h"
#include "handles.h"

// The first image's own size; {0, 0} when the bytes are no ICO file.
SIZE ico_image_size(const ByteSet& ico);
// The first image as an icon scaled to width x height; empty when the bytes are no ICO file.
UniqueIcon icon_from_ico(const ByteSet& ico, int width, int height);

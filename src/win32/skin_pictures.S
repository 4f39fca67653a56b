/* The skin's PNG pictures in the read-only data; decoded with GDI+ at run time. */

#include "data/embedded_bytes.inc"

/* picture NAME: the bytes of NAME.png between skin_NAME_begin and skin_NAME_end (C names). */
.macro picture name
    byte_run skin_\name, "\name\().png"
.endm

#define SKIN_PICTURE(name, set) picture name
#include "skin_picture_list.h"

/* The skin's PNG pictures in the read-only data; decoded with GDI+ at run time. */

/* C names carry a leading underscore on 32-bit Windows only. */
#if defined(__i386__)
#define C_NAME(name) _##name
#else
#define C_NAME(name) name
#endif

/* picture NAME: the bytes of NAME.png between skin_NAME_begin and skin_NAME_end (C names). */
.macro picture name
    .section .rdata,"dr"
    .balign 4
    .globl C_NAME(skin_\name\()_begin)
C_NAME(skin_\name\()_begin):
    .incbin "\name\().png"
    .globl C_NAME(skin_\name\()_end)
C_NAME(skin_\name\()_end):
.endm

#define SKIN_PICTURE(name, set) picture name
#include "skin_picture_list.h"

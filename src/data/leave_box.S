/* The leave box's window icon and picture as byte sets in read-only data: dimension count 1,
   length, then the ICO file as tools/icons/make_leave_box_icons.py writes it. */
#define JOIN2(a, b) a##b
#define JOIN(a, b) JOIN2(a, b)
#define SYMBOL(name) JOIN(__USER_LABEL_PREFIX__, name)

#if defined(_WIN32)
#define READ_ONLY .section .rdata, "dr"
#define RELOCATED_READ_ONLY .section .rdata, "dr"
#else
#define READ_ONLY .section .rodata, "a"
#define RELOCATED_READ_ONLY .section .data.rel.ro, "aw"
#endif

    RELOCATED_READ_ONLY
    .p2align 3
    .globl SYMBOL(LeaveBoxIcon)
SYMBOL(LeaveBoxIcon):
    .dc.a icon_image
    .globl SYMBOL(LeaveBoxPicture)
SYMBOL(LeaveBoxPicture):
    .dc.a picture_image

    READ_ONLY
    .p2align 2
icon_image:
    .long 1
    .long icon_end - icon_data
icon_data:
    .incbin "leave_box_icon.ico"
icon_end:

    .p2align 2
picture_image:
    .long 1
    .long picture_end - picture_data
picture_data:
    .incbin "leave_box_picture.ico"
picture_end:

#if !defined(_WIN32)
    .section .note.GNU-stack, "", @progbits
#endif

/* The embedded archive as a byte set in read-only data: dimension count 1, length, ZIP bytes. */
#define JOIN2(a, b) a##b
#define JOIN(a, b) JOIN2(a, b)
#define SYMBOL(name) JOIN(__USER_LABEL_PREFIX__, name)

#if defined(_WIN32)
#define READ_ONLY .section .rdata, "dr"
/* The byte set's pointer is relocated at load time, then only read. */
#define RELOCATED_READ_ONLY .section .rdata, "dr"
#else
#define READ_ONLY .section .rodata, "a"
#define RELOCATED_READ_ONLY .section .data.rel.ro, "aw"
#endif

    RELOCATED_READ_ONLY
    .globl SYMBOL(AppArchive)
    .p2align 3
SYMBOL(AppArchive):
    .dc.a archive_image

    READ_ONLY
    .p2align 4
archive_image:
    .long 1
    .long archive_end - archive_data
archive_data:
    /* The packer's output; the build puts its folder on the assembler's include path. */
    .incbin "qinsui.zip"
archive_end:

#if !defined(_WIN32)
    .section .note.GNU-stack, "", @progbits
#endif

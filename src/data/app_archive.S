/* The embedded archive as a byte set in read-only data. The packer's output; the build puts its
   folder on the assembler's include path. */
#include "data/embedded_bytes.inc"

byte_set AppArchive, "qinsui.zip"

END_OF_UNIT

#!/usr/bin/env bash
# Usage: emulate-i386.sh COMMAND...: runs the command with 32-bit programs running under qemu's user
# emulation, for a kernel that runs none itself. Registers the i386 ELF format with the kernel when
# it is not registered yet (Debian's qemu-user-static ships no i386 entry on amd64), and removes what
# it registered afterwards: with it, every new 64-bit Wine prefix would set up its 32-bit part too,
# emulated, for minutes. Says what it does.
set -euo pipefail
source "$(dirname "$0")/as-root.sh"
misc=/proc/sys/fs/binfmt_misc
if [ -e "$misc/qemu-i386" ]; then
    echo "i386 emulation: already registered ($misc/qemu-i386)."
else
    if [ ! -e "$misc/register" ]; then
        as_root mount -t binfmt_misc binfmt_misc "$misc"
        echo "i386 emulation: mounted binfmt_misc on $misc."
    fi
    # ELF, 32-bit, little-endian, executable or shared object, machine i386. F: the kernel opens
    # the emulator once, now, instead of looking its path up at each start.
    magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
    mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
    echo ":qemu-i386:M::$magic:$mask:/usr/bin/qemu-i386-static:F" | as_root tee "$misc/register" >/dev/null
    echo "i386 emulation: registered /usr/bin/qemu-i386-static for 32-bit programs ($misc/qemu-i386)."
    trap 'echo -1 | as_root tee "$misc/qemu-i386" >/dev/null; echo "i386 emulation: registration removed."' EXIT
fi
"$@"

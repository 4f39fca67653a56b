#!/usr/bin/env bash
# Prints the build preset whose programs Wine runs for `make run` and the Windows and end-to-end
# tests here: the 32-bit product where the kernel runs 32-bit programs natively, else its 64-bit
# twin (the 32-bit product then runs one end-to-end road under emulation). With --why, says so.
# An i386 emulator registered with the kernel means that it runs no 32-bit programs itself.
if [ ! -e /proc/sys/fs/binfmt_misc/qemu-i386 ] && /lib/ld-linux.so.2 --version >/dev/null 2>&1; then
    preset=win32
    why="the kernel runs 32-bit programs, so make run and the Windows and end-to-end tests run the 32-bit product, build/win32"
else
    preset=win64
    why="the kernel runs no 32-bit programs, so make run and the Windows and end-to-end tests run the 64-bit twin, build/win64; make test runs the 32-bit product, build/win32, on one end-to-end road under emulation"
fi
if [ "${1:-}" = --why ]; then echo "Windows build: $why."; else echo "$preset"; fi

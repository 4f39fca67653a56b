#!/usr/bin/env bash
# Prints the build preset whose programs Wine can run on this machine: the product's own
# 32-bit build where the kernel runs 32-bit programs natively, else its 64-bit twin.
# (A 32-bit loader under user-mode emulation starts, but far too slowly to test with.)
if [ ! -e /proc/sys/fs/binfmt_misc/qemu-i386 ] && /lib/ld-linux.so.2 --version >/dev/null 2>&1; then
  echo win32
else
  echo win64
fi

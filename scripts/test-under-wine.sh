#!/usr/bin/env bash
# Usage: test-under-wine.sh PRESET: the Windows tests and the end-to-end tests of the build that Wine
# runs here (scripts/windows-test-build.sh). Where that is the 64-bit twin, the 32-bit product's own
# road runs beside them under emulation: one process busy on one core for minutes while the twin's
# tests mostly wait on their windows. The twin's prefixes are made first, before the emulator is
# registered: with it, each would set up an emulated 32-bit part it does not use.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
if [ "$1" = win32 ]; then
    exec bash scripts/with-wine.sh build/win32 ctest --preset win32 -LE emulated
fi
bash scripts/with-wine.sh build/win64 ctest --preset win64 -R '^e2e\.prefix'
road_log=build/win32/road.log
echo "The 32-bit product's road runs under emulation meanwhile; its output follows the other tests'."
bash scripts/emulate-i386.sh ctest --preset win32 -L emulated --output-on-failure >"$road_log" 2>&1 &
road=$!
twin=0
bash scripts/with-wine.sh build/win64 ctest --preset win64 -LE emulated || twin=$?
emulated=0
wait "$road" || emulated=$?
cat "$road_log"
[ "$twin" = 0 ] && [ "$emulated" = 0 ]

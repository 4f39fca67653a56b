#!/usr/bin/env bash
# Usage: with-wine.sh BUILD_DIR COMMAND...: runs the command with a Wine server already up for the
# build's own prefix (so that Wine programs start fast and CTest does not wait on Wine's service
# processes) and a virtual display for the tests that open windows.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "$1")
shift
source "$root/scripts/wine-env.sh"
export WINEPREFIX="$build/wineprefix"
bash "$root/scripts/make-prefix.sh" "$WINEPREFIX"
echo "Wine runs ${build#"$root"/}: $(file -b "$build/src/app/qinsui-setup.exe" | cut -d, -f1)."

source "$root/scripts/xvfb.sh"
start_xvfb 1280x1024 "$build/xvfb.log"
start_window_states "$build/xvfb.log"
trap 'wineserver -k 2>/dev/null || true; kill $XVFB_PID $WINDOW_STATES_PID 2>/dev/null || true' EXIT
wineserver -p
"$WINE" cmd /c exit </dev/null >/dev/null 2>&1 || true
"$@"

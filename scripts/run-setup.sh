#!/usr/bin/env bash
# Starts the setup program under Wine with drive D: mapped to build/drive-d, so that the
# proposed folder "D:\Program Files\draw" can be installed into. Uses $DISPLAY, or starts Xvfb.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exe=$(realpath "$1")
source "$root/scripts/wine-env.sh" "$exe"
export WINEPREFIX="$root/build/run-prefix-$WINEARCH"
# Its 32-bit part fails where 32-bit programs cannot run; the prefix serves all the same.
[ -f "$WINEPREFIX/system.reg" ] || { "$WINE" wineboot -i </dev/null >/dev/null 2>&1 || true; wineserver -w; }
mkdir -p "$root/build/drive-d"
ln -sfn "$root/build/drive-d" "$WINEPREFIX/dosdevices/d:"
if [ -z "${DISPLAY:-}" ]; then
  source "$root/scripts/xvfb.sh"
  start_xvfb 1280x1024 "$root/build/xvfb.log"
  trap 'kill $XVFB_PID 2>/dev/null || true' EXIT
  echo "No display was set: running on Xvfb $DISPLAY."
fi
cd "$(dirname "$exe")"
set +e
"$WINE" "$exe"
code=$?
echo "qinsui-setup.exe ended with exit code $code; installed files are under build/drive-d."
exit $code

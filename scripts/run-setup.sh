#!/usr/bin/env bash
# Starts the setup program under Wine with drive D: mapped to build/drive-d, so that the proposed
# folder "D:\Program Files\draw" can be installed into, in a prefix under build/ whose desktop is a
# folder of its own. Uses $DISPLAY and its window manager, or starts a virtual display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
exe=$(realpath "$1")
source "$root/scripts/wine-env.sh"
export WINEPREFIX="$root/build/run-prefix-$WINEARCH"
bash "$root/scripts/make-prefix.sh" "$WINEPREFIX"
mkdir -p "$root/build/drive-d"
ln -sfn "$root/build/drive-d" "$WINEPREFIX/dosdevices/d:"
if [ -z "${DISPLAY:-}" ]; then
    source "$root/scripts/xvfb.sh"
    start_desktop 1280x1024 "$root/build/xvfb.log"
    # Wine's processes go before the display they draw on: none reports a broken X connection.
    trap 'wineserver -k 2>/dev/null; kill "${DESKTOP_PIDS[@]}" 2>/dev/null || true' EXIT
    echo "No display was set: the page shows on a virtual display, Xvfb $DISPLAY. To see it:"
    echo "  a screenshot: import -display $DISPLAY -window root shot.png"
    echo "  live, by VNC: x11vnc -display $DISPLAY -localhost -forever, then a VNC viewer on localhost:5900"
fi
echo "To stop: close the setup program's page, or press Ctrl+C here."
echo "Starting ${exe#"$root"/} ($(file -b "$exe" | cut -d, -f1))."
echo "Drive D: is build/drive-d; the proposed folder D:\\Program Files\\draw is build/drive-d/Program Files/draw."
echo "The desktop shortcut lands in ${WINEPREFIX#"$root"/}/drive_c/users/$(id -un)/Desktop."
cd "$(dirname "$exe")"
set +e
"$WINE" "$exe"
code=$?
echo "qinsui-setup.exe ended with exit code $code."
exit $code

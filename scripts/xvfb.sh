# Sourced: start_xvfb WIDTHxHEIGHT LOG starts a virtual display on a number the server picks
# itself (-displayfd), exports DISPLAY and sets XVFB_PID; it fails with Xvfb's own log.
start_xvfb() {
    local size=$1 log=$2 numfile
    numfile=$(mktemp)
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$numfile" >"$log" 2>&1 &
    XVFB_PID=$!
    for _ in $(seq 200); do
        if [ -s "$numfile" ] && [ "$(tail -c1 "$numfile" | od -An -c | tr -d ' ')" = '\n' ]; then
            export DISPLAY=":$(tr -d '\n' <"$numfile")"
            rm -f "$numfile"
            return 0
        fi
        kill -0 "$XVFB_PID" 2>/dev/null || break
        sleep 0.05
    done
    rm -f "$numfile"
    echo "Xvfb did not start:" >&2
    cat "$log" >&2
    return 1
}

# start_window_states LOG: the window states Wine waits for when it hides a window, on a display
# that runs no window manager (window-states.py). Sets WINDOW_STATES_PID.
start_window_states() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/window-states.py" >>"$1" 2>&1 &
    WINDOW_STATES_PID=$!
}

# start_desktop WIDTHxHEIGHT LOG: start_xvfb with the window states and a compositor, so that
# layered windows blend their soft edges as on Windows. Sets DESKTOP_PIDS.
start_desktop() {
    start_xvfb "$1" "$2" || return 1
    start_window_states "$2"
    DESKTOP_PIDS=("$XVFB_PID" "$WINDOW_STATES_PID")
    xcompmgr -n >>"$2" 2>&1 &
    DESKTOP_PIDS+=("$!")
}

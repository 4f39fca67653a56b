# The installation under Wine as a user sees it, beside a peer installer of the same tree on the
# same Wine and display: from the click on the start (install) button to the finish page on screen,
# ours less the routine's 5,000 ms pause; and ours from the installation's last write to the finish
# page on screen. A few runs of each real program, one after the other.
# Usage: bash install_wine.sh SETUP_EXE WORK_DIR PROBE_DIR ARCHIVE_ZIP [RUNS]
source "$(dirname "$0")/../tests/e2e/lib.sh"
readonly PAUSE_MS=5000 RUNS=${5:-3}
readonly BENCH_SRC=$E2E_SRC/../../bench

bash "$E2E_SRC/../../scripts/make-prefix.sh" "$E2E_TEMPLATE" >/dev/null
setup_environment

# A window is on screen when the X server maps it: the watcher stamps each map and each new title
# as it happens, so no poll's delay lands in a figure and no poll competes with the programs.
readonly WINDOW_LOG=$E2E_WORK/windows.log
$PY "$BENCH_SRC/window_watch.py" >"$WINDOW_LOG" 2>&1 &
E2E_PIDS+=("$!")
wait_until "no window watcher" grep -qx ready "$WINDOW_LOG"

# Waits for the first watcher line after START_NS that the awk condition picks; prints its time and
# its window. In the condition, $0 is the line, $2 the window, and t its time.
seen_after() {
    local start=$1 condition=$2 found deadline=$((SECONDS + E2E_TIMEOUT))
    until found=$(awk -v s="$start" '
            $1 == "map" { t = $5 } $1 == "name" { t = $3 } $1 == "ready" { next }
            t > s && ('"$condition"') { print t, $2; exit }' "$WINDOW_LOG") && [ -n "$found" ]; do
        ((SECONDS < deadline)) || fail "nothing seen for: $condition"
        sleep 0.1
    done
    echo "$found"
}

# The time of the newest file write under the folders, in nanoseconds.
last_write_ns() {
    find "$@" -type f -printf '%T@\n' | sort -n | tail -1 |
        awk -F. '{ printf "%s%s\n", $1, substr($2 "000000000", 1, 9) }'
}

# "median M (middle half Q1-Q3), min A, max B (N runs: ...)" of whole numbers.
summary() {
    local sorted n
    sorted=$(printf '%s\n' "$@" | sort -n)
    n=$#
    echo "median $(sed -n "$(((n + 1) / 2))p" <<<"$sorted")" \
        "(middle half $(sed -n "$(((n + 3) / 4))p" <<<"$sorted")-$(sed -n "$(((3 * n + 3) / 4))p" <<<"$sorted"))," \
        "min $(head -1 <<<"$sorted"), max $(tail -1 <<<"$sorted") ($n runs: $*)"
}

median() { printf '%s\n' "$@" | sort -n | sed -n "$((($# + 1) / 2))p"; }

ours=()
finish_lags=()
for run in $(seq "$RUNS"); do
    rm -rf "$DRIVE_D/Program Files" "$DESKTOP_DIR"/*.lnk
    walk_to_install_page
    read -r x y <<<"$(control_centre InstallPage 按钮EX1)"
    start=$(date +%s%N)
    click_at "$PAGE" "$x" "$y"
    read -r end _ <<<"$(seen_after "$start" "\$1 == \"map\" && \$3 == $PAGE_W && \$4 == $PAGE_H")"
    ms=$(((end - start) / 1000000 - PAUSE_MS))
    lag=$(((end - $(last_write_ns "$INSTALL_DIR" "$DESKTOP_DIR")) / 1000000))
    log "run $run: start button to finish page less the pause: $ms ms; last write to finish page: $lag ms"
    ours+=("$ms")
    finish_lags+=("$lag")
    wait_new_page finish
    click FinishPage 选择框EX1
    settle 1
    click FinishPage 按钮EX1
    expect_exit 0
done

# The peer: the same tree, zlib, into the same folder, with a folder page, the installation page and
# a finish page; once with its default (the file list hidden), once showing its file list as ours
# shows each entry. It carries only the tree: no shortcut, settings or database.
peer_dir=$E2E_WORK/peer
mkdir -p "$peer_dir/tree"
# The archive's names are GBK; the tree on disk and makensis take them as UTF-8.
LC_ALL=C.UTF-8 bsdtar --options hdrcharset=GBK -xf "$E2E_ARCHIVE" -C "$peer_dir/tree"
target=x86-unicode
file -b "$E2E_EXE" | grep -q 'PE32+' && target=amd64-unicode
for variant in hidden shown; do
    define=()
    [ $variant = shown ] && define=(-DSHOW_DETAILS)
    LC_ALL=C.UTF-8 makensis -V1 -DTREE="$peer_dir/tree" -DOUTFILE="$peer_dir/peer-$variant.exe" \
        -DTARGET=$target "${define[@]}" "$BENCH_SRC/peer_installer.nsi" >&2
done

# Runs a peer installer once; prints its install button to finish page, ms.
peer_run() {
    local exe=$1 launch window start end
    rm -rf "$DRIVE_D/Program Files"
    launch=$(date +%s%N)
    "$WINE" "$exe" >>"$peer_dir/wine.log" 2>&1 &
    local pid=$!
    read -r _ window <<<"$(seen_after "$launch" '$1 == "name" && $4 == "peer"')"
    settle
    xdotool windowfocus --sync "$window"
    start=$(date +%s%N)
    xdotool key Return
    read -r end _ <<<"$(seen_after "$start" '$1 == "name" && /peer finished$/')"
    settle
    xdotool key Return
    wait "$pid"
    [ -d "$INSTALL_DIR/qinsui" ] || fail "the peer installed nothing"
    echo $(((end - start) / 1000000))
}

peer_hidden=()
peer_shown=()
for run in $(seq "$RUNS"); do
    peer_hidden+=("$(peer_run "$peer_dir/peer-hidden.exe")")
    peer_shown+=("$(peer_run "$peer_dir/peer-shown.exe")")
    log "peer run $run: ${peer_hidden[-1]} ms with its file list hidden, ${peer_shown[-1]} ms shown"
done

ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "installation under Wine, start button to finish page, ms:"
echo "  ours, less the ${PAUSE_MS} ms pause, every entry shown: $(summary "${ours[@]}")"
echo "  peer (NSIS, zlib), file list hidden: $(summary "${peer_hidden[@]}")"
echo "  peer (NSIS, zlib), file list shown: $(summary "${peer_shown[@]}")"
echo "  ours / peer: $(ratio "$(median "${ours[@]}")" "$(median "${peer_hidden[@]}")")x its hidden list," \
    "$(ratio "$(median "${ours[@]}")" "$(median "${peer_shown[@]}")")x its shown list (medians)"
echo "ours, the installation's last write to the finish page on screen, ms: $(summary "${finish_lags[@]}")"

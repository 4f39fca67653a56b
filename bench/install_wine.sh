# The installation under Wine as a user sees it: from the click on the start button to the
# finish page on screen, less the routine's 5,000 ms pause; a few runs of the real program.
# Usage: bash install_wine.sh SETUP_EXE WORK_DIR PROBE_DIR ARCHIVE_ZIP [RUNS]
source "$(dirname "$0")/../tests/e2e/lib.sh"
readonly PAUSE_MS=5000 RUNS=${5:-3}

bash "$E2E_SRC/../../scripts/make-prefix.sh" "$E2E_TEMPLATE" "$E2E_EXE" >/dev/null
setup_environment

# Polls the screen's windows until a page other than the current one shows; nanoseconds then.
# A pause between polls keeps the polling from slowing the X server that the program draws on.
wait_other_page_ns() {
    local old=$1 deadline=$((SECONDS + E2E_TIMEOUT))
    until page_windows | grep -qvx "$old"; do
        ((SECONDS < deadline)) || fail "no finish page"
        sleep 0.05
    done
    date +%s%N
}

results=()
for run in $(seq "$RUNS"); do
    rm -rf "$DRIVE_D/Program Files" "$DESKTOP_DIR"/*.lnk
    walk_to_install_page
    read -r x y <<<"$(control_centre InstallPage 按钮EX1)"
    start=$(date +%s%N)
    click_at "$PAGE" "$x" "$y"
    end=$(wait_other_page_ns "$PAGE")
    ms=$(((end - start) / 1000000 - PAUSE_MS))
    log "run $run: start button to finish page less the pause: $ms ms"
    results+=("$ms")
    wait_new_page finish
    click FinishPage 选择框EX1
    settle 1
    click FinishPage 按钮EX1
    expect_exit 0
done
sorted=$(printf '%s\n' "${results[@]}" | sort -n)
echo "installation under Wine, start button to finish page less the ${PAUSE_MS} ms pause, ms:" \
    "median $(sed -n "$(((RUNS + 1) / 2))p" <<<"$sorted"), min $(head -1 <<<"$sorted"), max $(tail -1 <<<"$sorted")" \
    "($RUNS runs: ${results[*]})"

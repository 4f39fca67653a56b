# Harness of the end-to-end tests: a Wine prefix and a virtual display per test, page driving by
# the control places of the page tables, screenshots and on-disk checks. Sourced by test_*.sh,
# which CTest runs as: bash test_NAME.sh SETUP_EXE E2E_DIR PROBE_DIR ARCHIVE_ZIP
set -euo pipefail

E2E_EXE=$(realpath "$1")
E2E_DIR=$(realpath -m "$2")
E2E_PROBES=$(realpath "$3")
E2E_ARCHIVE=$(realpath "$4")
E2E_SRC=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
E2E_TEST=$(basename "$0" .sh)
E2E_TEST=${E2E_TEST#test_}
E2E_WORK=$E2E_DIR/work/$E2E_TEST
E2E_SHOTS=$E2E_DIR/shots
# One prefix template per locale (SETUP_LOCALE, scripts/wine-env.sh); zh_CN.UTF-8's has no suffix.
E2E_TEMPLATE=$E2E_DIR/prefix-template${SETUP_LOCALE:+-$SETUP_LOCALE}
PY=/usr/bin/python3
# shellcheck source=../../scripts/xvfb.sh
source "$E2E_SRC/../../scripts/xvfb.sh"

# Generous for a loaded machine: a step takes a few seconds, the installation about fifteen.
E2E_TIMEOUT=${E2E_TIMEOUT:-60}
E2E_SETTLE=${E2E_SETTLE:-1.5}

# The DPI of the test's prefix (LogPixels; a test sets E2E_DPI before sourcing this file). The page
# tables and the kit's places are in units of 96 per inch; the harness scales them by this one
# factor, rounding as the program does (half away from zero).
E2E_DPI=${E2E_DPI:-96}
scaled() { echo $((($1 * E2E_DPI * 2 + 96) / 192)); }

# The screen is fixed so that a centred 636 x 387 page has a known place.
readonly SCREEN_W=1280 SCREEN_H=1024
PAGE_W=$(scaled 636) PAGE_H=$(scaled 387)
readonly PAGE_W PAGE_H
# Where the UI kit draws things the page tables do not place, from the probe: the page's close
# button (PAGE_CLOSE_X/Y), and the confirmation box's close control and its two buttons ("确定",
# "取消"), from the box's right and bottom edges (BOX_*).
kit_places=$("$E2E_PROBES/e2e-controls" kit) || { echo "e2e-controls kit failed" >&2; exit 1; }
eval "$kit_places"
for kit_place in PAGE_CLOSE_X PAGE_CLOSE_Y BOX_CLOSE_FROM_RIGHT BOX_CLOSE_Y BOX_CANCEL_FROM_RIGHT \
    BOX_CONFIRM_FROM_RIGHT BOX_BUTTON_FROM_BOTTOM; do
    printf -v "$kit_place" %d "$(scaled "${!kit_place}")"
done

# shellcheck source=../../scripts/wine-env.sh
source "$E2E_SRC/../../scripts/wine-env.sh"
export WINEPREFIX=$E2E_WORK/prefix
# Wine's error lines land in setup.log, for a failure to show.
export WINEDEBUG=-all,err+all
WINE_USER_DIR=$WINEPREFIX/drive_c/users/$(id -un)
# The system's code page under the locale, as Python and lnkinfo name it: how the system reads the
# program's GBK bytes that it is handed as ANSI text (entry names, the shortcut's target).
case $LANG in
zh_CN.*) SYSTEM_CODE_PAGE=gbk LNK_CODE_PAGE=windows-936 ;;
en_US.*) SYSTEM_CODE_PAGE=cp1252 LNK_CODE_PAGE=windows-1252 ;;
*) echo "lib.sh: no code page known for $LANG" >&2; exit 1 ;;
esac
DESKTOP_DIR=$WINE_USER_DIR/Desktop
DRIVE_D=$E2E_WORK/d
INSTALL_DIR=$DRIVE_D/"Program Files"/draw
INSTALL_TEXT='D:\Program Files\draw'
SHORTCUT_COMMENT='青禾穗抽奖软件是一款文字/照片全功能抽奖软件、界面简洁、操作简单、可视化编辑界面，容易上手的抽奖软件，适用于年会抽奖、晚会抽奖、活动抽奖、婚礼抽奖、庆典抽奖、生日抽奖等各类抽奖活动。'

E2E_STEP=0
E2E_PIDS=()
E2E_UNWRITABLE=()
PAGE=""

log() { printf '[%s %s] %s\n' "$E2E_TEST" "$(date +%T)" "$*" >&2; }

fail() {
    log "FAIL: $*"
    shot "failure" || true
    describe_screen >&2 || true
    exit 1
}

# What a failure leaves for the log: the display's windows and the setup program's own errors.
describe_screen() {
    local w
    echo "visible windows (id, geometry, name):"
    for w in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
        echo "  $w $(xdotool getwindowgeometry "$w" 2>/dev/null | sed -n 's/.*Position: \(.*\) (screen.*/\1/p;s/.*Geometry: //p' |
            tr '\n' ' ')$(xdotool getwindowname "$w" 2>/dev/null)"
    done
    echo "setup.log (Wine's errors):"
    tail -n 20 "$E2E_WORK/setup.log" 2>/dev/null | sed 's/^/  /'
}

# Runs a check every 0.3 s until it holds; fails with WHAT once E2E_TIMEOUT seconds have passed.
wait_until() {
    local what=$1 deadline=$((SECONDS + E2E_TIMEOUT))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "$what"
        sleep 0.3
    done
}

# --- environment ----------------------------------------------------------------------------

# The template prefix is made by the fixture test before the others (scripts/make-prefix.sh).
setup_environment() {
    [ -f "$E2E_TEMPLATE/.ready" ] || fail "no Wine prefix template at $E2E_TEMPLATE"
    [ ! -d "$DRIVE_D" ] || chattr -R -i "$DRIVE_D" 2>/dev/null || true
    rm -rf "$E2E_WORK"
    mkdir -p "$E2E_WORK" "$E2E_SHOTS" "$DRIVE_D"
    rm -f "$E2E_SHOTS/$E2E_TEST"-*.png
    cp -a "$E2E_TEMPLATE" "$WINEPREFIX"
    ln -sfn "$DRIVE_D" "$WINEPREFIX/dosdevices/d:"
    # A Desktop linked to $HOME would take the shortcut out of the test's folder.
    [ -d "$DESKTOP_DIR" ] && [ ! -L "$DESKTOP_DIR" ] || fail "the prefix's Desktop is not a folder of its own"
    trap teardown EXIT
    start_display
    wineserver -p
    if [ "$E2E_DPI" != 96 ]; then
        "$WINE" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$E2E_DPI" /f \
            </dev/null >/dev/null 2>&1 || fail "cannot set LogPixels to $E2E_DPI"
    fi
    "$WINE" cmd /c exit </dev/null >/dev/null 2>&1
    "$E2E_PROBES/e2e-controls" | iconv -f GBK -t UTF-8 >"$E2E_WORK/controls.tsv"
}

teardown() {
    local rc=$?
    wineserver -k 2>/dev/null || true
    for file in "${E2E_UNWRITABLE[@]}"; do chattr -i "$file" 2>/dev/null || true; done
    for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    if [ $rc -eq 0 ]; then log "PASS"; fi
    exit $rc
}

# A display of its own, on a number the server picks, with a compositor.
start_display() {
    start_desktop "${SCREEN_W}x${SCREEN_H}" "$E2E_WORK/xvfb.log" || fail "no X display"
    E2E_PIDS+=("${DESKTOP_PIDS[@]}")
    log "display $DISPLAY"
}

# --- the setup program -----------------------------------------------------------------------

# Starts a copy of the setup program from a folder of its own; its exit code lands in a file.
start_setup() {
    mkdir -p "$E2E_WORK/setup"
    cp "$E2E_EXE" "$E2E_WORK/setup/qinsui-setup.exe"
    rm -f "$E2E_WORK/exit_code"
    (
        cd "$E2E_WORK/setup"
        set +e
        "$WINE" qinsui-setup.exe >"$E2E_WORK/setup.log" 2>&1
        echo $? >"$E2E_WORK/exit_code.tmp"
        mv "$E2E_WORK/exit_code.tmp" "$E2E_WORK/exit_code"
    ) &
    E2E_PIDS+=("$!")
}

# Waits for the setup program to end and checks its exit code (255 is -1).
expect_exit() {
    local want=$1 got
    wait_until "setup did not end" setup_ended
    got=$(cat "$E2E_WORK/exit_code")
    [ "$got" = "$want" ] || fail "exit code $got, expected $want"
    log "setup ended with exit code $got"
}

setup_running() { [ ! -f "$E2E_WORK/exit_code" ]; }
setup_ended() { ! setup_running; }

# --- windows ---------------------------------------------------------------------------------

# Visible top-level windows of the setup program, one "id x y width height" a line.
program_windows() {
    local w geometry X Y WIDTH HEIGHT
    for w in $(xdotool search --onlyvisible --class 'qinsui-setup.exe' 2>/dev/null); do
        # A window may go between the search and the question.
        geometry=$(xdotool getwindowgeometry --shell "$w" 2>/dev/null) || continue
        eval "$geometry"
        echo "$w $X $Y $WIDTH $HEIGHT"
    done
}

page_windows() { program_windows | awk -v w=$PAGE_W -v h=$PAGE_H '$4 == w && $5 == h { print $1 }'; }

# The confirmation box, found by its title: "id x y width height".
box_window() {
    local w
    for w in $(xdotool search --onlyvisible --name '^退出$' 2>/dev/null); do
        program_windows | awk -v b="$w" '$1 == b'
    done | head -1
}

# Whether a page other than the current one is the only page; it becomes the current page.
new_page_shown() {
    local step=$1 wins
    wins=$(page_windows)
    if [ -n "$wins" ] && [ "$(wc -l <<<"$wins")" -eq 1 ] && [ "$wins" != "$PAGE" ]; then
        PAGE=$wins
        return 0
    fi
    setup_running || fail "setup ended while waiting for the page of step $step"
    return 1
}

# Waits for a page other than the current one to be the only page; it becomes the current page.
wait_new_page() {
    local step=$1
    wait_until "no new page for step $step (still $PAGE)" new_page_shown "$step"
    settle
    shot "$step"
}

# Asserts that the current page stays the only page for a while: a click that must do nothing.
expect_same_page() {
    local step=$1 seconds=${2:-4} end=$((SECONDS + ${2:-4})) wins
    while ((SECONDS < end)); do
        wins=$(page_windows)
        [ "$wins" = "$PAGE" ] || fail "page changed at step $step (now: ${wins:-none})"
        sleep 0.5
    done
    shot "$step"
}

no_page_shown() { [ -z "$(page_windows)" ]; }

expect_no_page() { wait_until "a page is still there" no_page_shown; }

# The page is centred on the fixed screen.
expect_centred() {
    local geometry
    geometry=$(program_windows | awk -v p="$PAGE" '$1 == p { print $2, $3, $4, $5 }')
    read -r x y w h <<<"$geometry"
    [ "$w" = $PAGE_W ] && [ "$h" = $PAGE_H ] || fail "page is ${w}x${h}"
    local cx=$(((SCREEN_W - PAGE_W) / 2)) cy=$(((SCREEN_H - PAGE_H) / 2))
    ((x >= cx - 1 && x <= cx + 1 && y >= cy - 1 && y <= cy + 1)) || fail "page at $x,$y, not centred"
}

# Lets painting catch up after a change; emulated Wine paints slowly.
settle() { sleep "${1:-$E2E_SETTLE}"; }

# --- driving ---------------------------------------------------------------------------------

# The centre of a control's place: "x y" in page pixels.
control_centre() {
    local page=$1 control=$2 found
    found=$(awk -F'\t' -v p="$page" -v c="$control" -v dpi="$E2E_DPI" \
        '$1 == p && $2 == c { print int(($4 + $6 / 2) * dpi / 96), int(($5 + $7 / 2) * dpi / 96) }' \
        "$E2E_WORK/controls.tsv")
    [ -n "$found" ] || fail "no control $control on $page in the page tables"
    echo "$found"
}

click_at() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Clicks the centre of a control of the current page, e.g. click FolderPage 按钮EX1.
click() {
    local xy
    xy=$(control_centre "$1" "$2")
    log "click $1 $2 at $xy"
    # shellcheck disable=SC2086
    click_at "$PAGE" $xy
}

click_close_button() {
    log "click the page's close button"
    click_at "$PAGE" $PAGE_CLOSE_X $PAGE_CLOSE_Y
}

# Replaces the text of an edit box: Wine's edit ignores Ctrl+A, so Home, Shift+End, then type.
type_into() {
    local page=$1 control=$2 text=$3
    click "$page" "$control"
    sleep 0.5
    xdotool key Home shift+End BackSpace
    # A character the keyboard map lacks (Chinese) is typed through a key that xdotool maps to it
    # and maps back after half the delay; a loaded display that reads the key later loses the
    # character, so such characters get a longer delay of their own.
    local i ch
    for ((i = 0; i < ${#text}; i++)); do
        ch=${text:i:1}
        if [[ $ch == [[:ascii:]] ]]; then xdotool type --delay 40 -- "$ch"; else xdotool type --delay 400 -- "$ch"; fi
    done
    settle 1
}

# Whether the confirmation box shows; sets BOX_ID BOX_X BOX_Y BOX_W BOX_H.
box_shown() {
    local line
    line=$(box_window)
    [ -n "$line" ] && read -r BOX_ID BOX_X BOX_Y BOX_W BOX_H <<<"$line"
}

no_box_shown() { [ -z "$(box_window)" ]; }

# Waits for the confirmation box; sets BOX_ID BOX_X BOX_Y BOX_W BOX_H.
wait_box() {
    wait_until "no confirmation box at step $1" box_shown
    settle
    shot "$1"
}

# Answers the box: confirm, cancel or close (its close control).
answer_box() {
    local x y
    case $1 in
    confirm) x=$((BOX_W - BOX_CONFIRM_FROM_RIGHT)) y=$((BOX_H - BOX_BUTTON_FROM_BOTTOM)) ;;
    cancel) x=$((BOX_W - BOX_CANCEL_FROM_RIGHT)) y=$((BOX_H - BOX_BUTTON_FROM_BOTTOM)) ;;
    close) x=$((BOX_W - BOX_CLOSE_FROM_RIGHT)) y=$BOX_CLOSE_Y ;;
    *) fail "answer_box $1" ;;
    esac
    log "box: $1"
    click_at "$BOX_ID" "$x" "$y"
    wait_until "the box did not close on $1" no_box_shown
}

# --- pictures --------------------------------------------------------------------------------

shot() {
    E2E_STEP=$((E2E_STEP + 1))
    local file
    file=$(printf '%s/%s-%02d-%s.png' "$E2E_SHOTS" "$E2E_TEST" "$E2E_STEP" "$1")
    import -window root "$file" 2>/dev/null && LAST_SHOT=$file
}

# The panel a page is painted on, from a pixel of its upper band: brand (coral) or plain (amber).
expect_panel() {
    local want=$1 geometry
    geometry=$(program_windows | awk -v p="$PAGE" '$1 == p { print $2, $3 }')
    local got
    # shellcheck disable=SC2086
    got=$("$PY" "$E2E_SRC/checks.py" panel "$LAST_SHOT" $geometry)
    [ "$got" = "$want" ] || fail "page shows the $got panel, expected $want"
}

# Whether a control's place on the page differs between two screenshots: "changed" or "same".
region_compared() {
    local before=$1 after=$2 page=$3 control=$4 geometry place
    geometry=$(program_windows | awk -v p="$PAGE" '$1 == p { print $2, $3 }')
    place=$(awk -F'\t' -v p="$page" -v c="$control" '$1 == p && $2 == c { print $4, $5, $6, $7 }' "$E2E_WORK/controls.tsv")
    place=$(for n in $place; do scaled "$n"; done | tr '\n' ' ')
    # shellcheck disable=SC2086
    "$PY" "$E2E_SRC/checks.py" compare "$before" "$after" $geometry $place
}

# Something was drawn in a control's place between two screenshots.
expect_region_changed() {
    [ "$(region_compared "$@")" = changed ] ||
        fail "nothing drawn in $4 between $(basename "$1") and $(basename "$2")"
}

# A control's place looks the same in two screenshots.
expect_region_same() {
    [ "$(region_compared "$@")" = same ] || fail "$4 differs between $(basename "$1") and $(basename "$2")"
}

# --- files ---------------------------------------------------------------------------------

# The desktop shortcut: its target and its description. The shell may store a doubled backslash
# of the program path as one, as the system reads it.
expect_shortcut() {
    local target=$1 link=$DESKTOP_DIR/青禾穗抽奖.lnk info
    [ -f "$link" ] || fail "no shortcut on the desktop"
    info=$(lnkinfo -c "$LNK_CODE_PAGE" "$link") || fail "lnkinfo cannot read the shortcut"
    local got_target got_comment
    got_target=$(sed -n 's/^[[:space:]]*Local path[[:space:]]*: //p' <<<"$info")
    got_comment=$(sed -n 's/^[[:space:]]*Description[[:space:]]*: //p' <<<"$info")
    [ "$(tr -s '\\' <<<"$got_target")" = "$(tr -s '\\' <<<"$target")" ] ||
        fail "shortcut target: $got_target, expected $target"
    [ "$got_comment" = "$SHORTCUT_COMMENT" ] || fail "shortcut description: $got_comment"
}

# Moves the user's Desktop (User Shell Folders) to a folder made for it, C:\users\NAME\Desktop.
move_desktop() {
    local name=$1 windows_path="C:\\users\\$1\\Desktop"
    DESKTOP_DIR=$WINEPREFIX/drive_c/users/$name/Desktop
    mkdir -p "$DESKTOP_DIR"
    "$WINE" reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders' /v Desktop \
        /t REG_EXPAND_SZ /d "$windows_path" /f </dev/null >/dev/null 2>&1 || fail "cannot move the Desktop"
    log "Desktop moved to $windows_path"
}

# Makes a file of drive D: read-only for Windows and, since the tests may run as root, for whom
# Wine's read-only attribute is only mode bits, immutable for the kernel too.
make_unwritable() {
    local windows_path=$1 unix_path=$DRIVE_D/${1#D:\\}
    unix_path=${unix_path//\\//}
    "$WINE" attrib +r "$windows_path" </dev/null >/dev/null 2>&1
    chattr +i "$unix_path" || fail "cannot make $unix_path immutable"
    E2E_UNWRITABLE+=("$unix_path")
}

# Waits for a window of that title, of any program.
window_named_shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

wait_window_named() { wait_until "no window named $1" window_named_shown "$1"; }

# The installation in DIR (typed as TEXT) on disk: the archive's tree, both settings files, the
# database and the desktop shortcut.
expect_installed() {
    local dir=$1 text=$2
    "$PY" "$E2E_SRC/checks.py" tree "$SYSTEM_CODE_PAGE" "$E2E_ARCHIVE" "$dir" qinsui/config.ini qinsui/Restore.ini \
        qinsui/zazizo.edb || fail "installed tree"
    "$PY" "$E2E_SRC/checks.py" ini "$E2E_ARCHIVE" "$dir" "$text" || fail "settings files"
    "$PY" "$E2E_SRC/checks.py" db "$E2E_ARCHIVE" "$dir" "$text" "$E2E_PROBES/e2e-dbdump" || fail "database"
    expect_shortcut "$text\\qinsui.exe"
}

# --- the wizard road -------------------------------------------------------------------------

# From the start to the licence page.
walk_to_licence_page() {
    start_setup
    wait_new_page welcome
    click WelcomePage 按钮EX1
    wait_new_page licence
}

# From the start to the licence page, with its agreement box ticked.
walk_to_agreed_licence_page() {
    walk_to_licence_page
    click LicencePage 选择框EX1
    settle 1
}

# From the start to the folder page, agreeing to the licence on the way.
walk_to_folder_page() {
    walk_to_agreed_licence_page
    click LicencePage 按钮EX1
    wait_new_page folder
}

# From the start to the installation page with the folder box holding FOLDER (default untouched).
walk_to_install_page() {
    local folder=${1:-}
    walk_to_folder_page
    if [ -n "$folder" ]; then
        type_into FolderPage 编辑框EX2 "$folder"
        shot folder-typed
    fi
    click FolderPage 按钮EX1
    wait_new_page install
}

# On the finish page: unticks the launch box and finishes; the page closes and the program ends
# with exit code 0.
finish_without_launch() {
    click FinishPage 选择框EX1
    settle 1
    shot launch-unticked
    click FinishPage 按钮EX1
    expect_no_page
    expect_exit 0
}

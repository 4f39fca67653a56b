# A page dragged by its panel during the installation's pause: it follows the pointer, shows the same
# look at its new place, and the installation still runs to the finish page.
source "$(dirname "$0")/lib.sh"

# A point of the page that no control covers, well below the title band with the close button:
# "x y" in page coordinates.
free_place() {
    local page=$1
    awk -F'\t' -v p="$page" '
        $1 == p && $2 != "-" { n++; l[n] = $4; t[n] = $5; r[n] = $4 + $6; b[n] = $5 + $7 }
        END {
            for (y = 100; y < 260; y += 20)
                for (x = 100; x < 560; x += 20) {
                    hit = 0
                    for (i = 1; i <= n; i++) if (x >= l[i] - 4 && x < r[i] + 4 && y >= t[i] - 4 && y < b[i] + 4) hit = 1
                    if (!hit) { print x, y; exit }
                }
        }' "$E2E_WORK/controls.tsv"
}

page_origin() { program_windows | awk -v p="$PAGE" '$1 == p { print $2, $3 }'; }

# Presses at a page point, moves the pointer by DX DY in a few steps, releases.
drag_page() {
    local x=$1 y=$2 dx=$3 dy=$4 step
    log "drag the page from $x,$y by $dx,$dy"
    xdotool mousemove --window "$PAGE" "$x" "$y"
    sleep 0.3
    xdotool mousedown 1
    sleep 0.3
    for step in 1 2 3 4; do
        xdotool mousemove_relative -- $((dx / 4)) $((dy / 4))
        sleep 0.2
    done
    xdotool mouseup 1
}

# The page's band above TOP (page coordinates) looks the same in two screenshots taken with the page
# at two places; the soft corners show what lies behind, so a few pixels may differ.
expect_same_band() {
    local before=$1 before_xy=$2 after=$3 after_xy=$4 top=$5
    "$PY" - "$before" $before_xy "$after" $after_xy "$PAGE_W" "$top" <<'PY' || fail "the moved page does not show its look"
import sys
from PIL import Image, ImageChops
before, bx, by, after, ax, ay, width, height = sys.argv[1:]
bx, by, ax, ay, width, height = map(int, (bx, by, ax, ay, width, height))
a = Image.open(before).convert("RGB").crop((bx, by, bx + width, by + height))
b = Image.open(after).convert("RGB").crop((ax, ay, ax + width, ay + height))
diff = ImageChops.difference(a, b).convert("L").point(lambda v: 255 if v > 8 else 0)
changed = sum(1 for v in diff.getdata() if v)
print(f"{changed} of {width * height} pixels differ", file=sys.stderr)
sys.exit(0 if changed < width * height // 100 else 1)
PY
}

setup_environment
walk_to_install_page
click InstallPage 按钮EX1
# The pause lasts 5 s from the end of the write-out; the drag and its checks must fit in it, before
# the finish page replaces this one.
wait_until "no qinsui.zip: not in the pause" test -f "$INSTALL_DIR/qinsui.zip"
sleep 0.5
shot pause
before=$LAST_SHOT
read -r x0 y0 <<<"$(page_origin)"

# shellcheck disable=SC2046
drag_page $(free_place InstallPage) 120 -80
settle 1
read -r x1 y1 <<<"$(page_origin)"
shot dragged
log "page moved from $x0,$y0 to $x1,$y1"
((x1 - x0 >= 116 && x1 - x0 <= 124 && y0 - y1 >= 76 && y0 - y1 <= 84)) || fail "the page did not follow the drag"
bar_top=$(awk -F'\t' '$1 == "InstallPage" && $2 == "进度条EX1" { print $5 }' "$E2E_WORK/controls.tsv")
expect_same_band "$before" "$x0 $y0" "$LAST_SHOT" "$x1 $y1" "$bar_top"

wait_new_page finish
expect_panel brand
expect_installed "$INSTALL_DIR" "$INSTALL_TEXT"

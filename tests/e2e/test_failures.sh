# Installations that fail: a drive that does not exist, and a read-only qinsui.zip in the folder.
# The page stays with its failure text, start and back disabled, and the leave button working.
source "$(dirname "$0")/lib.sh"
setup_environment

# Start, then check that the page stays, the status line got its text and start and back are dead.
start_and_expect_failure() {
    local before=$LAST_SHOT
    click InstallPage 按钮EX1
    expect_same_page failure-text 8
    expect_region_changed "$before" "$LAST_SHOT" InstallPage 标签EX2
    click InstallPage 按钮EX2
    expect_same_page back-refused
    click InstallPage 按钮EX1
    expect_same_page start-refused
    [ ! -e "$DESKTOP_DIR/青禾穗抽奖.lnk" ] || fail "a shortcut was made"
}

log "--- a drive that does not exist"
walk_to_install_page 'Q:\x'
start_and_expect_failure
click InstallPage 按钮EX3
wait_box leave-box
answer_box confirm
expect_exit 0

log "--- a read-only qinsui.zip"
mkdir -p "$INSTALL_DIR"
echo "kept" >"$INSTALL_DIR/qinsui.zip"
make_unwritable 'D:\Program Files\draw\qinsui.zip'
walk_to_install_page
start_and_expect_failure
[ "$(cat "$INSTALL_DIR/qinsui.zip")" = kept ] || fail "the read-only qinsui.zip was overwritten"
[ ! -e "$INSTALL_DIR/qinsui" ] || fail "something was extracted"
click_close_button
expect_no_page
expect_exit 0

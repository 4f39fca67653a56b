# The whole road into the proposed folder: the licence gate, the installation with its pause, the
# tree, settings, database and shortcut on disk, and a finish with the launch box unticked.
source "$(dirname "$0")/lib.sh"
setup_environment

walk_to_licence_page

# The forward button follows the agreement box: disabled, enabled, disabled, enabled.
click LicencePage 按钮EX1
expect_same_page licence-forward-refused
click LicencePage 选择框EX1
settle 1
click LicencePage 选择框EX1
settle 1
click LicencePage 按钮EX1
expect_same_page licence-unticked-forward-refused
click LicencePage 选择框EX1
settle 1
click LicencePage 按钮EX1
wait_new_page folder

# The proposed folder, untouched.
click FolderPage 按钮EX1
wait_new_page install
expect_panel brand
before=$LAST_SHOT

click InstallPage 按钮EX1
sleep 2
shot pause
expect_region_changed "$before" "$LAST_SHOT" InstallPage 标签EX2
[ -f "$INSTALL_DIR/qinsui.zip" ] || fail "no qinsui.zip during the pause"
[ "$(stat -c %s "$INSTALL_DIR/qinsui.zip")" = "$(stat -c %s "$E2E_ARCHIVE")" ] ||
    fail "qinsui.zip is not the archive's size"
cmp -s "$INSTALL_DIR/qinsui.zip" "$E2E_ARCHIVE" || fail "qinsui.zip differs from the archive"

wait_new_page finish
expect_panel brand

expect_installed "$INSTALL_DIR" "$INSTALL_TEXT"

# Unticked launch box: the page closes, the program ends, and nothing is started.
finish_without_launch
sleep 3
[ -z "$(xdotool search --name '青禾穗抽奖' 2>/dev/null)" ] || fail "the application was started"

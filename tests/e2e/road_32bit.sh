# The 32-bit product's own road, run where the kernel runs 32-bit code only under emulation: the
# licence gate, the proposed folder, the installation with its pause, the installation on disk, and
# a finish with the launch box ticked that starts the installed application.
source "$(dirname "$0")/lib.sh"
[[ $(file -b "$E2E_EXE") == "PE32 executable (GUI) Intel 80386"* ]] || fail "not the 32-bit product: $E2E_EXE"
setup_environment

walk_to_licence_page

click LicencePage 按钮EX1
expect_same_page licence-forward-refused
click LicencePage 选择框EX1
settle
click LicencePage 按钮EX1
wait_new_page folder

click FolderPage 按钮EX1
wait_new_page install
before=$LAST_SHOT

# The archive is written out whole before the pause, which shows the pause's status text.
archive_written() { [ "$(stat -c %s "$INSTALL_DIR/qinsui.zip" 2>/dev/null)" = "$(stat -c %s "$E2E_ARCHIVE")" ]; }
click InstallPage 按钮EX1
wait_until "qinsui.zip was not written out" archive_written
sleep 1
shot pause
setup_running || fail "setup ended during the installation"
expect_region_changed "$before" "$LAST_SHOT" InstallPage 标签EX2
cmp -s "$INSTALL_DIR/qinsui.zip" "$E2E_ARCHIVE" || fail "qinsui.zip differs from the archive"

wait_new_page finish
expect_installed "$INSTALL_DIR" "$INSTALL_TEXT"

click FinishPage 按钮EX1
wait_window_named 青禾穗抽奖
shot application
expect_exit 0

# Installing again over an installed folder: the archive's tree comes back (a changed file too),
# and the settings and the database carry the folder once, not twice.
source "$(dirname "$0")/lib.sh"
setup_environment

install_into_proposed_folder() {
    walk_to_install_page
    click InstallPage 按钮EX1
    wait_new_page finish
    click FinishPage 选择框EX1
    settle 1
    click FinishPage 按钮EX1
    expect_no_page
    expect_exit 0
}

log "--- first installation"
install_into_proposed_folder
expect_installed "$INSTALL_DIR" "$INSTALL_TEXT"
printf 'changed by the user' >"$INSTALL_DIR/update.exe"

log "--- the same folder again"
install_into_proposed_folder
expect_installed "$INSTALL_DIR" "$INSTALL_TEXT"

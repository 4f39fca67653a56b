# The installation on an English system (en_US, code page 1252), in a prefix of its own: what the user
# reads from the shell (the leave box's title, the folder browser, the shortcut's name and comment) is
# right; the installed files, settings and database hold the same bytes as on a Chinese system, under
# the names this system reads from the same GBK bytes (what the installed application looks up).
source "$(dirname "$0")/lib.sh"
setup_environment

walk_to_folder_page

# Found by its title, 退出.
click FolderPage 按钮EX3
wait_box folder-leave-box
[ "$(xdotool getwindowname "$BOX_ID")" = 退出 ] || fail "leave box title: $(xdotool getwindowname "$BOX_ID")"
answer_box cancel

# The folder browser, for the screenshot: its title text above the tree.
click FolderPage 按钮EX4
wait_until "no folder browser" window_named_shown '^Browse for Folder$'
settle
shot folder-browser
xdotool key --window "$(xdotool search --onlyvisible --name '^Browse for Folder$' | head -1)" Escape
wait_until "the folder browser stayed" eval '! window_named_shown "^Browse for Folder$"'

click FolderPage 按钮EX1
wait_new_page install
click InstallPage 按钮EX1
wait_new_page finish

expect_installed "$INSTALL_DIR" "$INSTALL_TEXT"

click FinishPage 选择框EX1
settle 1
click FinishPage 按钮EX1
expect_exit 0

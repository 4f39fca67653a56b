# Leaving: "取消" and the box's close control keep the page as the user left it, "确定" ends the
# program with exit code 0, also during the installation's pause, where nothing is removed.
source "$(dirname "$0")/lib.sh"
setup_environment

log "--- licence page: cancel keeps the ticked box; folder page: the close control keeps the text"
walk_to_agreed_licence_page
click LicencePage 按钮EX3
wait_box licence-leave-box
answer_box cancel
expect_same_page licence-after-cancel 2
click LicencePage 按钮EX1
wait_new_page folder

type_into FolderPage 编辑框EX2 'D:\typed'
click FolderPage 按钮EX3
wait_box folder-leave-box
answer_box close
expect_same_page folder-after-close 2

log "--- installation page: cancel, then confirm during the pause"
click FolderPage 按钮EX1
wait_new_page install
click InstallPage 按钮EX3
wait_box install-leave-box
answer_box cancel
expect_same_page install-after-cancel 2
click InstallPage 按钮EX1
wait_until "no qinsui.zip in the typed folder" test -f "$DRIVE_D/typed/qinsui.zip"
click InstallPage 按钮EX3
wait_box pause-leave-box
answer_box confirm
expect_exit 0
[ -f "$DRIVE_D/typed/qinsui.zip" ] || fail "qinsui.zip was removed"

log "--- confirm on the licence page and on the folder page"
start_setup
wait_new_page welcome
click WelcomePage 按钮EX1
wait_new_page licence
click LicencePage 按钮EX3
wait_box licence-leave-box
answer_box confirm
expect_exit 0

walk_to_folder_page
click FolderPage 按钮EX3
wait_box folder-leave-box
answer_box confirm
expect_exit 0

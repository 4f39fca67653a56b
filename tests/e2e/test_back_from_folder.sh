# The licence gate across page changes: back from the folder page keeps the agreement, a licence
# page reached from the welcome page asks for it again. First, the forward button's pointer-over
# look ends when the pointer moves from it straight onto the folder box, a window of its own.
source "$(dirname "$0")/lib.sh"
setup_environment

walk_to_folder_page
expect_panel plain

# shellcheck disable=SC2046
xdotool mousemove --window "$PAGE" $(control_centre FolderPage 按钮EX2)
settle
shot back-pointer-over
normal_shot=$LAST_SHOT
# shellcheck disable=SC2046
xdotool mousemove --window "$PAGE" $(control_centre FolderPage 按钮EX1)
settle
shot forward-pointer-over
expect_region_changed "$normal_shot" "$LAST_SHOT" FolderPage 按钮EX1
# shellcheck disable=SC2046
xdotool mousemove --window "$PAGE" $(control_centre FolderPage 编辑框EX2)
settle
shot pointer-on-folder-box
expect_region_same "$normal_shot" "$LAST_SHOT" FolderPage 按钮EX1

# Back: the licence page comes ticked with its forward button enabled.
click FolderPage 按钮EX2
wait_new_page licence-from-folder
click LicencePage 按钮EX1
wait_new_page folder-again

# Back again, and this time untick: the forward button follows the box.
click FolderPage 按钮EX2
wait_new_page licence-from-folder-again
click LicencePage 选择框EX1
settle 1
click LicencePage 按钮EX1
expect_same_page licence-unticked-forward-refused

# Through the welcome page the licence page is built afresh: unticked, forward disabled.
click LicencePage 按钮EX2
wait_new_page welcome
click WelcomePage 按钮EX1
wait_new_page licence-fresh
click LicencePage 按钮EX1
expect_same_page licence-fresh-forward-refused

click_close_button
expect_no_page
expect_exit 0

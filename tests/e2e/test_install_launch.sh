# A typed Chinese folder with a blank and a trailing backslash, and a finish with the launch box ticked:
# the paths carry a doubled backslash, and the installed application starts. The user's Desktop is in
# a folder whose name the system's code page cannot spell (Korean on a Chinese system): the shortcut
# lands there all the same.
source "$(dirname "$0")/lib.sh"
setup_environment
move_desktop 김철수

folder_text='D:\抽奖 apps\'
folder_dir=$DRIVE_D/"抽奖 apps"
walk_to_install_page "$folder_text"
click InstallPage 按钮EX1
wait_new_page finish

expect_installed "$folder_dir" "$folder_text"
[ ! -e "$WINE_USER_DIR/Desktop/青禾穗抽奖.lnk" ] || fail "the shortcut is on the Desktop the user moved away"

click FinishPage 按钮EX1
wait_window_named 青禾穗抽奖
shot application
expect_exit 0

# A typed Chinese folder with a blank and a trailing backslash, and a finish with the launch box ticked:
# the paths carry a doubled backslash, and the installed application starts.
source "$(dirname "$0")/lib.sh"
setup_environment

folder_text='D:\抽奖 apps\'
folder_dir=$DRIVE_D/"抽奖 apps"
walk_to_install_page "$folder_text"
click InstallPage 按钮EX1
wait_new_page finish

expect_installed "$folder_dir" "$folder_text"

click FinishPage 按钮EX1
wait_window_named 青禾穗抽奖
shot application
expect_exit 0

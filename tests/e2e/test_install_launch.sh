# A typed Chinese folder with a blank and a trailing backslash, and a finish with the launch box ticked:
# the paths carry a doubled backslash, and the installed application starts.
source "$(dirname "$0")/lib.sh"
setup_environment

folder_text='D:\抽奖 apps\'
folder_dir=$DRIVE_D/"抽奖 apps"
walk_to_install_page "$folder_text"
click InstallPage 按钮EX1
wait_new_page finish

"$PY" "$E2E_SRC/checks.py" tree "$E2E_ARCHIVE" "$folder_dir" qinsui/config.ini qinsui/Restore.ini \
    qinsui/zazizo.edb || fail "installed tree"
"$PY" "$E2E_SRC/checks.py" ini "$E2E_ARCHIVE" "$folder_dir" "$folder_text" || fail "settings files"
"$PY" "$E2E_SRC/checks.py" db "$E2E_ARCHIVE" "$folder_dir" "$folder_text" "$E2E_PROBES/e2e-dbdump" ||
    fail "database"
expect_shortcut "${folder_text}\\qinsui.exe"

click FinishPage 按钮EX1
wait_window_named 青禾穗抽奖
shot application
expect_exit 0

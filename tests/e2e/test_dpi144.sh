# At 144 DPI (150 %): the pages open at 1.5 times their size, drawn at it, and a default
# installation completes by clicks at the scaled places; the leave box is scaled too. Screenshots of
# every page and of the box are kept.
E2E_DPI=144
source "$(dirname "$0")/lib.sh"
setup_environment

# Pages are found by their size: the welcome page shows at 954 x 581 or the walk stops there.
walk_to_agreed_licence_page
expect_centred
shot licence-agreed
click LicencePage 按钮EX3
wait_box licence-leave-box
answer_box cancel
expect_same_page licence-after-cancel 2
click LicencePage 按钮EX1
wait_new_page folder

click FolderPage 按钮EX1
wait_new_page install
expect_panel brand
click InstallPage 按钮EX1
wait_new_page finish
expect_installed "$INSTALL_DIR" "$INSTALL_TEXT"
finish_without_launch

# Page changes: the welcome page centred, forward to the licence page, back, and the close button.
source "$(dirname "$0")/lib.sh"
setup_environment

start_setup
wait_new_page welcome
expect_centred
expect_panel brand

click WelcomePage 按钮EX1
wait_new_page licence
expect_centred
expect_panel plain

click LicencePage 按钮EX2
wait_new_page welcome-again
expect_centred
expect_panel brand

# Closing the only page through its frame ends the program normally.
click_close_button
expect_no_page
expect_exit 0

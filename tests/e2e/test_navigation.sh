# Page changes: the welcome page centred, forward to the licence page, back, and the close button;
# on the way, a button's pointer-over and pressed looks and the licence text scrolled to its end.
source "$(dirname "$0")/lib.sh"
setup_environment

start_setup
wait_new_page welcome
expect_centred
expect_panel brand

welcome_shot=$LAST_SHOT
# shellcheck disable=SC2046
xdotool mousemove --window "$PAGE" $(control_centre WelcomePage 按钮EX1)
settle
shot button-pointer-over
expect_region_changed "$welcome_shot" "$LAST_SHOT" WelcomePage 按钮EX1
hover_shot=$LAST_SHOT
xdotool mousedown 1
settle
shot button-pressed
expect_region_changed "$hover_shot" "$LAST_SHOT" WelcomePage 按钮EX1
xdotool mouseup 1
wait_new_page licence
expect_centred
expect_panel plain

# The licence text can be brought to its last line.
licence_shot=$LAST_SHOT
click LicencePage 编辑框EX1
xdotool key ctrl+End
settle
shot licence-last-line
expect_region_changed "$licence_shot" "$LAST_SHOT" LicencePage 编辑框EX1

click LicencePage 按钮EX2
wait_new_page welcome-again
expect_centred
expect_panel brand

# Closing the only page through its frame ends the program normally.
click_close_button
expect_no_page
expect_exit 0

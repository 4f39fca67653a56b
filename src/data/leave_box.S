/* The leave box's window icon and picture as raw deflate streams in read-only data: the ICO files
   as tools/icons/make_leave_box_icons.py writes them, deflated by the build (leave_box.cpp
   inflates them at start). */
#include "data/embedded_bytes.inc"

byte_run leave_box_icon, "leave_box_icon.ico.deflated"
byte_run leave_box_picture, "leave_box_picture.ico.deflated"

END_OF_UNIT

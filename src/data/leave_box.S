/* The leave box's window icon and picture as byte sets in read-only data: the ICO files as
   tools/icons/make_leave_box_icons.py writes them. */
#include "data/embedded_bytes.inc"

byte_set LeaveBoxIcon, "leave_box_icon.ico"
byte_set LeaveBoxPicture, "leave_box_picture.ico"

END_OF_UNIT

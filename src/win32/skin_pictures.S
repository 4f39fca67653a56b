/* The skin's PNG pictures in the read-only data; decoded with GDI+ at run time. */

#include "data/embedded_bytes.inc"

/* picture NAME, FILE: the bytes of FILE between NAME_begin and NAME_end (C names). */
.macro picture name, file
    byte_run \name, "\file"
.endm

picture skin_brand_panel, "brand_panel.png"
picture skin_plain_panel, "plain_panel.png"
picture skin_button_start_1, "button_start_1.png"
picture skin_button_start_2, "button_start_2.png"
picture skin_button_start_3, "button_start_3.png"
picture skin_button_back_1, "button_back_1.png"
picture skin_button_back_2, "button_back_2.png"
picture skin_button_back_3, "button_back_3.png"
picture skin_button_next_1, "button_next_1.png"
picture skin_button_next_2, "button_next_2.png"
picture skin_button_next_3, "button_next_3.png"
picture skin_button_leave_1, "button_leave_1.png"
picture skin_button_leave_2, "button_leave_2.png"
picture skin_button_leave_3, "button_leave_3.png"
picture skin_button_browse_1, "button_browse_1.png"
picture skin_button_browse_2, "button_browse_2.png"
picture skin_button_browse_3, "button_browse_3.png"
picture skin_button_finish_1, "button_finish_1.png"
picture skin_close_1, "close_1.png"
picture skin_close_2, "close_2.png"
picture skin_close_3, "close_3.png"
picture skin_progress_track, "progress_track.png"
picture skin_progress_bar, "progress_bar.png"

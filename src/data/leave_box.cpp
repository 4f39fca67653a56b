// The leave box's icons: the ICO files carried deflated, whole again in their byte sets at start.
#include "leave_box.h"

#include "inflated_image.h"

extern "C" const unsigned char leave_box_icon_begin[], leave_box_icon_end[];
extern "C" const unsigned char leave_box_picture_begin[], leave_box_picture_end[];

namespace {
// The lengths of the ICO files, from the build.
InflatedImage<QINSUI_LEAVE_BOX_ICON_LENGTH> icon(leave_box_icon_begin, leave_box_icon_end);
InflatedImage<QINSUI_LEAVE_BOX_PICTURE_LENGTH> picture(leave_box_picture_begin, leave_box_picture_end);
}  // namespace

const ByteSet LeaveBoxIcon{icon.bytes};
const ByteSet LeaveBoxPicture{picture.bytes};

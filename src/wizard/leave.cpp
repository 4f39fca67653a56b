// The leave buttons: only a confirmed box closes the page, and with it the program.
#include "data/handlers.h"
#include "data/leave_box.h"
#include "data/pages.h"
#include "platform/confirm.h"
#include "platform/runtime.h"

namespace {
constexpr char kTitle[] = "退出";
constexpr char kMessage[] = "确定退出软件安装吗？";

void confirm_leave(WindowId own_page) {
    const int answer = confirm_box(LeaveBoxIcon, kTitle, LeaveBoxPicture, kMessage, {"确定", "取消"});
    if (answer == 1) destroy_window(own_page);
}
}  // namespace

void OnLicenceLeave() { confirm_leave(page::kLicence); }
void OnFolderLeave() { confirm_leave(page::kFolder); }
void OnInstallLeave() { confirm_leave(page::kInstall); }

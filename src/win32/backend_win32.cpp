// The Windows backend of the run time: start and end, page views, error box, process exit.
#include "gdiplus_api.h"
#include <ole2.h>

#include <string>

#include "code_page.h"
#include "control_painter.h"
#include "edit_popup.h"
#include "kit_font.h"
#include "message_loop.h"
#include "os_trace.h"
#include "page_pane.h"
#include "page_view.h"
#include "runtime/backend.h"
#include "runtime/messages.h"
#include "skin_pictures.h"

namespace backend {
namespace {

// started makes repeated calls to start and finish do nothing. gdiplus_token keeps the token from
// GdiplusStartup for GdiplusShutdown.
struct Session {
    bool started = false;
    ULONG_PTR gdiplus_token = 0;
};

Session& session() {
    static Session s;
    return s;
}

// The folder of the program file: its full path cut at the last backslash.
void enter_program_folder() {
    std::string path(MAX_PATH, '\0');
    DWORD n;
    // A return equal to the buffer size means the path was cut, so the buffer doubles until the
    // path fits: 260, then 520, and so on.
    while ((n = GetModuleFileNameA(nullptr, path.data(), static_cast<DWORD>(path.size()))) == path.size())
        path.resize(path.size() * 2);
    path.resize(n);
    const size_t cut = path.rfind('\\');
    // A path without a backslash leaves the current folder unchanged.
    if (cut == std::string::npos) return;
    path.resize(cut);
    if (path.size() == 2 && path[1] == ':') path += '\\';  // "C:" alone would mean C:'s current folder
    traced(SetCurrentDirectoryA(path.c_str()), "SetCurrentDirectoryA");
}

}  // namespace

void start() {
    Session& s = session();
    if (s.started) return;
    // OLE and GDI+ come up before the window classes, message loop, font and pictures. finish
    // releases pictures, font, message loop, GDI+ and OLE in the opposite order.
    OleInitialize(nullptr);
    Gdiplus::GdiplusStartupInput input;
    Gdiplus::GdiplusStartup(&s.gdiplus_token, &input, nullptr);
    enter_program_folder();
    PageView::register_class();
    EditPopup::register_class();
    PagePane::register_class();
    message_loop::start();
    skin::load_font();
    skin::load_pictures();
    // Set last, so a repeated call returns early only after a complete start.
    s.started = true;
}

void finish() {
    Session& s = session();
    if (!s.started) return;
    skin::release_pictures();
    skin::release_font();
    message_loop::finish();
    Gdiplus::GdiplusShutdown(s.gdiplus_token);
    OleUninitialize();
    s.started = false;
}

// The LivePage holds this raw pointer, and destroy_view deletes it when remove_page drops the
// page.
PageView* create_view(LivePage& page) { return new PageView(page); }
void show_view(PageView* view) { view->show(); }
void activate_view(PageView* view) { view->activate(); }
void destroy_view(PageView* view) { delete view; }
// A null view is skipped, so a page without a view can still have its properties written.
void refresh_control(PageView* view, const LiveControl& control) {
    if (view) view->refresh(control);
}

void hold_updates(PageView* view) {
    if (view) view->hold_updates();
}
void release_updates(PageView* view) {
    if (view) view->release_updates();
}

void show_error_box(const std::string& text) {
    // Both texts are converted from GBK to UTF-16, so the box reads right whatever the system's
    // code page. It has no owner window.
    MessageBoxW(nullptr, widen(text, kGbkCodePage).c_str(), widen(runtime::msg::kBoxTitle, kGbkCodePage).c_str(),
                MB_OK | MB_ICONERROR);
}

// A negative code is cast to an unsigned exit code, so fatal's -1 becomes 0xFFFFFFFF.
void exit_process(int code) { ExitProcess(static_cast<UINT>(code)); }

}  // namespace backend

// The UI kit's confirmation box: a topmost coral-and-amber window with its own modal loop.
//
// Keyboard: the first button has the focus when the box opens; Enter or Space presses the focused
// button, Tab / Shift+Tab and the arrow keys move the focus between buttons, Escape and Alt+F4
// close the box without an answer (result 0), as its close control does.
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "code_page.h"
#include "confirm_box_win32.h"
#include "disabled_thread_windows.h"
#include "dpi_scale.h"
#include "gdi_scope.h"
#include "ico_image.h"
#include "kit_font.h"
#include "os_trace.h"
#include "platform/confirm.h"
#include "handles.h"
#include "platform/kit_places.h"
#include "window_class.h"

namespace {

// The brand's colours.
constexpr COLORREF kCoral = RGB(255, 111, 97);
// Dark coral fills a pressed primary button and draws button outlines, secondary captions and the
// box frame. Pale amber fills a pressed secondary button.
constexpr COLORREF kCoralDark = RGB(222, 82, 68);
constexpr COLORREF kAmber = RGB(255, 179, 71);
constexpr COLORREF kAmberPale = RGB(255, 236, 210);
constexpr COLORREF kBody = RGB(255, 250, 244);
constexpr COLORREF kInk = RGB(68, 52, 44);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Layout, in units of 96 per inch: the box is drawn at its monitor's scale.
constexpr int kCaptionHeight = kit_places::box_caption_height;
constexpr int kCaptionIconLeft = 10;
constexpr int kCloseWidth = kit_places::box_close_width;
constexpr int kPadding = kit_places::box_padding;
constexpr int kPictureGap = 12;
// The message column is at least 200 units wide and wraps at 420. At a 1.5 scale that is 300 and
// 630 pixels.
constexpr int kMinMessageWidth = 200;
constexpr int kMaxMessageWidth = 420;
constexpr int kButtonMinWidth = kit_places::box_button_min_width;
constexpr int kButtonTextMargin = 24;
constexpr int kButtonHeight = kit_places::box_button_height;
constexpr int kButtonGap = kit_places::box_button_gap;
constexpr int kButtonRounding = 8;
constexpr int kTitleGap = 8;  // between the caption's icon and the title
constexpr int kCrossArm = 5;  // the close control's cross, from its centre
constexpr int kCrossWidth = 2;

// The same flags measure the message in lay_out and draw it in paint, so the drawn text fits the
// measured rectangle. DT_NOPREFIX shows an ampersand as it is.
constexpr UINT kMessageFormat = DT_LEFT | DT_WORDBREAK | DT_NOPREFIX | DT_EDITCONTROL;

// In pixels at the box's scale.
struct Layout {
    // Filled by lay_out. window is the full size of the borderless popup, and the rectangles and
    // points are in client coordinates.
    int caption_height = 0;
    int button_height = 0;
    SIZE window{};
    POINT picture{};
    RECT message{};
    RECT close{};
    RECT buttons{};  // the row; buttons are right-aligned in it
    // Holds one width per caption in caption order. place_buttons walks it in step with the
    // buttons.
    std::vector<int> button_widths;
};

// One Box lives on confirm_box's stack for each call, and its address is the window's creation
// parameter. result is a 1-based button number, or 0 for no answer. done ends the modal loop.
struct Box {
    std::string message;
    std::string title;
    std::vector<std::string> captions;
    // The ICO bytes are kept so that rescale can rebuild the picture and small icon at a new
    // scale.
    ByteSet icon_file;
    ByteSet picture_file;
    DpiScale scale;
    SIZE picture_size{};
    UniqueIcon picture;
    UniqueIcon small_icon;
    // The big icon is made once at the system icon size and is not rebuilt on a scale change.
    UniqueIcon big_icon;
    UniqueGdiObject<HFONT> font;
    UniqueGdiObject<HFONT> caption_font;
    Layout layout;
    std::vector<HWND> buttons;
    int result = 0;
    bool done = false;
};

UniqueGdiObject<HFONT> make_font(LONG weight, const DpiScale& scale) {
    const LOGFONTA font = skin::kit_font_description(weight, DEFAULT_QUALITY, scale);
    return UniqueGdiObject<HFONT>(traced(CreateFontIndirectA(&font), "CreateFontIndirectA"));
}

// DT_CALCRECT measures without drawing, and the resulting right and bottom give the size. With
// DT_WORDBREAK the text wraps within max_width, which also caps the measured width.
SIZE text_size(HDC dc, HFONT font, const std::string& text, int max_width, UINT format) {
    const SelectedObject selected = select_object(dc, font);
    RECT box{0, 0, max_width, 0};
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &box, format | DT_CALCRECT);
    return {box.right, box.bottom};
}

// Lays out a row under the caption band holding the picture and the message, each centred
// vertically on the taller one, and a button row below it. The window's width is the largest of
// what the content row, the button row and the caption need.
Layout lay_out(const Box& box) {
    UniqueMemoryDc dc(traced(CreateCompatibleDC(nullptr), "CreateCompatibleDC"));
    const DpiScale& scale = box.scale;
    const int padding = scale.pixels(kPadding), max_message_width = scale.pixels(kMaxMessageWidth);
    Layout layout;
    layout.caption_height = scale.pixels(kCaptionHeight);
    layout.button_height = scale.pixels(kButtonHeight);

    const SIZE message = text_size(dc.get(), box.font.get(), box.message, max_message_width, kMessageFormat);
    // A short message still gets the minimum column width.
    const int message_width = std::max<int>(message.cx, scale.pixels(kMinMessageWidth));
    const int picture_width = box.picture ? box.picture_size.cx : 0;
    const int picture_height = box.picture ? box.picture_size.cy : 0;
    // With a 32-pixel picture at scale 1, the message starts at padding plus 32 plus 12. Without a
    // picture it starts at padding.
    const int message_left = padding + (picture_width ? picture_width + scale.pixels(kPictureGap) : 0);
    const int row_height = std::max<int>(message.cy, picture_height);
    const int row_top = layout.caption_height + padding;

    int buttons_width = 0;
    for (const std::string& caption : box.captions) {
        const SIZE size = text_size(dc.get(), box.font.get(), caption, max_message_width, DT_SINGLELINE | DT_NOPREFIX);
        const int width =
            std::max<int>(scale.pixels(kButtonMinWidth), size.cx + scale.pixels(kButtonTextMargin));
        layout.button_widths.push_back(width);
        buttons_width += width;
    }
    // n buttons have n - 1 gaps, so three buttons of 80 pixels need 240 plus two gaps.
    if (!box.captions.empty()) buttons_width += scale.pixels(kButtonGap) * static_cast<int>(box.captions.size() - 1);

    const SIZE title_size =
        text_size(dc.get(), box.caption_font.get(), box.title, 4096, DT_SINGLELINE | DT_NOPREFIX);
    const int close_width = scale.pixels(kCloseWidth);
    // The caption needs room for its left margin, small icon, gap, bold title and close control,
    // so a short box still widens for a long title.
    const int caption_width = scale.pixels(kCaptionIconLeft) + scale.metric(SM_CXSMICON) + scale.pixels(kTitleGap) +
                              title_size.cx + close_width;

    const int width = std::max({message_left + message_width + padding, buttons_width + 2 * padding, caption_width});
    const int buttons_top = row_top + row_height + padding;
    layout.window = {width, buttons_top + layout.button_height + padding};
    layout.picture = {padding, row_top + (row_height - picture_height) / 2};
    layout.message = {message_left, row_top + (row_height - message.cy) / 2, message_left + message_width,
                      row_top + (row_height - message.cy) / 2 + message.cy};
    layout.close = {width - close_width, 0, width, layout.caption_height};
    // The row ends padding from the right edge. Its left edge is where place_buttons starts.
    layout.buttons = {width - padding - buttons_width, buttons_top, width - padding,
                      buttons_top + layout.button_height};
    return layout;
}

// Fonts, pictures and places at the scale.
void take_scale(Box& box, const DpiScale& scale) {
    // Everything that depends on the scale is rebuilt here. lay_out comes last because it measures
    // with the new fonts.
    box.scale = scale;
    const SIZE natural = ico_image_size(box.picture_file);
    // The picture's own size in its ICO file is scaled, so 32×32 at 1.5 becomes 48×48.
    box.picture_size = {scale.pixels(natural.cx), scale.pixels(natural.cy)};
    // When this yields no icon, lay_out gives the picture no width and paint skips it.
    box.picture = icon_from_ico(box.picture_file, box.picture_size.cx, box.picture_size.cy);
    box.small_icon = icon_from_ico(box.icon_file, scale.metric(SM_CXSMICON), scale.metric(SM_CYSMICON));
    box.font = make_font(FW_NORMAL, scale);
    box.caption_font = make_font(FW_BOLD, scale);
    box.layout = lay_out(box);
}

// Uses the DC brush colour, so no brush is created per fill.
void fill(HDC dc, const RECT& area, COLORREF colour) {
    SetDCBrushColor(dc, colour);
    FillRect(dc, &area, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

void paint_caption(HDC dc, HWND window, const Box& box, const RECT& client) {
    // TRIVERTEX channels are 16-bit, so each 8-bit value is shifted up by 8: 255 becomes 0xFF00.
    TRIVERTEX ends[2] = {
        {0, 0, static_cast<COLOR16>(GetRValue(kCoral) << 8), static_cast<COLOR16>(GetGValue(kCoral) << 8),
         static_cast<COLOR16>(GetBValue(kCoral) << 8), 0},
        {client.right, box.layout.caption_height, static_cast<COLOR16>(GetRValue(kAmber) << 8),
         static_cast<COLOR16>(GetGValue(kAmber) << 8), static_cast<COLOR16>(GetBValue(kAmber) << 8), 0},
    };
    GRADIENT_RECT span{0, 1};
    // Fills one rectangle across the caption band, shading horizontally from coral at the left to
    // amber at the right.
    GradientFill(dc, ends, 2, &span, 1, GRADIENT_FILL_RECT_H);

    const DpiScale& scale = box.scale;
    const int caption_height = box.layout.caption_height, icon_left = scale.pixels(kCaptionIconLeft);
    const int icon_size = scale.metric(SM_CXSMICON);
    const int icon_top = (caption_height - icon_size) / 2;
    if (box.small_icon) {
        DrawIconEx(dc, icon_left, icon_top, box.small_icon.get(), icon_size, icon_size, 0, nullptr, DI_NORMAL);
    }

    // The title is read back from the window, which holds it as UTF-16, so it is drawn with
    // DrawTextW. Anything beyond 255 characters is cut off here.
    wchar_t title[256] = {};
    GetWindowTextW(window, title, static_cast<int>(std::size(title)));
    // The title area stops at the close control. DT_END_ELLIPSIS shortens a title that does not
    // fit.
    RECT title_area{icon_left + icon_size + scale.pixels(kTitleGap), 0, box.layout.close.left, caption_height};
    const SelectedObject font = select_object(dc, box.caption_font.get());
    SetTextColor(dc, kWhite);
    DrawTextW(dc, title, -1, &title_area, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);

    // The close control: a white cross drawn with lines, independent of fonts.
    UniqueGdiObject<HPEN> pen(CreatePen(PS_SOLID, scale.pixels(kCrossWidth), kWhite));
    const SelectedObject selected_pen = select_object(dc, pen.get());
    const RECT& close = box.layout.close;
    const int cx = (close.left + close.right) / 2, cy = (close.top + close.bottom) / 2, arm = scale.pixels(kCrossArm);
    MoveToEx(dc, cx - arm, cy - arm, nullptr);
    // LineTo leaves out its end point, hence the extra pixel. The second stroke mirrors this one.
    LineTo(dc, cx + arm + 1, cy + arm + 1);
    MoveToEx(dc, cx + arm, cy - arm, nullptr);
    LineTo(dc, cx - arm - 1, cy + arm + 1);
}

void paint(HWND window, const Box& box) {
    const PaintScope painting(window);
    const HDC dc = painting.dc();
    RECT client;
    GetClientRect(window, &client);
    // Transparent mode lets text lie directly on the fills.
    SetBkMode(dc, TRANSPARENT);

    // WM_ERASEBKGND erases nothing, so the body fill here must cover the whole client area first.
    fill(dc, client, kBody);
    paint_caption(dc, window, box, client);

    if (box.picture) {
        DrawIconEx(dc, box.layout.picture.x, box.layout.picture.y, box.picture.get(), box.picture_size.cx,
                   box.picture_size.cy, 0, nullptr, DI_NORMAL);
    }
    // Copied because DrawTextA takes a non-const rectangle, which keeps the layout unchanged.
    RECT message = box.layout.message;
    {
        const SelectedObject font = select_object(dc, box.font.get());
        SetTextColor(dc, kInk);
        DrawTextA(dc, box.message.c_str(), static_cast<int>(box.message.size()), &message, kMessageFormat);
    }

    SetDCBrushColor(dc, kCoralDark);
    // Draws a one-pixel frame around the borderless popup.
    FrameRect(dc, &client, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// Button 1 is the filled, primary one; the others are outlined.
void draw_button(const DRAWITEMSTRUCT& item, const Box& box) {
    const HDC dc = item.hDC;
    const RECT area = item.rcItem;
    // CtlID is the 1-based button number given at creation. It makes button 1 primary and indexes
    // captions at CtlID - 1.
    const bool primary = item.CtlID == 1;
    const bool pressed = item.itemState & ODS_SELECTED;
    const bool focused = item.itemState & ODS_FOCUS;

    // The body colour shows in the corners outside the rounded rectangle.
    fill(dc, area, kBody);
    const COLORREF face = primary ? (pressed ? kCoralDark : kCoral) : (pressed ? kAmberPale : kWhite);
    const DpiScale& scale = box.scale;
    // The focused button gets an outline two units wide instead of one.
    UniqueGdiObject<HPEN> pen(CreatePen(PS_SOLID, scale.pixels(focused ? 2 : 1), primary ? kCoralDark : kCoral));
    UniqueGdiObject<HBRUSH> brush(CreateSolidBrush(face));
    {
        const SelectedObject selected_pen = select_object(dc, pen.get());
        const SelectedObject selected_brush = select_object(dc, brush.get());
        const int inset = scale.pixels(1), rounding = scale.pixels(kButtonRounding);
        RoundRect(dc, area.left + inset, area.top + inset, area.right - inset, area.bottom - inset, rounding, rounding);
    }

    const std::string& caption = box.captions[item.CtlID - 1];
    RECT text = area;
    // A pressed caption moves one unit right and down.
    if (pressed) OffsetRect(&text, scale.pixels(1), scale.pixels(1));
    const SelectedObject font = select_object(dc, box.font.get());
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, primary ? kWhite : kCoralDark);
    DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &text,
              DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
}

// Buttons in their row, in the box's font.
void place_buttons(const Box& box) {
    // Buttons are placed left to right from the row's left edge, each followed by one gap.
    int x = box.layout.buttons.left;
    for (size_t i = 0; i < box.buttons.size(); ++i) {
        const int width = box.layout.button_widths[i];
        SetWindowPos(box.buttons[i], nullptr, x, box.layout.buttons.top, width, box.layout.button_height,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        // FALSE asks for no redraw while the font is set.
        SendMessageA(box.buttons[i], WM_SETFONT, reinterpret_cast<WPARAM>(box.font.get()), FALSE);
        x += width + box.scale.pixels(kButtonGap);
    }
}

// Moved to a monitor of another scale: laid out and drawn anew at it, where the system suggests.
void rescale(Box& box, HWND window, const DpiScale& scale, const RECT& suggested) {
    // The new scale is applied and the window moves to the system's suggested place. Its size
    // comes from the new layout, not from the suggestion.
    take_scale(box, scale);
    SendMessageA(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(box.small_icon.get()));
    SetWindowPos(window, nullptr, suggested.left, suggested.top, box.layout.window.cx, box.layout.window.cy,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    place_buttons(box);
    // The whole box is repainted at the new scale.
    InvalidateRect(window, nullptr, TRUE);
}

// Setting done ends confirm_box's loop before it waits for another message. The window is
// destroyed there, not here.
void finish(Box& box, int result) {
    box.result = result;
    box.done = true;
}

LRESULT handle_message(Box& box, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
    case WM_PAINT:
        paint(window, box);
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_DRAWITEM:
        draw_button(*reinterpret_cast<const DRAWITEMSTRUCT*>(lparam), box);
        return TRUE;
    case WM_NCHITTEST: {
        // The caption band moves the box, except over the close control.
        POINT at{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
        ScreenToClient(window, &at);
        // HTCAPTION lets the system drag the box by its caption band.
        if (at.y >= 0 && at.y < box.layout.caption_height && !PtInRect(&box.layout.close, at)) return HTCAPTION;
        return HTCLIENT;
    }
    case WM_LBUTTONUP: {
        // Mouse-up coordinates are already client-relative. The close control posts WM_CLOSE, so
        // clicking it ends the same way as Alt+F4.
        POINT at{static_cast<short>(LOWORD(lparam)), static_cast<short>(HIWORD(lparam))};
        if (PtInRect(&box.layout.close, at)) PostMessageA(window, WM_CLOSE, 0, 0);
        return 0;
    }
    case WM_COMMAND: {
        const int id = LOWORD(wparam);
        // Ids outside 1 to the number of captions are ignored. Otherwise the id becomes the
        // result.
        if (HIWORD(wparam) == BN_CLICKED && id >= 1 && id <= static_cast<int>(box.captions.size())) finish(box, id);
        return 0;
    }
    case WM_DPICHANGED:
        // The high word of wparam is the new DPI, and lparam points to the suggested window
        // rectangle.
        rescale(box, window, DpiScale(HIWORD(wparam)), *reinterpret_cast<const RECT*>(lparam));
        return 0;
    case WM_CLOSE:
        finish(box, 0);
        return 0;
    case WM_DESTROY:
        // Also ends the loop if the window is destroyed some other way. result then keeps its
        // value, which is 0 unless a button set it.
        box.done = true;
        return 0;
    }
    return DefWindowProcW(window, message, wparam, lparam);
}

void register_class() {
    // The static initializer registers the class only on the first call in the process.
    static const bool registered = [] {
        register_window_class(kConfirmBoxClass, object_window_procedure<Box, handle_message>, IDC_ARROW,
                              CS_DROPSHADOW);
        return true;
    }();
    (void)registered;
}

// Returns -1 when the window is not one of the buttons.
int index_of(const std::vector<HWND>& buttons, HWND window) {
    const auto found = std::find(buttons.begin(), buttons.end(), window);
    return found == buttons.end() ? -1 : static_cast<int>(found - buttons.begin());
}

// The box's own keys; true when the message was one of them and is consumed.
bool handle_key(HWND window, Box& box, const MSG& msg) {
    // Only key presses aimed at the box or its children are taken. Alt+F4 arrives as a system key
    // and goes on to default handling.
    if (msg.message != WM_KEYDOWN || (msg.hwnd != window && !IsChild(window, msg.hwnd))) return false;
    const int count = static_cast<int>(box.buttons.size());
    // This is -1 when no button has the focus, for example when the box has no buttons.
    const int focused = index_of(box.buttons, GetFocus());
    const bool back = msg.wParam == VK_LEFT || msg.wParam == VK_UP ||
                      (msg.wParam == VK_TAB && (GetKeyState(VK_SHIFT) & 0x8000));
    switch (msg.wParam) {
    case VK_ESCAPE:
        finish(box, 0);
        return true;
    case VK_RETURN:
        // Enter gives the focused button's number, or 1 when no button has the focus. With focus
        // on the third button the result is 3. With no buttons the key is only swallowed.
        if (count > 0) finish(box, focused < 0 ? 1 : focused + 1);
        return true;
    case VK_TAB:
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
        if (count > 0) {
            const int from = focused < 0 ? 0 : focused;
            // Moving back adds count - 1 modulo count. With three buttons, back from the first
            // reaches the third, and forward from the third reaches the first.
            SetFocus(box.buttons[(from + (back ? count - 1 : 1)) % count]);
        }
        return true;
    }
    // Space and other keys are not taken, so Space reaches the focused button control itself.
    return false;
}

}  // namespace

// Returns the 1-based number of the chosen button. It returns 0 when the box is closed without an
// answer or its window cannot be created.
int confirm_box(const ByteSet& icon, const std::string& title, const ByteSet& picture, const std::string& message,
                const std::vector<std::string>& buttons) {
    register_class();

    Box box;
    box.message = message;
    box.title = title;
    box.captions = buttons;
    box.icon_file = icon;
    box.picture_file = picture;
    box.big_icon = icon_from_ico(icon, GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
    // The first scale is that of the screen centre, where the box opens.
    take_scale(box, scale_at_screen_centre());

    const SIZE size = box.layout.window;
    // Centres the box on the primary screen, using the size from the layout.
    const int left = (GetSystemMetrics(SM_CXSCREEN) - size.cx) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - size.cy) / 2;
    const HINSTANCE instance = GetModuleHandleA(nullptr);
    // Title and captions in UTF-16: the shell shows them right whatever the system's code page.
    UniqueWindow window(traced(CreateWindowExW(WS_EX_TOPMOST, widen(kConfirmBoxClass, CP_ACP).c_str(),
                                               widen(title, kGbkCodePage).c_str(),
                                               WS_POPUP | WS_SYSMENU | WS_CLIPCHILDREN, left, top, size.cx,
                                               size.cy, nullptr, nullptr, instance, &box),
                               "CreateWindowExW"));
    // Returns 0 with no box shown when the window cannot be created.
    if (!window) return 0;
    // WM_SETICON does not take the icons over. The Box's handles keep them alive until the
    // function returns.
    SendMessageA(window.get(), WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(box.small_icon.get()));
    SendMessageA(window.get(), WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(box.big_icon.get()));

    for (size_t i = 0; i < buttons.size(); ++i) {
        // Each button's id is its 1-based position, which WM_COMMAND and draw_button rely on.
        // Buttons are created at zero size and place_buttons sizes them.
        HWND button = traced(CreateWindowExW(0, L"BUTTON", widen(buttons[i], kGbkCodePage).c_str(),
                                             WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_OWNERDRAW, 0, 0, 0, 0,
                                             window.get(), reinterpret_cast<HMENU>(static_cast<INT_PTR>(i + 1)),
                                             instance, nullptr),
                             "CreateWindowExW");
        box.buttons.push_back(button);
    }
    place_buttons(box);

    DisabledThreadWindows disabled(window.get());
    ShowWindow(window.get(), SW_SHOW);
    SetForegroundWindow(window.get());
    // Focus goes to the first button, or to the box itself when it has none, so handle_key still
    // sees Escape.
    SetFocus(box.buttons.empty() ? window.get() : box.buttons.front());

    // Every window's messages are dispatched, so the pages keep painting under the box.
    MSG msg;
    while (!box.done) {
        // GetMessageW returns 0 for WM_QUIT and -1 on error. Both end the box with result 0.
        const BOOL got = GetMessageW(&msg, nullptr, 0, 0);
        if (got == 0) {
            // The quit is posted again with its code, because taking it here removed it from the
            // queue.
            PostQuitMessage(static_cast<int>(msg.wParam));  // the outer loop must still see it
            break;
        }
        if (got < 0) break;
        // The box's keys are taken before TranslateMessage, so they never produce character
        // messages.
        if (handle_key(window.get(), box, msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }

    // Enable the pages before the box goes, so the system hands activation back to one of them.
    disabled.restore();
    // The window is destroyed only after restore. Its WM_DESTROY sets done again, with no other
    // effect.
    window.reset();
    return box.result;
}

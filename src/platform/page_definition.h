// The run time's window-definition format: constant tables the run time builds live pages from.
#pragma once

#include <cstdint>
#include <span>

#include "types.h"

enum class ControlKind : uint8_t {
    Invalid = 0,
    Button,       // 按钮EX: drawn from its skin pictures, caption included
    CheckBox,     // 选择框EX: box with caption; flips on click, then raises event 0
    EditBox,      // 编辑框EX
    Label,        // 标签EX
    ProgressBar,  // 进度条EX: position 0 to 100
    WindowSkin,   // 窗口EX: paints the whole page and its close button
    ZipComponent, // ZIP压缩: hidden, raises event 1 (progress)
};

// Pictures a page or a button is drawn from; the Windows backend holds the bytes.
enum class Picture : uint8_t {
    None = 0,
    BrandPanel,
    PlainPanel,
    ButtonStartWizard, // "开始安装", 140 x 41
    ButtonBack,        // "上一步", 107 x 40
    ButtonNext,        // "下一步", 107 x 40
    ButtonLeave,       // "取消", 108 x 40
    ButtonBrowse,      // "浏览", 106 x 40
    ButtonFinish,      // "完成", 107 x 40, one picture only
    ProgressTrack,
};

using EventHandler = void (*)();
using ProgressHandler = void (*)(int percent);

struct Rect {
    int left, top, width, height;
};

struct ControlDef {
    const char* name;             // as the definitions name it, e.g. "按钮EX1"
    ControlId id;
    ControlKind kind;
    Rect place;                   // within the page
    const char* text;             // stored property 8 text (edit box, label, check box caption)
    int32_t state;                // stored disabled flag (button), tick (check box), position (bar)
    bool edit_settings;           // edit box properties 9 and 10
    Picture picture;              // button skin
    EventHandler on_event0;       // click (button, check box)
    ProgressHandler on_progress;  // event 1 of the ZIP component
};

struct PageDef {
    const char* name;
    WindowId id;
    Rect place;                   // stored place; pages are centred when created
    Picture background;
    EventHandler on_create;       // window event 0
    std::span<const ControlDef> controls;
};

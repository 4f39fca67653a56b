// Identifiers and values shared by the program and the run time.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <variant>

// A window: the identifier of its definition and that of the window itself.
struct WindowId {
    uint32_t definition;
    uint32_t window;
};

using ControlId = uint32_t;

// Property numbers the program uses; 0 to 7 are common to every kind.
enum PropertyNumber : int {
    kPropText = 8,            // edit box and label text; progress bar position
    kPropEditSetting9 = 9,    // edit box: scroll bars and read-only (on for the long texts)
    kPropChecked = 10,        // check box state
    kPropEditSetting10 = 10,  // edit box: its other stored setting (on, with 9, for the long texts)
    kPropButtonDisabled = 15, // skinned button disabled flag
};

// A property value: an integer (booleans read back as 0 or 1) or a text.
using Value = std::variant<int32_t, std::string>;

// A constant byte block: 32-bit dimension count, 32-bit length, then the data.
struct ByteSet {
    const unsigned char* image;

    uint32_t length() const {
        uint32_t n;
        std::memcpy(&n, image + 4, 4);
        return n;
    }
    const unsigned char* data() const { return image + 8; }
};

// Text helpers of the run time. Texts are GBK bytes; an absent text is the empty string.
#pragma once

#include <string>

// The last `count` bytes of the text (bytes, not characters); empty for count <= 0.
inline std::string text_right(const std::string& text, int count) {
    if (count <= 0) return {};
    size_t n = static_cast<size_t>(count) < text.size() ? static_cast<size_t>(count) : text.size();
    return text.substr(text.size() - n);
}

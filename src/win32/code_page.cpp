// 8-bit texts to and from UTF-16 in a given code page.
#include "code_page.h"

// Works in two passes. The call with a null buffer returns the number of UTF-16 units needed, and
// the second call fills a string of that size. Empty input returns early because the API rejects a
// zero length.
std::wstring widen(const std::string& text, UINT code_page) {
    if (text.empty()) return {};
    const int n = MultiByteToWideChar(code_page, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(n), L'\0');
    MultiByteToWideChar(code_page, 0, text.data(), static_cast<int>(text.size()), wide.data(), n);
    return wide;
}

// Uses the same two-pass sizing toward code-page bytes, without asking for a default character.
std::string narrow(const std::wstring& text, UINT code_page) {
    if (text.empty()) return {};
    const int n = WideCharToMultiByte(code_page, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string bytes(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(code_page, 0, text.data(), static_cast<int>(text.size()), bytes.data(), n, nullptr,
                        nullptr);
    return bytes;
}

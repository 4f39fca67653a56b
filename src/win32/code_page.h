// 8-bit texts to and from UTF-16 in a given code page.
#pragma once

#include <windows.h>

#include <string>

inline constexpr UINT kGbkCodePage = 936;  // the program's texts, whatever the system's code page

std::wstring widen(const std::string& text, UINT code_page);
std::string narrow(const std::wstring& text, UINT code_page);

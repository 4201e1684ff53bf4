#pragma once
#include <string>

namespace celdana::win32 {

// The program's text is Windows-1252 whatever the system's ANSI code page;
// these convert at the boundary with the Unicode controls and calls.
std::wstring ToWide(const std::string& text);
// Characters outside Windows-1252 become "?".
std::string FromWide(const std::wstring& text);
std::string FromWide(const wchar_t* text, int length);

// Paths are UTF-8 in the program, so that any Windows file name survives.
std::wstring Utf8ToWide(const std::string& text);
std::string WideToUtf8(const std::wstring& text);

}  // namespace celdana::win32

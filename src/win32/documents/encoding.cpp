/*
 * Converts text between byte strings and UTF-16, asking the system first for the length and then
 * for the characters; the public functions only choose the code page.
 */
#include "win32/documents/encoding.h"

#include <windows.h>

namespace celdana::win32 {
namespace {

constexpr UINT kCodePage = 1252;

std::wstring Widen(UINT codePage, const std::string& text) {
    if (text.empty()) return {};
    const int length = static_cast<int>(text.size());
    // The explicit length keeps NULs inside the text and leaves a terminator out of the count.
    const int n = MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), length, wide.data(), n);
    return wide;
}

std::string Narrow(UINT codePage, const wchar_t* text, int length) {
    // Zero is an error to the system call, and -1 would make it look for a terminator.
    if (length <= 0) return {};
    // Both last arguments must be null for CP_UTF8, or the call fails.
    const int n = WideCharToMultiByte(codePage, 0, text, length, nullptr, 0, nullptr, nullptr);
    std::string narrow(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(codePage, 0, text, length, narrow.data(), n, nullptr, nullptr);
    return narrow;
}

}  // namespace

std::wstring ToWide(const std::string& text) { return Widen(kCodePage, text); }

std::string FromWide(const wchar_t* text, int length) { return Narrow(kCodePage, text, length); }

std::string FromWide(const std::wstring& text) {
    return FromWide(text.data(), static_cast<int>(text.size()));
}

std::wstring Utf8ToWide(const std::string& text) { return Widen(CP_UTF8, text); }

std::string WideToUtf8(const std::wstring& text) {
    return Narrow(CP_UTF8, text.data(), static_cast<int>(text.size()));
}

}  // namespace celdana::win32

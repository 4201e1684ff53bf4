// Reading another program's windows, for the end-to-end tools: their text
// as Windows-1252 bytes, written to standard output unchanged.
#pragma once
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>

namespace celdana::e2e {

// How long a tool waits for another program's window to answer a message:
// far beyond any busy moment of a loaded machine (a 10 MB document is laid
// out in about a minute), yet bounded, so that a hung program ends the tool
// with a message instead of the test's time running out in silence.
inline constexpr UINT kAnswerTimeoutMs = 120000;

// SendMessageW to a window of another process, bounded by kAnswerTimeoutMs;
// the tool ends, saying so, when no answer comes.
inline LRESULT Ask(HWND hwnd, UINT message, WPARAM wp, LPARAM lp) {
    DWORD_PTR result = 0;
    if (!SendMessageTimeoutW(hwnd, message, wp, lp, SMTO_NORMAL, kAnswerTimeoutMs, &result)) {
        wchar_t cls[64]{};
        GetClassNameW(hwnd, cls, 64);
        std::fprintf(stderr, "the window %p (class %ls) did not answer message 0x%04x within %u s%s\n",
                     static_cast<void*>(hwnd), cls, message, kAnswerTimeoutMs / 1000,
                     IsWindow(hwnd) ? "" : ": it is gone");
        std::fflush(stderr);
        ExitProcess(3);
    }
    return static_cast<LRESULT>(result);
}

// A window's text (WM_GETTEXT, which works across processes).
inline std::wstring TextOf(HWND hwnd) {
    const LRESULT length = Ask(hwnd, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied = Ask(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

inline std::string ToCp1252(const std::wstring& text) {
    if (text.empty()) return {};
    const int n = WideCharToMultiByte(1252, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(1252, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

inline void Write(const std::string& bytes) {
    // Binary mode: a document's CR LF must reach the test unchanged.
    _setmode(_fileno(stdout), _O_BINARY);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}

}  // namespace celdana::e2e

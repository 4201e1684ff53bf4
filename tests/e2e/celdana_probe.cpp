// A console tool for the end-to-end tests: finds the running Celdana window
// and reads or closes it from outside the process, as a user's tools would.
//   celdana_probe wait CAPTION [MS]   waits for a main window with that caption
//   celdana_probe caption             prints the main window's caption
//   celdana_probe text                prints the document (Windows-1252 bytes)
//   celdana_probe caret               prints the caret position
//   celdana_probe focused             succeeds when the document has the keyboard focus
//   celdana_probe bigtitle            sends the main window a 1 MB WM_SETTEXT, as a
//                                     misbehaving program might
//   celdana_probe close               asks the main window to close
//   celdana_probe wait2 CAPTION [MS]  waits for the moving-text window with that caption
//   celdana_probe caption2            prints the moving-text window's caption
//   celdana_probe label               prints its label's left edge and font size
//   celdana_probe measure FACE POINTS TEXT   prints the text's width in pixels
//   celdana_probe command2 ID         chooses a menu command of the moving-text window
//   celdana_probe close2              closes the moving-text window
//   celdana_probe dialog PREFIX [MS]  waits for a dialog or message box whose caption starts so
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <string>

#include "win32/control_ids.h"

namespace {

HWND FindMain() { return FindWindowW(celdana::win32::kMainWindowClass, nullptr); }

HWND FindDocument(HWND main) { return GetDlgItem(main, celdana::win32::kDocumentEditId); }

HWND FindMoving() { return FindWindowW(celdana::win32::kMovingTextWindowClass, nullptr); }

using celdana::win32::kLabelFontSizeMessage;
using celdana::win32::kLabelLeftMessage;

std::wstring TextOf(HWND hwnd);

int WaitFor(HWND (*find)(), const std::wstring& caption, DWORD timeout) {
    const ULONGLONG end = GetTickCount64() + timeout;
    do {
        HWND window = find();
        if (window && IsWindowVisible(window) && (caption.empty() || TextOf(window) == caption)) return 0;
        Sleep(50);
    } while (GetTickCount64() < end);
    std::fprintf(stderr, "no window with that caption\n");
    return 1;
}

std::wstring TextOf(HWND hwnd) {
    const LRESULT length = SendMessageW(hwnd, WM_GETTEXTLENGTH, 0, 0);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    const LRESULT copied = SendMessageW(hwnd, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(copied));
    return text;
}

std::string ToCp1252(const std::wstring& text) {
    if (text.empty()) return {};
    const int n = WideCharToMultiByte(1252, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                      nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(1252, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
    return out;
}

void Write(const std::string& bytes) {
    // Binary mode: the document's CR LF must reach the test unchanged.
    _setmode(_fileno(stdout), _O_BINARY);
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    std::fflush(stdout);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: celdana_probe wait|caption|text|caret|focused|bigtitle|close ...\n");
        return 2;
    }
    const std::wstring command = argv[1];
    if (command == L"wait" || command == L"wait2") {
        const std::wstring caption = argc > 2 ? argv[2] : L"";
        const DWORD timeout = argc > 3 ? static_cast<DWORD>(std::wcstoul(argv[3], nullptr, 10)) : 20000;
        return WaitFor(command == L"wait" ? &FindMain : &FindMoving, caption, timeout);
    }
    if (command == L"dialog" && argc > 2) {
        const std::wstring prefix = argv[2];
        const DWORD timeout = argc > 3 ? static_cast<DWORD>(std::wcstoul(argv[3], nullptr, 10)) : 20000;
        const ULONGLONG end = GetTickCount64() + timeout;
        do {
            for (HWND d = FindWindowW(L"#32770", nullptr); d;
                 d = FindWindowExW(nullptr, d, L"#32770", nullptr))
                if (IsWindowVisible(d) && TextOf(d).rfind(prefix, 0) == 0) return 0;
            Sleep(50);
        } while (GetTickCount64() < end);
        std::fprintf(stderr, "no dialog with that caption\n");
        return 1;
    }
    if (command == L"measure" && argc > 4) {
        // The font as the program makes it: the size in points at the screen's density.
        HDC dc = GetDC(nullptr);
        LOGFONTW lf{};
        lf.lfHeight =
            -MulDiv(static_cast<int>(std::wcstol(argv[3], nullptr, 10)), GetDeviceCaps(dc, LOGPIXELSY), 72);
        lf.lfCharSet = DEFAULT_CHARSET;
        lf.lfQuality = CLEARTYPE_QUALITY;
        wcsncpy(lf.lfFaceName, argv[2], LF_FACESIZE - 1);
        HFONT font = CreateFontIndirectW(&lf);
        HGDIOBJ old = SelectObject(dc, font);
        SIZE size{};
        GetTextExtentPoint32W(dc, argv[4], static_cast<int>(wcslen(argv[4])), &size);
        SelectObject(dc, old);
        DeleteObject(font);
        ReleaseDC(nullptr, dc);
        Write(std::to_string(size.cx) + "\n");
        return 0;
    }
    if (command == L"caption2" || command == L"label" || command == L"command2" || command == L"close2") {
        HWND moving = FindMoving();
        if (!moving) {
            std::fprintf(stderr, "the moving-text window is not open\n");
            return 1;
        }
        if (command == L"caption2") {
            Write(ToCp1252(TextOf(moving)) + "\n");
        } else if (command == L"label") {
            const LRESULT left = SendMessageW(moving, kLabelLeftMessage, 0, 0);
            const LRESULT size = SendMessageW(moving, kLabelFontSizeMessage, 0, 0);
            Write(std::to_string(static_cast<long long>(left)) + " " + std::to_string(size) + "\n");
        } else if (command == L"command2" && argc > 2) {
            PostMessageW(moving, WM_COMMAND, std::wcstoul(argv[2], nullptr, 10), 0);
        } else if (command == L"close2") {
            PostMessageW(moving, WM_CLOSE, 0, 0);
        }
        return 0;
    }
    HWND main = FindMain();
    if (!main) {
        std::fprintf(stderr, "Celdana is not running\n");
        return 1;
    }
    if (command == L"caption") {
        Write(ToCp1252(TextOf(main)) + "\n");
    } else if (command == L"text") {
        Write(ToCp1252(TextOf(FindDocument(main))));
    } else if (command == L"caret") {
        DWORD start = 0, end = 0;
        SendMessageW(FindDocument(main), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                     reinterpret_cast<LPARAM>(&end));
        Write(std::to_string(start) + "\n");
    } else if (command == L"focused") {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        const DWORD thread = GetWindowThreadProcessId(main, nullptr);
        if (!GetGUIThreadInfo(thread, &info) || info.hwndFocus != FindDocument(main)) return 1;
    } else if (command == L"bigtitle") {
        const std::wstring title(1 << 20, L'x');
        DWORD_PTR result = 0;
        SendMessageTimeoutW(main, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(title.c_str()), SMTO_ABORTIFHUNG, 10000,
                            &result);
    } else if (command == L"close") {
        PostMessageW(main, WM_CLOSE, 0, 0);
    } else {
        std::fprintf(stderr, "unknown command\n");
        return 2;
    }
    return 0;
}

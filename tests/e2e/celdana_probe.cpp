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
//   celdana_probe box [MS]            waits for a message box, prints its caption,
//                                     a line break and its text, and presses OK
//   celdana_probe window CLASS [MS]   waits for a top-level window of that class
//                                     and asks it to close
#include <windows.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <functional>
#include <string>

#include "win32/control_ids.h"

namespace {

HWND FindMain() { return FindWindowW(celdana::win32::kMainWindowClass, nullptr); }

HWND FindDocument(HWND main) { return GetDlgItem(main, celdana::win32::kDocumentEditId); }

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

struct BoxSearch {
    HWND box = nullptr;
};

BOOL CALLBACK FindBox(HWND hwnd, LPARAM param) {
    wchar_t name[64];
    if (IsWindowVisible(hwnd) && GetClassNameW(hwnd, name, 64) && std::wstring(name) == L"#32770") {
        reinterpret_cast<BoxSearch*>(param)->box = hwnd;
        return FALSE;
    }
    return TRUE;
}

// The longest text of the box's static controls: its message (the icon's
// static has none).
BOOL CALLBACK LongestStatic(HWND hwnd, LPARAM param) {
    wchar_t name[64];
    if (GetClassNameW(hwnd, name, 64) && _wcsicmp(name, L"Static") == 0) {
        auto& best = *reinterpret_cast<std::wstring*>(param);
        const std::wstring text = TextOf(hwnd);
        if (text.size() > best.size()) best = text;
    }
    return TRUE;
}

HWND WaitFor(const std::function<HWND()>& find, DWORD timeout) {
    const ULONGLONG end = GetTickCount64() + timeout;
    do {
        if (HWND found = find()) return found;
        Sleep(50);
    } while (GetTickCount64() < end);
    return nullptr;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: celdana_probe wait|caption|text|caret|focused|bigtitle|close ...\n");
        return 2;
    }
    const std::wstring command = argv[1];
    if (command == L"wait") {
        const std::wstring caption = argc > 2 ? argv[2] : L"";
        const DWORD timeout = argc > 3 ? static_cast<DWORD>(std::wcstoul(argv[3], nullptr, 10)) : 20000;
        const ULONGLONG end = GetTickCount64() + timeout;
        do {
            HWND main = FindMain();
            if (main && IsWindowVisible(main) && (caption.empty() || TextOf(main) == caption)) return 0;
            Sleep(50);
        } while (GetTickCount64() < end);
        std::fprintf(stderr, "no Celdana window with that caption\n");
        return 1;
    }
    if (command == L"box") {
        const DWORD timeout = argc > 2 ? static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10)) : 20000;
        HWND box = WaitFor(
            [] {
                BoxSearch search;
                EnumWindows(FindBox, reinterpret_cast<LPARAM>(&search));
                return search.box;
            },
            timeout);
        if (!box) {
            std::fprintf(stderr, "no message box\n");
            return 1;
        }
        std::wstring text;
        EnumChildWindows(box, LongestStatic, reinterpret_cast<LPARAM>(&text));
        Write(ToCp1252(TextOf(box)) + "\n" + ToCp1252(text) + "\n");
        PostMessageW(box, WM_COMMAND, IDOK, 0);
        WaitFor([box] { return IsWindow(box) ? nullptr : HWND(1); }, 5000);
        return 0;
    }
    if (command == L"window" && argc > 2) {
        const std::wstring windowClass = argv[2];
        const DWORD timeout = argc > 3 ? static_cast<DWORD>(std::wcstoul(argv[3], nullptr, 10)) : 20000;
        HWND found = WaitFor([&] { return FindWindowW(windowClass.c_str(), nullptr); }, timeout);
        if (!found) {
            std::fprintf(stderr, "no such window\n");
            return 1;
        }
        PostMessageW(found, WM_CLOSE, 0, 0);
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

// A console tool for the end-to-end tests: finds the running Celdana window
// and reads or closes it from outside the process, as a user's tools would.
//   celdana_probe wait CAPTION [MS]   waits for a main window with that caption
//   celdana_probe busywait CAPTION [MS]   the same, reading the caption without asking the
//                                     program, so also while it is busy
//   celdana_probe caption             prints the main window's caption
//   celdana_probe text                prints the document (Windows-1252 bytes)
//   celdana_probe caret               prints the caret position
//   celdana_probe focused             succeeds when the document has the keyboard focus
//   celdana_probe bigtitle            sends the main window a 1 MB WM_SETTEXT, as a
//                                     misbehaving program might
//   celdana_probe close               asks the main window to close
//   celdana_probe dialog [MS]         waits for a dialog box holding the keyboard (the
//                                     foreground window, the focus in it; so also
//                                     dialogtitled and box) and prints its title
//   celdana_probe nodialog [MS]       waits until no dialog box is shown
//   celdana_probe boxtext             prints the texts of the dialog box shown
//   celdana_probe loaded CLASS CHARS [MS]
//                                     waits until a top-level window of that class
//                                     has a text area holding CHARS characters and
//                                     answering at once; prints the milliseconds waited
//   celdana_probe wait2 CAPTION [MS]  waits for the moving-text window with that caption
//   celdana_probe caption2            prints the moving-text window's caption
//   celdana_probe label               prints its label's left edge and font size
//   celdana_probe brailleline         prints the line its braille line mode shows
//   celdana_probe measure FACE POINTS TEXT   prints the text's width in pixels
//   celdana_probe command2 ID         chooses a menu command of the moving-text window
//   celdana_probe close2              closes the moving-text window
//   celdana_probe dialogtitled PREFIX [MS]
//                                     waits for a dialog or message box whose caption starts so
//   celdana_probe selection           prints the selection's start and end
//   celdana_probe box [MS]            waits for a "Celdana" message box, prints its text
//   celdana_probe press ID            presses the button ID of that message box
//   celdana_probe finddialog ID       presses the button ID of the open find or replace dialog
//   celdana_probe indialog            succeeds when the keyboard focus is in that dialog
//   celdana_probe okbox [MS]          waits for a message box, prints its caption,
//                                     a line break and its text, and presses OK
//   celdana_probe window CLASS [MS]   waits for a top-level window of that class
//                                     and asks it to close
//   celdana_probe listitems           prints the items of the list of the dialog shown,
//                                     one a line, the selected one marked with "* "
//   celdana_probe sendchars MS HEX...
//                                     sends each character (code points in hex) as a
//                                     screen reader does (SendInput, KEYEVENTF_UNICODE:
//                                     a key-down and key-up of VK_PACKET), MS apart
//   celdana_probe focustext           prints the text of the control holding the keyboard
//   celdana_probe alltexts            prints the texts of every window shown inside the
//                                     foreground window, one a line
//   celdana_probe filelist            prints the open dialog's file list: its entries, the
//                                     one selected (-1: none), 1 when it holds the keyboard
//   celdana_probe menushown           succeeds when a menu is open
//   celdana_probe windows             prints the foreground window, the keyboard focus
//                                     and every top-level window shown
//   celdana_probe shortcut LNK        prints a shortcut's target, arguments and
//                                     keys ("Ctrl+Alt+C"), one a line
//   celdana_probe clipboard FILE      puts the file's text (Windows-1252) on the clipboard,
//                                     as a program the user copied from would
// With several programs running, the environment variable
// CELDANA_PROBE_CAPTION picks the main window by its caption.
#include <shlobj.h>
#include <windows.h>

#include <commctrl.h>

#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>

#include "win32/control_ids.h"
#include "window_text.h"

namespace {

using celdana::e2e::Ask;
using celdana::e2e::TextOf;
using celdana::e2e::ToCp1252;
using celdana::e2e::Write;

// With several programs running, CELDANA_PROBE_CAPTION names the main
// window meant (its caption); otherwise the first one found.
HWND FindMain() {
    const wchar_t* caption = _wgetenv(L"CELDANA_PROBE_CAPTION");
    return FindWindowW(celdana::win32::kMainWindowClass, caption && *caption ? caption : nullptr);
}

HWND FindDocument(HWND main) { return GetDlgItem(main, celdana::win32::kDocumentEditId); }

// The first visible dialog box, from the top of the windows' order (a
// hidden one above it, kept by some program for later, is passed over).
HWND FindDialog() {
    for (HWND d = FindWindowW(L"#32770", nullptr); d; d = FindWindowExW(nullptr, d, L"#32770", nullptr))
        if (IsWindowVisible(d)) return d;
    return nullptr;
}

// Whether keys typed now reach the top-level window: it is the foreground
// window and the keyboard focus of its thread is in it. A window just shown
// is visible some moments before the system makes it so, and keys sent in
// between go to the window before it.
bool TakesKeys(HWND top) {
    if (!top || GetForegroundWindow() != top) return false;
    GUITHREADINFO info{};
    info.cbSize = sizeof info;
    return GetGUIThreadInfo(GetWindowThreadProcessId(top, nullptr), &info) && info.hwndFocus &&
           (info.hwndFocus == top || IsChild(top, info.hwndFocus));
}

// A dialog window of the program (owned by its main window): the message
// boxes have the caption "Celdana", the find and replace dialogs another.
struct DialogSearch {
    HWND main;
    bool messageBox;
    HWND found;
};

BOOL CALLBACK MatchDialog(HWND hwnd, LPARAM lp) {
    auto* search = reinterpret_cast<DialogSearch*>(lp);
    wchar_t cls[16]{}, caption[64]{};
    GetClassNameW(hwnd, cls, 16);
    GetWindowTextW(hwnd, caption, 64);
    if (std::wstring(cls) != L"#32770" || !IsWindowVisible(hwnd)) return TRUE;
    if (search->main && GetWindow(hwnd, GW_OWNER) != search->main) return TRUE;
    if ((std::wstring(caption) == L"Celdana") != search->messageBox) return TRUE;
    search->found = hwnd;
    return FALSE;
}

HWND FindDialog(HWND main, bool messageBox) {
    DialogSearch search{main, messageBox, nullptr};
    EnumWindows(&MatchDialog, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

HWND FindMoving() { return FindWindowW(celdana::win32::kMovingTextWindowClass, nullptr); }

using celdana::win32::kLabelFontSizeMessage;
using celdana::win32::kLabelLeftMessage;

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
    if (command == L"busywait" && argc > 2) {
        // The caption as the system keeps it (GetWindowTextW asks nothing of
        // another process), so that it is read while the program is busy.
        const std::wstring caption = argv[2];
        const DWORD timeout = argc > 3 ? static_cast<DWORD>(std::wcstoul(argv[3], nullptr, 10)) : 20000;
        const ULONGLONG end = GetTickCount64() + timeout;
        do {
            HWND window = FindMain();
            wchar_t text[512] = L"";
            if (window && IsWindowVisible(window) && GetWindowTextW(window, text, 512) >= 0 &&
                caption == text)
                return 0;
            Sleep(20);
        } while (GetTickCount64() < end);
        std::fprintf(stderr, "no window with that caption\n");
        return 1;
    }
    if (command == L"wait" || command == L"wait2") {
        const std::wstring caption = argc > 2 ? argv[2] : L"";
        const DWORD timeout = argc > 3 ? static_cast<DWORD>(std::wcstoul(argv[3], nullptr, 10)) : 20000;
        return WaitFor(command == L"wait" ? &FindMain : &FindMoving, caption, timeout);
    }
    if (command == L"dialogtitled" && argc > 2) {
        const std::wstring prefix = argv[2];
        const DWORD timeout = argc > 3 ? static_cast<DWORD>(std::wcstoul(argv[3], nullptr, 10)) : 20000;
        const ULONGLONG end = GetTickCount64() + timeout;
        do {
            for (HWND d = FindWindowW(L"#32770", nullptr); d;
                 d = FindWindowExW(nullptr, d, L"#32770", nullptr))
                if (IsWindowVisible(d) && TextOf(d).rfind(prefix, 0) == 0 && TakesKeys(d)) return 0;
            Sleep(50);
        } while (GetTickCount64() < end);
        std::fprintf(stderr, "no dialog with that caption holding the keyboard\n");
        return 1;
    }
    if (command == L"dialogprompt" && argc > 2) {
        // A dialog showing the text among its statics, holding the keyboard
        // focus, so that the next key reaches it.
        const std::wstring prompt = argv[2];
        const DWORD timeout = argc > 3 ? static_cast<DWORD>(std::wcstoul(argv[3], nullptr, 10)) : 20000;
        const ULONGLONG end = GetTickCount64() + timeout;
        do {
            for (HWND d = FindWindowW(L"#32770", nullptr); d;
                 d = FindWindowExW(nullptr, d, L"#32770", nullptr)) {
                if (!IsWindowVisible(d)) continue;
                bool shows = false;
                for (HWND c = GetWindow(d, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT))
                    shows = shows || TextOf(c) == prompt;
                GUITHREADINFO info{};
                info.cbSize = sizeof info;
                if (shows && GetGUIThreadInfo(GetWindowThreadProcessId(d, nullptr), &info) &&
                    GetParent(info.hwndFocus) == d)
                    return 0;
            }
            Sleep(50);
        } while (GetTickCount64() < end);
        std::fprintf(stderr, "no dialog shows that prompt\n");
        return 1;
    }
    if (command == L"listitems") {
        HWND dialog = FindDialog();
        if (!dialog) {
            std::fprintf(stderr, "no dialog box\n");
            return 1;
        }
        for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
            wchar_t cls[32]{};
            GetClassNameW(c, cls, 32);
            if (_wcsicmp(cls, L"ListBox") != 0) continue;
            const LRESULT count = Ask(c, LB_GETCOUNT, 0, 0);
            const LRESULT selected = Ask(c, LB_GETCURSEL, 0, 0);
            std::string out;
            for (LRESULT i = 0; i < count; ++i) {
                std::wstring item(static_cast<std::size_t>(Ask(c, LB_GETTEXTLEN, i, 0)) + 1, L'\0');
                item.resize(
                    static_cast<std::size_t>(Ask(c, LB_GETTEXT, i, reinterpret_cast<LPARAM>(item.data()))));
                out += (i == selected ? "* " : "") + ToCp1252(item) + "\n";
            }
            Write(out);
            return 0;
        }
        std::fprintf(stderr, "the dialog has no list\n");
        return 1;
    }
    if (command == L"fieldlabel") {
        // The static text just before the dialog's first field in tab
        // order: the name a screen reader gives the field.
        HWND dialog = FindDialog();
        if (!dialog) {
            std::fprintf(stderr, "no dialog box\n");
            return 1;
        }
        HWND label = nullptr;
        for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
            wchar_t cls[32]{};
            GetClassNameW(c, cls, 32);
            if (_wcsicmp(cls, L"Edit") == 0 || _wcsicmp(cls, L"ListBox") == 0) {
                if (!label) break;
                Write(ToCp1252(TextOf(label)) + "\n");
                return 0;
            }
            label = _wcsicmp(cls, L"Static") == 0 ? c : nullptr;
        }
        std::fprintf(stderr, "the dialog's first field has no label before it\n");
        return 1;
    }
    if (command == L"shortcut" && argc > 2) {
        if (FAILED(CoInitialize(nullptr))) {
            std::fprintf(stderr, "CoInitialize failed\n");
            return 1;
        }
        IShellLinkW* link = nullptr;
        IPersistFile* file = nullptr;
        wchar_t target[MAX_PATH] = L"", arguments[1024] = L"";
        WORD keys = 0;
        const bool read =
            SUCCEEDED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                       reinterpret_cast<void**>(&link))) &&
            SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
            SUCCEEDED(file->Load(argv[2], STGM_READ)) &&
            SUCCEEDED(link->GetPath(target, MAX_PATH, nullptr, SLGP_RAWPATH)) &&
            SUCCEEDED(link->GetArguments(arguments, 1024)) && SUCCEEDED(link->GetHotkey(&keys));
        if (file) file->Release();
        if (link) link->Release();
        CoUninitialize();
        if (!read) {
            std::fprintf(stderr, "the shortcut could not be read\n");
            return 1;
        }
        std::wstring hotkey;
        if (HIBYTE(keys) & HOTKEYF_CONTROL) hotkey += L"Ctrl+";
        if (HIBYTE(keys) & HOTKEYF_ALT) hotkey += L"Alt+";
        if (HIBYTE(keys) & HOTKEYF_SHIFT) hotkey += L"Shift+";
        if (LOBYTE(keys)) hotkey += static_cast<wchar_t>(LOBYTE(keys));
        Write(ToCp1252(target) + "\n" + ToCp1252(arguments) + "\n" + ToCp1252(hotkey) + "\n");
        return 0;
    }
    if (command == L"dialog" || command == L"nodialog") {
        const DWORD timeout = argc > 2 ? static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10)) : 20000;
        const ULONGLONG end = GetTickCount64() + timeout;
        const bool wanted = command == L"dialog";
        do {
            HWND dialog = FindDialog();
            if (wanted ? dialog && TakesKeys(dialog) : !dialog) {
                if (dialog) Write(ToCp1252(TextOf(dialog)) + "\n");
                return 0;
            }
            Sleep(50);
        } while (GetTickCount64() < end);
        std::fprintf(stderr,
                     wanted ? "no dialog box holding the keyboard\n" : "a dialog box is still shown\n");
        return 1;
    }
    if (command == L"loaded" && argc > 3) {
        const LRESULT chars = static_cast<LRESULT>(std::wcstoul(argv[3], nullptr, 10));
        const DWORD timeout = argc > 4 ? static_cast<DWORD>(std::wcstoul(argv[4], nullptr, 10)) : 600000;
        const ULONGLONG start = GetTickCount64();
        do {
            HWND top = FindWindowW(argv[2], nullptr);
            HWND edit = top ? FindWindowExW(top, nullptr, L"Edit", nullptr) : nullptr;
            DWORD_PTR length = 0;
            // A busy program does not answer: the text is shown once it does.
            if (edit && SendMessageTimeoutW(edit, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 100, &length) &&
                static_cast<LRESULT>(length) >= chars) {
                Write(std::to_string(GetTickCount64() - start) + "\n");
                return 0;
            }
            Sleep(20);
        } while (GetTickCount64() - start < timeout);
        std::fprintf(stderr, "not loaded\n");
        return 1;
    }
    if (command == L"boxtext") {
        HWND dialog = FindDialog();
        if (!dialog) {
            std::fprintf(stderr, "no dialog box\n");
            return 1;
        }
        std::string texts;
        for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
            texts += ToCp1252(TextOf(child)) + "\n";
        Write(texts);
        return 0;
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
    if (command == L"caption2" || command == L"label" || command == L"brailleline" ||
        command == L"command2" || command == L"close2") {
        HWND moving = FindMoving();
        if (!moving) {
            std::fprintf(stderr, "the moving-text window is not open\n");
            return 1;
        }
        if (command == L"caption2") {
            Write(ToCp1252(TextOf(moving)) + "\n");
        } else if (command == L"label") {
            const LRESULT left = Ask(moving, kLabelLeftMessage, 0, 0);
            const LRESULT size = Ask(moving, kLabelFontSizeMessage, 0, 0);
            Write(std::to_string(static_cast<long long>(left)) + " " + std::to_string(size) + "\n");
        } else if (command == L"brailleline") {
            Write(ToCp1252(TextOf(GetDlgItem(moving, celdana::win32::kBrailleLineEditId))) + "\n");
        } else if (command == L"command2" && argc > 2) {
            PostMessageW(moving, WM_COMMAND, std::wcstoul(argv[2], nullptr, 10), 0);
        } else if (command == L"close2") {
            PostMessageW(moving, WM_CLOSE, 0, 0);
        }
        return 0;
    }
    if (command == L"clipboard" && argc > 2) {
        HANDLE file = CreateFileW(argv[2], GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        if (file == INVALID_HANDLE_VALUE) {
            std::fprintf(stderr, "cannot read the file\n");
            return 1;
        }
        std::string bytes(GetFileSize(file, nullptr), '\0');
        DWORD read = 0;
        ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr);
        CloseHandle(file);
        bytes.resize(read);
        const int length =
            MultiByteToWideChar(1252, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
        HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, (static_cast<SIZE_T>(length) + 1) * sizeof(wchar_t));
        auto* wide = static_cast<wchar_t*>(GlobalLock(memory));
        MultiByteToWideChar(1252, 0, bytes.data(), static_cast<int>(bytes.size()), wide, length);
        wide[length] = L'\0';
        GlobalUnlock(memory);
        if (!OpenClipboard(nullptr)) {
            std::fprintf(stderr, "the clipboard is taken\n");
            return 1;
        }
        EmptyClipboard();
        const bool set = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
        CloseClipboard();
        if (!set) {
            std::fprintf(stderr, "SetClipboardData failed\n");
            return 1;
        }
        return 0;
    }
    if (command == L"box") {
        // Also while the main window is not shown yet (start-up questions).
        const DWORD timeout = argc > 2 ? static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10)) : 10000;
        const ULONGLONG end = GetTickCount64() + timeout;
        do {
            if (HWND box = FindDialog(nullptr, true); box && TakesKeys(box)) {
                wchar_t text[1024]{};
                GetDlgItemTextW(box, 0xFFFF, text, 1024);
                Write(ToCp1252(text) + "\n");
                return 0;
            }
            Sleep(50);
        } while (GetTickCount64() < end);
        std::fprintf(stderr, "no message box holding the keyboard\n");
        return 1;
    }
    if (command == L"press" && argc > 2) {
        HWND box = FindDialog(nullptr, true);
        if (!box) {
            std::fprintf(stderr, "no message box to press\n");
            return 1;
        }
        PostMessageW(box, WM_COMMAND, MAKEWPARAM(std::wcstoul(argv[2], nullptr, 10), BN_CLICKED), 0);
        return 0;
    }
    if (command == L"okbox") {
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
    if (command == L"focustext") {
        // The text of the control holding the keyboard focus (a dialog's
        // name box, say).
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        HWND foreground = GetForegroundWindow();
        if (!foreground || !GetGUIThreadInfo(GetWindowThreadProcessId(foreground, nullptr), &info) ||
            !info.hwndFocus) {
            std::fprintf(stderr, "nothing holds the keyboard focus\n");
            return 1;
        }
        Write(ToCp1252(TextOf(info.hwndFocus)) + "\n");
        return 0;
    }
    if (command == L"alltexts") {
        // The texts of every window inside the foreground window, one a
        // line (a setup program's page, its licence included).
        HWND foreground = GetForegroundWindow();
        if (!foreground) {
            std::fprintf(stderr, "no foreground window\n");
            return 1;
        }
        std::string texts = ToCp1252(TextOf(foreground)) + "\n";
        EnumChildWindows(
            foreground,
            [](HWND child, LPARAM out) {
                if (IsWindowVisible(child))
                    *reinterpret_cast<std::string*>(out) += ToCp1252(TextOf(child)) + "\n";
                return TRUE;
            },
            reinterpret_cast<LPARAM>(&texts));
        Write(texts);
        return 0;
    }
    if (command == L"filelist") {
        // The file list of the open dialog shown: "ITEMS SELECTED FOCUSED",
        // the number of entries, the selected one (-1: none) and whether it
        // holds the keyboard (1 or 0).
        HWND dialog = FindDialog();
        HWND list = dialog ? FindWindowExW(FindWindowExW(dialog, nullptr, L"SHELLDLL_DefView", nullptr),
                                           nullptr, L"SysListView32", nullptr)
                           : nullptr;
        if (!list) {
            std::fprintf(stderr, "no file list shown\n");
            return 1;
        }
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        const bool focused = GetGUIThreadInfo(GetWindowThreadProcessId(list, nullptr), &info) &&
                             info.hwndFocus == list && GetForegroundWindow() == dialog;
        Write(std::to_string(Ask(list, LVM_GETITEMCOUNT, 0, 0)) + " " +
              std::to_string(Ask(list, LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED)) + " " +
              (focused ? "1" : "0") + "\n");
        return 0;
    }
    if (command == L"menushown") {
        // Succeeds when a menu is open (a popup menu window is shown).
        for (HWND m = FindWindowW(L"#32768", nullptr); m; m = FindWindowExW(nullptr, m, L"#32768", nullptr))
            if (IsWindowVisible(m)) return 0;
        return 1;
    }
    if (command == L"windows") {
        // What a test saw when it stopped: the windows on the desktop and
        // which one takes the keys. Captions as the system keeps them, so
        // that a hung program is listed too.
        auto line = [](HWND hwnd) {
            wchar_t cls[64]{}, caption[128]{};
            GetClassNameW(hwnd, cls, 64);
            GetWindowTextW(hwnd, caption, 128);
            DWORD process = 0;
            GetWindowThreadProcessId(hwnd, &process);
            return ToCp1252(cls) + " \"" + ToCp1252(caption) + "\" (process " + std::to_string(process) + ")";
        };
        HWND foreground = GetForegroundWindow();
        std::string out = "foreground: " + (foreground ? line(foreground) : std::string("none")) + "\n";
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        if (foreground && GetGUIThreadInfo(GetWindowThreadProcessId(foreground, nullptr), &info))
            out += "keyboard focus: " + (info.hwndFocus ? line(info.hwndFocus) : std::string("none")) + "\n";
        out += "windows shown, topmost first:\n";
        for (HWND w = GetTopWindow(nullptr); w; w = GetWindow(w, GW_HWNDNEXT))
            if (IsWindowVisible(w)) out += "  " + line(w) + "\n";
        Write(out);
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
        Ask(FindDocument(main), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        Write(std::to_string(start) + "\n");
    } else if (command == L"selection") {
        DWORD start = 0, end = 0;
        Ask(FindDocument(main), EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        Write(std::to_string(start) + " " + std::to_string(end) + "\n");
    } else if (command == L"finddialog" && argc > 2) {
        HWND dialog = FindDialog(main, false);
        if (!dialog) {
            std::fprintf(stderr, "no find or replace dialog\n");
            return 1;
        }
        const int id = static_cast<int>(std::wcstoul(argv[2], nullptr, 10));
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                     reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
    } else if (command == L"indialog") {
        HWND dialog = FindDialog(main, false);
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        const DWORD thread = GetWindowThreadProcessId(main, nullptr);
        if (!dialog || !GetGUIThreadInfo(thread, &info) || GetParent(info.hwndFocus) != dialog) return 1;
    } else if (command == L"focused") {
        GUITHREADINFO info{};
        info.cbSize = sizeof info;
        const DWORD thread = GetWindowThreadProcessId(main, nullptr);
        // The main window must also be the foreground window: keys go to
        // the foreground window's thread, whatever focus another keeps.
        if (GetForegroundWindow() != main || !GetGUIThreadInfo(thread, &info) ||
            info.hwndFocus != FindDocument(main))
            return 1;
    } else if (command == L"bigtitle") {
        const std::wstring title(1 << 20, L'x');
        DWORD_PTR result = 0;
        SendMessageTimeoutW(main, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(title.c_str()), SMTO_ABORTIFHUNG,
                            10000, &result);
    } else if (command == L"close") {
        PostMessageW(main, WM_CLOSE, 0, 0);
    } else if (command == L"command" && argc > 2) {
        PostMessageW(main, WM_COMMAND, std::wcstoul(argv[2], nullptr, 10), 0);
    } else if (command == L"resize" && argc > 3) {
        // What a user dragging the border does; xdotool cannot without a
        // window manager.
        SetWindowPos(main, nullptr, 0, 0, static_cast<int>(std::wcstol(argv[2], nullptr, 10)),
                     static_cast<int>(std::wcstol(argv[3], nullptr, 10)), SWP_NOMOVE | SWP_NOZORDER);
    } else if (command == L"sendchars" && argc > 2) {
        const DWORD interval = static_cast<DWORD>(std::wcstoul(argv[2], nullptr, 10));
        for (int i = 3; i < argc; ++i) {
            if (i > 3) Sleep(interval);
            INPUT keys[2]{};
            for (INPUT& key : keys) {
                key.type = INPUT_KEYBOARD;
                key.ki.wScan = static_cast<WORD>(std::wcstoul(argv[i], nullptr, 16));
                key.ki.dwFlags = KEYEVENTF_UNICODE;
            }
            keys[1].ki.dwFlags |= KEYEVENTF_KEYUP;
            if (SendInput(2, keys, sizeof(INPUT)) != 2) {
                std::fprintf(stderr, "SendInput failed\n");
                return 1;
            }
        }
    } else if (command == L"maximize") {
        PostMessageW(main, WM_SYSCOMMAND, SC_MAXIMIZE, 0);
    } else if (command == L"layout") {
        // "window W H zoomed|normal client W H memo1 X Y W H memo2 X Y W H"
        RECT window{}, client{};
        GetWindowRect(main, &window);
        GetClientRect(main, &client);
        std::string out = "window " + std::to_string(window.right - window.left) + " " +
                          std::to_string(window.bottom - window.top) +
                          (IsZoomed(main) ? " zoomed" : " normal") + " client " +
                          std::to_string(client.right) + " " + std::to_string(client.bottom);
        for (int id : {celdana::win32::kDocumentEditId, celdana::win32::kHelpEditId}) {
            RECT r{};
            HWND edit = GetDlgItem(main, id);
            GetWindowRect(edit, &r);
            MapWindowPoints(nullptr, main, reinterpret_cast<POINT*>(&r), 2);
            out += (id == celdana::win32::kDocumentEditId ? " memo1 " : " memo2 ") + std::to_string(r.left) +
                   " " + std::to_string(r.top) + " " + std::to_string(r.right - r.left) + " " +
                   std::to_string(r.bottom - r.top);
        }
        Write(out + "\n");
    } else {
        std::fprintf(stderr, "unknown command\n");
        return 2;
    }
    return 0;
}

// The platform's floor for an editor's memory under Wine: the least a
// program holds that shows a document as Celdana and notepad do (a window
// with a wrapped multi-line EDIT in Courier New, 13 points, the document as
// its text) and, when CELDANA_FLOOR_SOUND is set, also plays one short
// sound at start through PlaySound, as Celdana answers its start with a
// sound. Measured from outside by celdana_open_time beside notepad and
// Celdana (open_documents.sh, as CELDANA_B); it does nothing else.
//
//   celdana_memory_floor [DOCUMENT]
#include <windows.h>
// After windows.h, which it needs.
#include <mmsystem.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

HWND g_edit = nullptr;

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wp, LPARAM lp) {
    switch (message) {
        case WM_SIZE:
            if (g_edit) MoveWindow(g_edit, 0, 0, LOWORD(lp), HIWORD(lp), TRUE);
            return 0;
        case WM_SETFOCUS:
            if (g_edit) SetFocus(g_edit);
            return 0;
        case WM_DESTROY: PostQuitMessage(0); return 0;
        default: return DefWindowProcW(window, message, wp, lp);
    }
}

// A fifth of a second of a quiet tone, 8-bit mono at 22 050 Hz, as a WAV
// file in memory.
std::vector<std::uint8_t> ShortSound() {
    const std::uint32_t samples = 22050 / 5;
    std::vector<std::uint8_t> wav(44 + samples);
    auto put32 = [&](std::size_t at, std::uint32_t v) { std::memcpy(&wav[at], &v, 4); };
    auto put16 = [&](std::size_t at, std::uint16_t v) { std::memcpy(&wav[at], &v, 2); };
    std::memcpy(&wav[0], "RIFF", 4);
    put32(4, 36 + samples);
    std::memcpy(&wav[8], "WAVEfmt ", 8);
    put32(16, 16);
    put16(20, 1);      // PCM
    put16(22, 1);      // mono
    put32(24, 22050);  // samples a second
    put32(28, 22050);  // bytes a second
    put16(32, 1);      // block
    put16(34, 8);      // bits
    std::memcpy(&wav[36], "data", 4);
    put32(40, samples);
    for (std::uint32_t i = 0; i < samples; ++i)
        wav[44 + i] = static_cast<std::uint8_t>((i / 25) % 2 ? 140 : 116);
    return wav;
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR commandLine, int show) {
    std::wstring path = commandLine ? commandLine : L"";
    if (path.size() >= 2 && path.front() == L'"' && path.back() == L'"')
        path = path.substr(1, path.size() - 2);

    WNDCLASSW wc{};
    wc.lpfnWndProc = Procedure;
    wc.hInstance = instance;
    wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
    wc.lpszClassName = L"CeldanaMemoryFloor";
    RegisterClassW(&wc);
    std::wstring caption = L"Sin título - Suelo";
    if (!path.empty()) caption = path.substr(path.find_last_of(L"\\/") + 1) + L" - Suelo";
    // Celdana's window size at a first start: Wine holds a window's whole
    // picture, so a smaller window would hold less memory for that alone.
    HWND window = CreateWindowExW(0, wc.lpszClassName, caption.c_str(), WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                  CW_USEDEFAULT, 1022, 736, nullptr, nullptr, instance, nullptr);
    // The EDIT has its final size before it gets the text: a wrapped text
    // is laid out again whenever its width changes.
    RECT client;
    GetClientRect(window, &client);
    g_edit =
        CreateWindowExW(0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL,
                        0, 0, client.right, client.bottom, window, nullptr, instance, nullptr);
    HDC dc = GetDC(window);
    const int height = -MulDiv(13, GetDeviceCaps(dc, LOGPIXELSY), 72);
    ReleaseDC(window, dc);
    HFONT font =
        CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                    CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, L"Courier New");
    SendMessageW(g_edit, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SendMessageW(g_edit, EM_LIMITTEXT, 0, 0);

    if (!path.empty()) {
        HANDLE file =
            CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            LARGE_INTEGER size{};
            GetFileSizeEx(file, &size);
            std::string text(static_cast<std::size_t>(size.QuadPart), '\0');
            DWORD read = 0;
            ReadFile(file, text.data(), static_cast<DWORD>(text.size()), &read, nullptr);
            CloseHandle(file);
            text.resize(read);
            SetWindowTextA(g_edit, text.c_str());
        }
    }
    ShowWindow(window, show);
    UpdateWindow(window);

    static std::vector<std::uint8_t> sound;  // PlaySound reads it while it plays
    if (std::getenv("CELDANA_FLOOR_SOUND")) {
        sound = ShortSound();
        PlaySoundW(reinterpret_cast<LPCWSTR>(sound.data()), nullptr, SND_MEMORY | SND_ASYNC);
    }

    MSG msg;
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    return 0;
}

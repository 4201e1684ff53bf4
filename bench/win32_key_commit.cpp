// The time from a key sent with SendInput until another program's EDIT holds
// the character, measured from outside the program as a user waits for it:
// Celdana's braille chord (F and J down, F up, then the clock runs from J's
// key-up) or a plain key in a program such as notepad (the clock runs from
// the key-down). The program is started here, with a document or without,
// and ended at the end. Figures are printed, never judged.
//
//   celdana_key_commit chord|key N PROGRAM.exe [DOCUMENT]
//
// N keys are typed where the caret stands when the document is open (its
// start), a few milliseconds apart, so that each one meets a quiet program.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>
#include <vector>

#include "win32_program_window.h"
#include "win32_test_support.h"

namespace {

using celdana::bench::FindProgramWindow;
using celdana::bench::ProgramWindow;

using celdana::win32::testing::SendKey;

double g_ticksPerUs = 0;

long long Now() {
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return t.QuadPart;
}

double Us(long long ticks) { return static_cast<double>(ticks) / g_ticksPerUs; }

int TextLength(HWND edit) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(edit, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 60000, &length)) return -1;
    return static_cast<int>(length);
}

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5))];
}

// Waits up to `ms` for `done`, checking every millisecond.
template <typename F>
bool WaitFor(int ms, F done) {
    const long long end = Now() + static_cast<long long>(ms * 1000.0 * g_ticksPerUs);
    while (!done()) {
        if (Now() > end) return false;
        Sleep(1);
    }
    return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 4 || (std::wcscmp(argv[1], L"chord") != 0 && std::wcscmp(argv[1], L"key") != 0)) {
        std::fprintf(stderr, "usage: celdana_key_commit chord|key N PROGRAM.exe [DOCUMENT]\n");
        return 2;
    }
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    g_ticksPerUs = static_cast<double>(f.QuadPart) / 1e6;
    const bool chord = std::wcscmp(argv[1], L"chord") == 0;
    const int keys = std::max(1, _wtoi(argv[2]));
    std::wstring command = L"\"" + std::wstring(argv[3]) + L"\"";
    long long documentSize = 0;
    if (argc > 4) {
        command += L" \"" + std::wstring(argv[4]) + L"\"";
        WIN32_FILE_ATTRIBUTE_DATA data{};
        if (GetFileAttributesExW(argv[4], GetFileExInfoStandard, &data))
            documentSize = (static_cast<long long>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
    }

    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
        std::fprintf(stderr, "cannot start the program (error %lu)\n", GetLastError());
        return 1;
    }
    ProgramWindow target;
    target.pid = pi.dwProcessId;
    int status = 0;
    const bool found = WaitFor(120000, [&] {
        EnumWindows(FindProgramWindow, reinterpret_cast<LPARAM>(&target));
        return target.edit != nullptr;
    });
    // The whole document in: its characters are at least its bytes less
    // the line breaks a program may count once (none for these documents).
    const bool loaded = found && WaitFor(120000, [&] { return TextLength(target.edit) >= documentSize; });
    if (!loaded) {
        std::fprintf(stderr, "the program's text area did not appear with its document\n");
        status = 1;
    } else {
        WaitForInputIdle(pi.hProcess, 10000);
        SetForegroundWindow(target.top);
        WaitFor(10000, [&] { return GetForegroundWindow() == target.top; });
        std::vector<double> commits;
        int lost = 0;
        for (int i = 0; i < keys; ++i) {
            const int expected = TextLength(target.edit) + 1;
            long long start = 0;
            if (chord) {
                SendKey('F', true);
                SendKey('J', true);
                Sleep(15);
                SendKey('F', false);
                Sleep(15);
                start = Now();
                SendKey('J', false);
            } else {
                start = Now();
                SendKey('C', true);
            }
            long long committed = 0;
            WaitFor(10000, [&] {
                if (TextLength(target.edit) < expected) return false;
                committed = Now();
                return true;
            });
            if (!chord) SendKey('C', false);
            if (committed)
                commits.push_back(Us(committed - start));
            else
                ++lost;
            Sleep(30);
        }
        std::printf("%s into %s, %lld bytes: %zu typed, commit median %.0f us, p90 %.0f us, min %.0f us",
                    chord ? "chord F+J" : "key C", chord ? "Celdana" : "the program", documentSize,
                    commits.size(), Percentile(commits, 0.5), Percentile(commits, 0.9),
                    Percentile(commits, 0.0));
        if (lost) std::printf(" (%d typed nothing)", lost);
        std::printf("\nmedian_us %.0f\n", Percentile(commits, 0.5));
    }
    TerminateProcess(pi.hProcess, 0);
    WaitForSingleObject(pi.hProcess, 10000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return status;
}

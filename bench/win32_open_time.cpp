// How long a program takes to show a document, timed from outside as a user
// waits for it: from just before CreateProcess until a visible top-level
// window of the new process has a visible multi-line EDIT holding at least
// CHARS characters that answers (WM_GETTEXTLENGTH through
// SendMessageTimeout: a busy program answers only once its thread is free
// again) and a caption holding CAPTION. Then, after a second of rest, the
// process's resident size as the system reports it (GetProcessMemoryInfo;
// under Wine the Linux process's VmRSS), and the program is asked to close
// (WM_CLOSE), and ended if it has not within a few seconds. Figures are
// printed, never judged.
//
//   celdana_open_time CHARS CAPTION PROGRAM.exe [ARGUMENT]
//
// Prints one line: "ms 1234.5 rss_kb 40000 peak_kb 52000 visible_ms 300.0"
// (visible_ms: when the window was first seen with its text area), or a reason on
// standard error and exit status 1 when the window never showed the text.
#include <windows.h>

#include <psapi.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <cwctype>
#include <string>

#include "win32_program_window.h"

namespace {

using celdana::bench::FindProgramWindow;
using celdana::bench::ProgramWindow;

double g_ticksPerMs = 0;

long long Now() {
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return t.QuadPart;
}

std::wstring Lower(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

// The caption as the system keeps it: reading it sends the program no
// message, so a busy program does not hold the reader up.
bool CaptionHolds(HWND top, const std::wstring& part) {
    if (part.empty()) return true;
    wchar_t caption[512]{};
    GetWindowTextW(top, caption, 512);
    return Lower(caption).find(Lower(part)) != std::wstring::npos;
}

// True once the EDIT holds `chars` characters and answers; a hung or busy
// program is asked again after a while, without limit on the whole wait
// but the caller's.
bool Shows(const ProgramWindow& target, LRESULT chars) {
    DWORD_PTR length = 0;
    if (!SendMessageTimeoutW(target.edit, WM_GETTEXTLENGTH, 0, 0, SMTO_NORMAL, 2000, &length)) return false;
    return static_cast<LRESULT>(length) >= chars;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: celdana_open_time CHARS CAPTION PROGRAM.exe [ARGUMENT]\n");
        return 2;
    }
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    g_ticksPerMs = static_cast<double>(frequency.QuadPart) / 1000.0;
    const auto chars = static_cast<LRESULT>(std::wcstoll(argv[1], nullptr, 10));
    const std::wstring caption = argv[2];
    std::wstring command = L"\"" + std::wstring(argv[3]) + L"\"";
    if (argc > 4) command += L" \"" + std::wstring(argv[4]) + L"\"";
    constexpr double kLongestWaitMs = 900000;

    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    // A mark for profiles taken with WINEDEBUG=+timestamp,warn+debugstr:
    // the program's own marks are timed from this one.
    OutputDebugStringA("celdana_open_time: starting the program");
    const long long start = Now();
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
        std::fprintf(stderr, "cannot start the program (error %lu)\n", GetLastError());
        return 1;
    }
    ProgramWindow target;
    target.pid = pi.dwProcessId;
    double shownMs = -1, visibleMs = -1;
    for (;;) {
        if (!target.edit || !IsWindow(target.edit)) {
            target = ProgramWindow{pi.dwProcessId};
            EnumWindows(FindProgramWindow, reinterpret_cast<LPARAM>(&target));
            if (target.edit && visibleMs < 0) visibleMs = static_cast<double>(Now() - start) / g_ticksPerMs;
        }
        if (target.edit && CaptionHolds(target.top, caption) && Shows(target, chars)) {
            shownMs = static_cast<double>(Now() - start) / g_ticksPerMs;
            break;
        }
        if (static_cast<double>(Now() - start) / g_ticksPerMs > kLongestWaitMs ||
            WaitForSingleObject(pi.hProcess, 0) == WAIT_OBJECT_0)
            break;
        Sleep(1);
    }

    int status = 0;
    if (shownMs < 0) {
        std::fprintf(stderr, "the program's window did not show the document\n");
        status = 1;
    } else {
        Sleep(1000);
        PROCESS_MEMORY_COUNTERS memory{};
        memory.cb = sizeof memory;
        GetProcessMemoryInfo(pi.hProcess, &memory, sizeof memory);
        std::printf("ms %.1f rss_kb %llu peak_kb %llu visible_ms %.1f\n", shownMs,
                    static_cast<unsigned long long>(memory.WorkingSetSize / 1024),
                    static_cast<unsigned long long>(memory.PeakWorkingSetSize / 1024), visibleMs);
        std::fflush(stdout);
        PostMessageW(target.top, WM_CLOSE, 0, 0);
    }
    if (WaitForSingleObject(pi.hProcess, 10000) != WAIT_OBJECT_0) TerminateProcess(pi.hProcess, 0);
    WaitForSingleObject(pi.hProcess, 10000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return status;
}

// The main window of a program started by a benchmark, found from outside
// by its process: visible, owned by no other window, with a visible
// multi-line EDIT child (the document).
#pragma once
#include <windows.h>

namespace celdana::bench {

struct ProgramWindow {
    DWORD pid = 0;
    HWND top = nullptr;
    HWND edit = nullptr;
};

// An EnumWindows callback; `lp` points to the ProgramWindow whose pid is
// sought, and top and edit are filled when it is found.
inline BOOL CALLBACK FindProgramWindow(HWND hwnd, LPARAM lp) {
    auto* target = reinterpret_cast<ProgramWindow*>(lp);
    DWORD pid = 0;
    GetWindowThreadProcessId(hwnd, &pid);
    if (pid != target->pid || !IsWindowVisible(hwnd) || GetWindow(hwnd, GW_OWNER)) return TRUE;
    for (HWND child = FindWindowExW(hwnd, nullptr, L"Edit", nullptr); child;
         child = FindWindowExW(hwnd, child, L"Edit", nullptr)) {
        if (IsWindowVisible(child) && (GetWindowLongW(child, GWL_STYLE) & ES_MULTILINE)) {
            target->top = hwnd;
            target->edit = child;
            return FALSE;
        }
    }
    return TRUE;
}

}  // namespace celdana::bench

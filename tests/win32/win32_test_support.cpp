/*
 * Drives real windows and keyboard input on the test's own thread. SendInput only queues events,
 * so nothing reaches a window until one of the pump functions dispatches it. PumpUntil repeats
 * short runs of Pump until its condition holds, and PressKeys uses it to wait on a key-up count
 * kept by a message hook. That count is shared by all calls and restarts with each one.
 */
#include "win32_test_support.h"

#include <iterator>

namespace celdana::win32::testing {

void Pump(HACCEL accelerators, HWND acceleratorWindow, int quietMs) {
    ULONGLONG lastMessage = GetTickCount64();
    while (GetTickCount64() - lastMessage < static_cast<ULONGLONG>(quietMs)) {
        MSG msg;
        if (!PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
            Sleep(1);
            continue;
        }
        // Each message restarts the quiet period, so quietMs limits the gap between messages, not
        // the total time.
        lastMessage = GetTickCount64();
        // A keystroke taken as an accelerator must not be dispatched too, or the focused control
        // would also receive it.
        if (accelerators && TranslateAcceleratorW(acceleratorWindow, accelerators, &msg)) continue;
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

bool PumpUntil(const std::function<bool()>& done, HACCEL accelerators, HWND acceleratorWindow,
               int timeoutMs) {
    const ULONGLONG deadline = GetTickCount64() + static_cast<ULONGLONG>(timeoutMs);
    while (!done()) {
        if (GetTickCount64() > deadline) return false;
        // The short quiet time lets the condition and the deadline be checked often; both wait
        // while messages keep arriving.
        Pump(accelerators, acceleratorWindow, 5);
    }
    Pump(accelerators, acceleratorWindow);
    return true;
}

void FocusOn(HWND topLevel, HWND focus) {
    ShowWindow(topLevel, SW_SHOW);
    SetForegroundWindow(topLevel);
    SetActiveWindow(topLevel);
    SetFocus(focus);
    Pump();
}

void SendKey(std::uint16_t vk, bool down) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = vk;
    input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
    input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
    SendInput(1, &input, sizeof input);
}

namespace {

// The key-ups the thread has taken from its queue, counted by a message hook
// (so also those a modal loop or an accelerator takes).
int keyUpsTaken = 0;

LRESULT CALLBACK CountKeyUps(int code, WPARAM removed, LPARAM lp) {
    const MSG* msg = reinterpret_cast<const MSG*>(lp);
    // A peek that leaves the message queued also calls the hook, so counting only removals avoids
    // counting one key-up twice. Keys released while Alt is down arrive as WM_SYSKEYUP.
    if (code == HC_ACTION && removed == PM_REMOVE &&
        (msg->message == WM_KEYUP || msg->message == WM_SYSKEYUP))
        ++keyUpsTaken;
    return CallNextHookEx(nullptr, code, removed, lp);
}

}  // namespace

bool PressKeys(std::initializer_list<std::uint16_t> keys, HACCEL accelerators, HWND acceleratorWindow,
               int timeoutMs) {
    // The hook goes in before any key is sent, so no key-up can be missed, and it covers this
    // thread only.
    HHOOK hook = SetWindowsHookExW(WH_GETMESSAGE, &CountKeyUps, nullptr, GetCurrentThreadId());
    keyUpsTaken = 0;
    for (auto key : keys) SendKey(key, true);
    for (auto it = std::rbegin(keys); it != std::rend(keys); ++it) SendKey(*it, false);
    // One key-up is due per key, so Alt+Down waits for two.
    const int expected = static_cast<int>(keys.size());
    const bool taken =
        PumpUntil([&] { return keyUpsTaken >= expected; }, accelerators, acceleratorWindow, timeoutMs);
    UnhookWindowsHookEx(hook);
    return taken;
}

void SendCharacter(wchar_t c) {
    INPUT input[2]{};
    for (INPUT& key : input) {
        key.type = INPUT_KEYBOARD;
        // With KEYEVENTF_UNICODE the scan field carries the UTF-16 unit and the virtual key stays
        // zero.
        key.ki.wScan = c;
        key.ki.dwFlags = KEYEVENTF_UNICODE;
    }
    input[1].ki.dwFlags |= KEYEVENTF_KEYUP;
    SendInput(2, input, sizeof(INPUT));
}

namespace {

LRESULT CALLBACK HostProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    return DefWindowProcW(hwnd, msg, wp, lp);
}

}  // namespace

EditHost::EditHost() {
    WNDCLASSW wc{};
    wc.lpfnWndProc = HostProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"CeldanaTestHost";
    // Registering fails once the class exists in the process; the result is ignored because later
    // hosts can use the class already registered.
    RegisterClassW(&wc);
    top_ = CreateWindowExW(0, L"CeldanaTestHost", L"host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 700, 500,
                           nullptr, nullptr, wc.hInstance, nullptr);
    edit_ = CreateWindowExW(
        0, L"EDIT", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN,
        5, 5, 590, 400, top_, nullptr, wc.hInstance, nullptr);
}

EditHost::~EditHost() {
    // Destroying the parent also destroys the EDIT child; the short pump then clears messages left
    // in the queue.
    DestroyWindow(top_);
    Pump(nullptr, nullptr, 5);
}

}  // namespace celdana::win32::testing

// Shared by the Windows-layer tests: a host window, message pumping and real
// key input through SendInput.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <initializer_list>

namespace celdana::win32::testing {

// Dispatches every queued message (accelerators first, as the program's loop
// does) until none has arrived for `quietMs`.
void Pump(HACCEL accelerators = nullptr, HWND acceleratorWindow = nullptr, int quietMs = 30);

// Dispatches messages as Pump does until `done` holds, then until the queue
// is quiet; false when it does not hold within `timeoutMs`. Key input under
// Wine arrives when it arrives: a loaded machine may take longer than any
// fixed quiet time.
bool PumpUntil(const std::function<bool()>& done, HACCEL accelerators = nullptr,
               HWND acceleratorWindow = nullptr, int timeoutMs = 20000);

// Brings the window to the front and gives the keyboard focus to `focus`.
void FocusOn(HWND topLevel, HWND focus);

// Real key input, with the virtual key and its scan code.
void SendKey(std::uint16_t vk, bool down);

// Presses the keys in order and lets them go in reverse order (a chord such
// as Alt+Down), with real key input, then dispatches messages as Pump does
// until the thread has taken every key-up from its queue and the queue is
// quiet; false when that does not happen within `timeoutMs`. A quiet time
// alone is not enough: on a loaded machine the input can come later.
bool PressKeys(std::initializer_list<std::uint16_t> keys, HACCEL accelerators = nullptr,
               HWND acceleratorWindow = nullptr, int timeoutMs = 20000);

// A character typed as a screen reader types it (KEYEVENTF_UNICODE): the key
// events of VK_PACKET around its WM_CHAR.
void SendCharacter(wchar_t c);

// A top-level window holding one multi-line EDIT, created and destroyed with
// the object.
class EditHost {
public:
    EditHost();
    ~EditHost();
    EditHost(const EditHost&) = delete;
    EditHost& operator=(const EditHost&) = delete;
    HWND Window() const { return top_; }
    HWND Edit() const { return edit_; }

private:
    HWND top_ = nullptr;
    HWND edit_ = nullptr;
};

}  // namespace celdana::win32::testing

// Shared by the Windows-layer tests: a host window, message pumping and real
// key input through SendInput.
#pragma once
#include <windows.h>

#include <cstdint>

namespace celdana::win32::testing {

// Dispatches every queued message (accelerators first, as the program's loop
// does) until none has arrived for `quietMs`.
void Pump(HACCEL accelerators = nullptr, HWND acceleratorWindow = nullptr, int quietMs = 30);

// Brings the window to the front and gives the keyboard focus to `focus`.
void FocusOn(HWND topLevel, HWND focus);

// Real key input, with the virtual key and its scan code.
void SendKey(std::uint16_t vk, bool down);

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

// The one way a window of the program is made: its class is registered with
// the one window procedure below, the object is attached to its window on
// WM_NCCREATE, and every message is handed to T::HandleMessage (which only
// decodes it and calls a named On... member).
#pragma once
#include <windows.h>

#include <initializer_list>
#include <utility>

#include "win32/check.h"
#include "win32/edit_text_area.h"
#include "win32/guarded.h"

namespace celdana::win32 {

template <typename T>
class BaseWindow {
public:
    HWND Handle() const { return hwnd_; }

protected:
    BaseWindow() = default;
    // The derived class destroys its window in its own destructor, while its
    // members still answer the window's last messages.
    ~BaseWindow() = default;
    BaseWindow(const BaseWindow&) = delete;
    BaseWindow& operator=(const BaseWindow&) = delete;

    // Registers the class `T::kClassName` once per process (a second
    // registration, as in tests, fails harmlessly).
    static void RegisterWindowClass(HINSTANCE instance, HBRUSH background, HICON icon) {
        WNDCLASSEXW wc{};
        wc.cbSize = sizeof wc;
        wc.lpfnWndProc = &BaseWindow::WindowProc;
        wc.hInstance = instance;
        wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
        wc.hbrBackground = background;
        wc.hIcon = icon;
        wc.lpszClassName = T::kClassName;
        if (!RegisterClassExW(&wc) && GetLastError() != ERROR_CLASS_ALREADY_EXISTS)
            ThrowLastError("RegisterClassExW");
    }

    // Creates the window of class `T::kClassName`, attached to this object.
    void CreateHandle(const wchar_t* title, DWORD style, const RECT& place, HWND parent, HINSTANCE instance,
                      const char* what) {
        Check(CreateWindowExW(0, T::kClassName, title, style, place.left, place.top, place.right - place.left,
                              place.bottom - place.top, parent, nullptr, instance, static_cast<T*>(this)),
              what);
    }

    // Runs a handler of the program called from this window's messages: an
    // escaped error is shown through `T::ErrorReport()`.
    template <typename F>
    void Guarded(F&& handler) {
        RunGuarded(static_cast<T*>(this)->ErrorReport(), std::forward<F>(handler));
    }

    LRESULT Default(UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProcW(hwnd_, msg, wp, lp); }

    // Moved to a monitor of another density: the size the system suggests,
    // then the window's own layout at the new density.
    LRESULT OnDpiChanged(LPARAM lp) {
        const RECT& suggested = *reinterpret_cast<const RECT*>(lp);
        SetWindowPos(hwnd_, nullptr, suggested.left, suggested.top, suggested.right - suggested.left,
                     suggested.bottom - suggested.top, SWP_NOZORDER | SWP_NOACTIVATE);
        static_cast<T*>(this)->LayOut();
        return 0;
    }

    // WM_CTLCOLORSTATIC: the read-only text areas listed keep the colours of
    // writable ones instead of turning grey; other controls get the default.
    LRESULT OnCtlColorStatic(WPARAM wp, LPARAM lp, std::initializer_list<HWND> textAreas) {
        const auto control = reinterpret_cast<HWND>(lp);
        for (HWND area : textAreas)
            if (control == area) return WritableColours(reinterpret_cast<HDC>(wp));
        return Default(WM_CTLCOLORSTATIC, wp, lp);
    }

    HWND hwnd_ = nullptr;

private:
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
        T* self = nullptr;
        if (msg == WM_NCCREATE) {
            self = static_cast<T*>(reinterpret_cast<CREATESTRUCTW*>(lp)->lpCreateParams);
            self->hwnd_ = hwnd;
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
        } else {
            self = reinterpret_cast<T*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        }
        if (!self) return DefWindowProcW(hwnd, msg, wp, lp);
        if (msg == WM_NCDESTROY) {  // the object may outlive its window
            SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
            self->hwnd_ = nullptr;
            return DefWindowProcW(hwnd, msg, wp, lp);
        }
        return self->HandleMessage(msg, wp, lp);
    }
};

}  // namespace celdana::win32

// The name a screen reader gives a text area of a window.
#pragma once
#include <windows.h>

#include <string>

#include "win32/check.h"
#include "win32/documents/encoding.h"

namespace celdana::win32 {

// A screen reader names an EDIT (which has no caption of its own: its text
// is its value) by the static text just before it among its window's
// children: MSAA's label rule, which oleacc applies for NVDA and JAWS, on
// Windows and under Wine alike. This makes that static, with the name as its
// text (Windows-1252), to be created just before the area. It is visible, for a reader that
// passes over hidden windows, but has no size, so nothing shows on screen.
inline void CreateAccessibleName(HWND parent, HINSTANCE instance, const std::string& name) {
    Check(CreateWindowExW(0, L"STATIC", ToWide(name).c_str(), WS_CHILD | WS_VISIBLE | SS_LEFT, 0, 0, 0, 0,
                          parent, nullptr, instance, nullptr),
          "CreateWindowExW STATIC");
}

}  // namespace celdana::win32

#pragma once
#include <windows.h>

namespace celdana::win32 {

// Pixels per inch of the monitor a window is on (96 at 100 % scaling); the
// system's setting for windows of a process that is not aware of monitors.
int DpiOf(HWND hwnd);

// A length of the 96-pixels-per-inch layout at the given density.
inline int Scaled(int pixels, int dpi) { return MulDiv(pixels, dpi, 96); }

}  // namespace celdana::win32

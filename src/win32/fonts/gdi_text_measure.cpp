/*
 * Measures a text in pixels with a font made for the window's density. The font is selected into
 * the window's device context for the measuring, and both are released before returning.
 */
#include <algorithm>

#include "win32/documents/encoding.h"
#include "win32/dpi.h"
#include "win32/moving_text/adapters.h"
#include "win32/moving_text/moving_label.h"

namespace celdana::win32 {

TextExtent GdiTextMeasure::Measure(const std::string& fontName, int fontSize, const std::string& text) {
    TextExtent extent;
    HFONT font = CreatePointFont(fontName, fontSize, DpiOf(window_));
    HDC dc = GetDC(window_);
    if (!dc) {
        if (font) DeleteObject(font);
        return extent;
    }
    HGDIOBJ old = font ? SelectObject(dc, font) : nullptr;
    // In pieces: one word may be a megabyte, wider than a GDI extent holds.
    constexpr std::size_t kPieza = 4096;
    // Widths add up and the tallest piece sets the height: 10000 bytes go as 4096, 4096 and 1808.
    // An empty text still gets one pass.
    for (std::size_t i = 0; i < text.size() || i == 0; i += kPieza) {
        const std::wstring wide = ToWide(text.substr(i, kPieza));
        SIZE size{};
        if (GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size)) {
            extent.width += size.cx;
            extent.height = std::max<int>(extent.height, size.cy);
        }
        if (text.empty()) break;
    }
    // A font must not be deleted while selected in a device context.
    if (old) SelectObject(dc, old);
    ReleaseDC(window_, dc);
    if (font) DeleteObject(font);
    return extent;
}

}  // namespace celdana::win32

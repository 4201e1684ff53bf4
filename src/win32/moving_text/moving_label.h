#pragma once
#include <windows.h>

#include <array>
#include <cstdint>
#include <string>

#include "app/ports/label.h"
#include "win32/base_window.h"

namespace celdana::win32 {

// The label of the moving text: a child window as wide as its parent's
// client area, at the label's top and height, that paints only the part of
// the line that is visible. The line's left edge is a 64-bit number, so a
// megabyte in a 100-point font (a line of about 100 million pixels) moves
// like a short one. Painting starts from the first visible character, found
// from the last one painted with the font's character widths.
class MovingLabel : public BaseWindow<MovingLabel>, public Label {
public:
    static constexpr const wchar_t* kClassName = L"CeldanaEtiqueta";

    MovingLabel(HWND parent, HINSTANCE instance);
    ~MovingLabel() override;
    MovingLabel(const MovingLabel&) = delete;
    MovingLabel& operator=(const MovingLabel&) = delete;

    const std::string& Text() const override { return text_; }
    void SetText(const std::string& text) override;
    std::int64_t Left() const override { return left_; }
    void SetLeft(std::int64_t left) override;
    int Top() const override { return top_; }
    void SetTop(int top) override;
    std::int64_t Width() const override { return width_; }
    void SetWidth(std::int64_t width) override;
    int Height() const override { return height_; }
    void SetHeight(int height) override;
    void FitToText() override;
    std::string FontName() const override { return fontName_; }
    void SetFontName(const std::string& name) override;
    int FontSize() const override { return fontSize_; }
    void SetFontSize(int points) override;
    std::uint32_t FontColor() const override { return fontColor_; }
    void SetFontColor(std::uint32_t rgb) override;
    std::uint32_t Color() const override { return color_; }
    void SetColor(std::uint32_t rgb) override;
    bool Visible() const override { return visible_; }
    void SetVisible(bool visible) override;
    bool Enabled() const override { return enabled_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }

    // The font as it is drawn, at the parent's monitor density.
    HFONT Font() const { return font_; }
    // The first character painted last time and its distance from the line's start.
    std::size_t FirstPaintedCharacter() const { return anchorIndex_; }
    // Sum of the character widths of the text, in pixels.
    std::int64_t LineWidth() const;
    // The parent's size or density changed.
    void Relayout();

private:
    friend class BaseWindow<MovingLabel>;
    LRESULT HandleMessage(UINT msg, WPARAM wp, LPARAM lp);
    LRESULT OnPaint();
    void Paint(HDC dc);
    void MakeFont();
    void Place();
    void Redraw() { InvalidateRect(hwnd_, nullptr, FALSE); }

    HWND parent_;
    HFONT font_ = nullptr;
    std::array<int, 256> widths_{};  // advance of each Windows-1252 character
    int textHeight_ = 0;

    std::string text_;
    std::int64_t left_ = 0;
    int top_ = 0;
    std::int64_t width_ = 0;
    int height_ = 0;
    std::string fontName_ = "Verdana";
    int fontSize_ = 10;
    std::uint32_t fontColor_ = 0x000000;
    std::uint32_t color_ = 0xFFFFFF;
    bool visible_ = true;
    bool enabled_ = true;

    // The first visible character of the last paint and the sum of the widths before it.
    std::size_t anchorIndex_ = 0;
    std::int64_t anchorOffset_ = 0;
};

// 0xRRGGBB as a GDI colour.
inline COLORREF ToColorRef(std::uint32_t rgb) {
    return RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// A font face at a size in points for a monitor density.
HFONT CreatePointFont(const std::string& face, int points, int dpi);

}  // namespace celdana::win32

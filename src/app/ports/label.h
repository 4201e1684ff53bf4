#pragma once
#include <cstdint>
#include <string>

namespace celdana {

// A label that carries one line of text in its own font and colours. Its
// left edge is a 64-bit number: a long text in a large font is a line far
// wider than any window coordinate, and only its visible part is drawn.
class Label {
public:
    virtual ~Label() = default;
    virtual const std::string& Text() const = 0;
    virtual void SetText(const std::string& text) = 0;

    virtual std::int64_t Left() const = 0;
    virtual void SetLeft(std::int64_t left) = 0;
    virtual int Top() const = 0;
    virtual void SetTop(int top) = 0;
    virtual std::int64_t Width() const = 0;
    virtual void SetWidth(std::int64_t width) = 0;
    virtual int Height() const = 0;
    virtual void SetHeight(int height) = 0;
    // Width and height become those of the text drawn in the label's font.
    virtual void FitToText() = 0;

    virtual std::string FontName() const = 0;
    virtual void SetFontName(const std::string& name) = 0;
    virtual int FontSize() const = 0;  // points
    virtual void SetFontSize(int points) = 0;
    // Colours as 0xRRGGBB.
    virtual std::uint32_t FontColor() const = 0;
    virtual void SetFontColor(std::uint32_t rgb) = 0;
    virtual std::uint32_t Color() const = 0;
    virtual void SetColor(std::uint32_t rgb) = 0;

    virtual bool Visible() const = 0;
    virtual void SetVisible(bool visible) = 0;
    virtual bool Enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

}  // namespace celdana

#pragma once
#include <cstdint>
#include <string>

namespace celdana {

struct TextExtent {
    std::int64_t width = 0;  // pixels
    int height = 0;
};

// The size in pixels of a text drawn in a font on the screen.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual TextExtent Measure(const std::string& fontName, int fontSize, const std::string& text) = 0;
};

}  // namespace celdana

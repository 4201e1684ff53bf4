#pragma once
#include <string>
#include <vector>

namespace celdana {

// The font faces the system offers on the screen.
class FontList {
public:
    virtual ~FontList() = default;
    virtual std::vector<std::string> Fonts() const = 0;
};

}  // namespace celdana

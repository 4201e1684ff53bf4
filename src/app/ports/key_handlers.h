#pragma once
#include <cstdint>
#include <functional>

#include "app/keys.h"

namespace celdana {

// The three key events of a text area, as the platform raises them: key-down,
// the typed character (Windows-1252), key-up. A handler sets the key to 0 to
// keep the text area from acting on it.
struct KeyHandlers {
    std::function<void(std::uint16_t&, ShiftState)> keyDown;
    std::function<void(char&)> keyPress;
    std::function<void(std::uint16_t&, ShiftState)> keyUp;
};

}  // namespace celdana

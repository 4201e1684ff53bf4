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
    // A Unicode braille character typed (U+2800 to U+28FF: a screen reader
    // sends a braille display's cells so): the cell's dots 1 to 6, bit n-1 for
    // dot n. It never reaches keyPress, nor the text as itself.
    std::function<void(unsigned char)> cell{};
    // Any other character sent by a program with no key behind it (its key
    // events carry vk::Packet). When null, it goes to keyPress.
    std::function<void(char&)> sentPress{};
};

}  // namespace celdana

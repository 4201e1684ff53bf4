#pragma once
#include <string>

namespace celdana {

// Tells a screen reader a short text (Windows-1252), such as the character a
// chord typed, where the system offers a way to; otherwise does nothing.
class Announcer {
public:
    virtual ~Announcer() = default;
    virtual void Announce(const std::string& text) = 0;
};

}  // namespace celdana

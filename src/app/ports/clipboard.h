#pragma once
#include <string>

namespace celdana {

// The system clipboard's text, Windows-1252; empty when it holds no text.
class Clipboard {
public:
    virtual ~Clipboard() = default;
    virtual std::string Text() const = 0;
};

}  // namespace celdana

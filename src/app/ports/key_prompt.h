#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace celdana {

// A small modal dialog that shows a prompt and hands back the first key
// pressed in it, whatever key that is.
class KeyPrompt {
public:
    virtual ~KeyPrompt() = default;
    // The virtual-key code of the key pressed; none when the dialog was
    // closed without a key (its Cancel button or its close box).
    virtual std::optional<std::uint16_t> AskKey(const std::string& caption, const std::string& prompt) = 0;
};

}  // namespace celdana

// The dialog that asks for one key: its prompt, read by screen readers as
// the dialog's text, and a Cancel button that takes every key itself.
#pragma once
#include <windows.h>

#include "app/ports/key_prompt.h"

namespace celdana::win32 {

class KeyPromptDialog : public KeyPrompt {
public:
    KeyPromptDialog(HINSTANCE instance, HWND owner) : instance_(instance), owner_(owner) {}
    std::optional<std::uint16_t> AskKey(const std::string& caption, const std::string& prompt) override;

private:
    HINSTANCE instance_;
    HWND owner_;
};

}  // namespace celdana::win32

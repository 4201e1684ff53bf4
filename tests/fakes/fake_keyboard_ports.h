// Fakes of the key prompt and the screen-reader announcer.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/ports/announcer.h"
#include "app/ports/key_prompt.h"

namespace celdana {

// Answers each prompt with the next scripted key (none: closed without a
// key); a prompt with nothing scripted is a fault of the test.
class FakeKeyPrompt : public KeyPrompt {
public:
    std::optional<std::uint16_t> AskKey(const std::string& caption, const std::string& prompt) override {
        captions.push_back(caption);
        prompts.push_back(prompt);
        if (keys.empty()) throw std::logic_error("unscripted key prompt: " + prompt);
        const auto key = keys.front();
        keys.pop_front();
        return key;
    }

    std::deque<std::optional<std::uint16_t>> keys;
    std::vector<std::string> captions;
    std::vector<std::string> prompts;
};

class FakeAnnouncer : public Announcer {
public:
    void Announce(const std::string& text) override { announced.push_back(text); }
    std::vector<std::string> announced;
};

}  // namespace celdana

// The spell checker of the program: Hunspell dictionaries loaded on a worker
// thread of their own, so that the window shows and typing goes on while a
// dictionary of some megabytes is read.
#pragma once
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/ports/spell_checker.h"
#include "engines/spelling/hunspell_dictionary.h"

namespace celdana {

class HunspellSpellChecker : public SpellChecker {
public:
    // How a UTF-8 path is handed to the C library's fopen (the system's own
    // form of the name, on Windows); the path as it is by default.
    using LibraryPath = std::function<std::string(const std::string& utf8)>;
    explicit HunspellSpellChecker(LibraryPath libraryPath = {});
    ~HunspellSpellChecker() override;

    void Load(const std::string& folder, const std::string& name) override;
    void WaitForLoad() override;
    State Current() const override { return state_.load(std::memory_order_acquire); }
    std::string Failure() const override;
    bool Check(std::string_view word) override;
    std::vector<std::string> Suggest(std::string_view word) override;
    std::vector<std::string> Dictionaries(const std::string& folder) const override;

private:
    LibraryPath libraryPath_;
    std::thread worker_;
    std::atomic<State> state_{State::None};
    // Written by the worker before it publishes Ready or Unavailable, read by
    // the user-interface thread only after it has seen that state.
    std::unique_ptr<HunspellDictionary> dictionary_;
    std::string failure_;
};

}  // namespace celdana

// One Hunspell dictionary behind the program's Windows-1252 words: each
// word goes to Hunspell in the dictionary's encoding (UTF-8 for Debian's),
// suggestions come back in Windows-1252, and every distinct word's verdict
// is remembered (a document repeats its words).
#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class Hunspell;

namespace celdana {

// A dictionary whose files are missing or damaged; the message is Spanish.
class DiccionarioNoValido : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class HunspellDictionary {
public:
    // `aff` and `dic` as the C library opens them; `nombre` for messages.
    // Throws DiccionarioNoValido when a file is missing or not a dictionary.
    HunspellDictionary(const std::string& aff, const std::string& dic, const std::string& nombre);
    ~HunspellDictionary();
    HunspellDictionary(const HunspellDictionary&) = delete;
    HunspellDictionary& operator=(const HunspellDictionary&) = delete;

    bool Check(std::string_view palabra);
    std::vector<std::string> Suggest(std::string_view palabra);

private:
    std::string ALaBiblioteca(std::string_view palabra) const;
    std::string DeLaBiblioteca(const std::string& palabra, bool& representable) const;

    std::unique_ptr<Hunspell> hunspell_;
    bool utf8_ = true;
    std::unordered_map<std::string, bool> veredictos_;
};

}  // namespace celdana

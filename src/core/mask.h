// File-name mask patterns, as the file dialogs use them, applied to words.
#pragma once

#include <bitset>
#include <string_view>
#include <vector>

namespace celdana {

// A mask read once and tried against many texts. "*" stands for any run of
// characters (none included), "?" for any one character, "[abc]" or "[a-z]"
// for one character of the set, "[!...]" for one character outside it.
// Case never matters (Windows-1252 upper-casing). A "[" without its closing
// "]" stands for itself.
class Mascara {
public:
    explicit Mascara(std::string_view mascara);
    bool Coincide(std::string_view texto) const;

private:
    // One mask element: a star, or one character out of a set ("?" is the
    // full set, a plain character a set of one).
    struct Elemento {
        bool estrella = false;
        std::bitset<256> conjunto;  // upper-case forms accepted
    };
    bool Acepta(const Elemento& e, char c) const;

    std::vector<Elemento> elementos_;
};

// Whether the text fits the mask (see Mascara).
bool CoincideMascara(std::string_view mascara, std::string_view texto);

}  // namespace celdana

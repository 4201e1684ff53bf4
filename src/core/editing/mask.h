// File-name mask patterns, as the file dialogs use them, applied to words.
#pragma once

#include <bitset>
#include <cstddef>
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

    // For trying many ends of one word, palabra.substr(desde), each in
    // constant time instead of a pass over the rest of the word: the latest
    // place of the word where the elements between the first and the last
    // star can still all be placed, in order, before the elements after the
    // last star (npos when nowhere). Computed once per word.
    std::size_t UltimoInicioDelCentro(std::string_view palabra) const;
    // Whether palabra.substr(desde) fits, given that place.
    bool CoincideDesde(std::string_view palabra, std::size_t desde, std::size_t centro) const;

private:
    // One mask element: a star, or one character out of a set ("?" is the
    // full set, a plain character a set of one).
    struct Elemento {
        bool estrella = false;
        std::bitset<256> conjunto;  // upper-case forms accepted
    };
    bool Acepta(const Elemento& e, char c) const;
    // Whether the elements [desde, hasta) accept the text from `en` on.
    bool Encaja(std::size_t desde, std::size_t hasta, std::string_view texto, std::size_t en) const;

    std::vector<Elemento> elementos_;
    std::vector<std::size_t> estrellas_;  // where the stars are among the elements
};

// Whether the text fits the mask (see Mascara).
bool CoincideMascara(std::string_view mascara, std::string_view texto);

}  // namespace celdana

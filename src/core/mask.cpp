/*
 * Compiles a mask into a list of elements, then matches texts against that list. The constructor
 * folds every accepted character to upper case and Acepta folds the text's character the same way,
 * so testing one character is a single bit lookup. Coincide leaves the elements unchanged, so one
 * object can serve many texts.
 */
#include "core/mask.h"

#include "core/ansi_case.h"

namespace celdana {
namespace {

unsigned char Mayuscula(char c) { return kMayusculasAnsi[static_cast<unsigned char>(c)]; }

}  // namespace

Mascara::Mascara(std::string_view mascara) {
    for (std::size_t i = 0; i < mascara.size(); ++i) {
        Elemento e;
        const char c = mascara[i];
        if (c == '*') {
            // Runs of stars act as one.
            if (elementos_.empty() || !elementos_.back().estrella) {
                e.estrella = true;
                elementos_.push_back(e);
            }
            continue;
        }
        if (c == '?') {
            e.conjunto.set();
        } else if (c == '[' && mascara.find(']', i + 1) != std::string_view::npos) {
            std::size_t j = i + 1;
            // The "]" found above keeps j inside the mask, even after "!". "[!]" flips an empty
            // set and so accepts any character.
            const bool complemento = mascara[j] == '!';
            if (complemento) ++j;
            const std::size_t cierre = mascara.find(']', j);  // found: "[]" is an empty set
            for (; j < cierre; ++j) {
                const auto desde = static_cast<unsigned char>(mascara[j]);
                // A "-" just before the "]" forms no range: "[a-]" accepts "a" and "-".
                if (j + 2 < cierre && mascara[j + 1] == '-') {
                    const auto hasta = static_cast<unsigned char>(mascara[j + 2]);
                    // x is an int so that a range ending at 255 terminates; a reversed range adds
                    // nothing.
                    for (int x = desde; x <= hasta; ++x) e.conjunto.set(Mayuscula(static_cast<char>(x)));
                    j += 2;
                } else {
                    e.conjunto.set(Mayuscula(static_cast<char>(desde)));
                }
            }
            if (complemento) e.conjunto.flip();
            i = cierre;
        } else {
            e.conjunto.set(Mayuscula(c));
        }
        elementos_.push_back(e);
    }
}

bool Mascara::Acepta(const Elemento& e, char c) const { return e.conjunto.test(Mayuscula(c)); }

bool Mascara::Coincide(std::string_view texto) const {
    // Elements after the last star must fit the text's end: checked first,
    // it settles most words at once.
    std::size_t cola = 0;
    while (cola < elementos_.size() && !elementos_[elementos_.size() - 1 - cola].estrella) ++cola;
    // Also keeps the subtraction below from wrapping around.
    if (cola > texto.size()) return false;
    for (std::size_t k = 0; k < cola; ++k)
        if (!Acepta(elementos_[elementos_.size() - cola + k], texto[texto.size() - cola + k])) return false;

    // Greedy matching that goes back to the last star on a mismatch.
    std::size_t m = 0, t = 0;
    // On a mismatch the last star takes one more character and matching resumes after it. With
    // "*ab" on "aab", "b" fails at the second "a", so the star takes the first "a" and "ab" then
    // fits.
    std::size_t estrella = std::string_view::npos, desdeTexto = 0;
    while (t < texto.size()) {
        if (m < elementos_.size() && elementos_[m].estrella) {
            estrella = m++;
            desdeTexto = t;
        } else if (m < elementos_.size() && Acepta(elementos_[m], texto[t])) {
            ++m;
            ++t;
        } else if (estrella != std::string_view::npos) {
            m = estrella + 1;
            t = ++desdeTexto;
        } else {
            return false;
        }
    }
    while (m < elementos_.size() && elementos_[m].estrella) ++m;
    return m == elementos_.size();
}

bool CoincideMascara(std::string_view mascara, std::string_view texto) {
    return Mascara(mascara).Coincide(texto);
}

}  // namespace celdana

/*
 * Turns a file-name mask into a list of elements and matches texts against it. The constructor
 * parses the mask once, folding each accepted character to upper case, and Acepta folds the text's
 * characters the same way. Coincide tests one whole text. For many suffixes of one word,
 * UltimoInicioDelCentro must first be called with that word; its result goes to each CoincideDesde
 * call on the same word, which then, if the mask has a star, checks only the head, the tail and
 * one position.
 */
#include "core/editing/mask.h"

#include "core/text/ansi_case.h"

namespace celdana {
namespace {

// Indexed through unsigned char because a plain char may be negative.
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
                estrellas_.push_back(elementos_.size());
                elementos_.push_back(e);
            }
            continue;
        }
        if (c == '?') {
            e.conjunto.set();
        } else if (c == '[' && mascara.find(']', i + 1) != std::string_view::npos) {
            std::size_t j = i + 1;
            const bool complemento = mascara[j] == '!';
            if (complemento) ++j;
            const std::size_t cierre = mascara.find(']', j);  // found: "[]" is an empty set
            for (; j < cierre; ++j) {
                const auto desde = static_cast<unsigned char>(mascara[j]);
                // A "-" needs a character on both sides before the "]": in "[a-]" it is taken
                // literally.
                if (j + 2 < cierre && mascara[j + 1] == '-') {
                    const auto hasta = static_cast<unsigned char>(mascara[j + 2]);
                    // x is an int so that a range ending at 255 can finish; a reversed range such
                    // as "z-a" adds nothing.
                    for (int x = desde; x <= hasta; ++x) e.conjunto.set(Mayuscula(static_cast<char>(x)));
                    j += 2;
                } else {
                    e.conjunto.set(Mayuscula(static_cast<char>(desde)));
                }
            }
            // "[!]" flips the empty set and so accepts any character.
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
    if (cola > texto.size()) return false;
    for (std::size_t k = 0; k < cola; ++k)
        if (!Acepta(elementos_[elementos_.size() - cola + k], texto[texto.size() - cola + k])) return false;

    // Greedy matching that goes back to the last star on a mismatch.
    std::size_t m = 0, t = 0;
    std::size_t estrella = std::string_view::npos, desdeTexto = 0;
    while (t < texto.size()) {
        if (m < elementos_.size() && elementos_[m].estrella) {
            estrella = m++;
            desdeTexto = t;
        } else if (m < elementos_.size() && Acepta(elementos_[m], texto[t])) {
            ++m;
            ++t;
        } else if (estrella != std::string_view::npos) {
            // The star takes one more character and matching resumes after it: "*ab" on "aab"
            // fails at t = 1, restarts there and succeeds.
            m = estrella + 1;
            t = ++desdeTexto;
        } else {
            return false;
        }
    }
    while (m < elementos_.size() && elementos_[m].estrella) ++m;
    return m == elementos_.size();
}

// The caller makes sure that en + (hasta - desde) stays within texto; an empty range fits
// anywhere.
bool Mascara::Encaja(std::size_t desde, std::size_t hasta, std::string_view texto, std::size_t en) const {
    for (std::size_t k = desde; k < hasta; ++k)
        if (!Acepta(elementos_[k], texto[en + k - desde])) return false;
    return true;
}

// The runs of elements between stars are placed from the last to the first,
// each as far right as it goes: the first run's place is then the latest
// start that leaves room for all of them.
std::size_t Mascara::UltimoInicioDelCentro(std::string_view palabra) const {
    if (estrellas_.empty()) return std::string_view::npos;
    const std::size_t cola = elementos_.size() - 1 - estrellas_.back();
    if (cola > palabra.size()) return std::string_view::npos;
    std::size_t fin = palabra.size() - cola;
    // For "*a*b" and "aabab" the tail takes index 4, the run "a" lands on 3, and 3 is returned.
    // With a single star the loop does not run.
    for (std::size_t r = estrellas_.size() - 1; r-- > 0;) {
        const std::size_t desde = estrellas_[r] + 1, hasta = estrellas_[r + 1];
        const std::size_t largo = hasta - desde;
        if (largo > fin) return std::string_view::npos;
        std::size_t en = fin - largo;
        while (!Encaja(desde, hasta, palabra, en)) {
            if (en == 0) return std::string_view::npos;
            --en;
        }
        fin = en;
    }
    return fin;
}

bool Mascara::CoincideDesde(std::string_view palabra, std::size_t desde, std::size_t centro) const {
    if (estrellas_.empty()) return Coincide(palabra.substr(desde));
    const std::size_t cabeza = estrellas_.front();
    const std::size_t cola = elementos_.size() - 1 - estrellas_.back();
    // desde must not exceed the word's length, or this unsigned subtraction wraps.
    const std::size_t largo = palabra.size() - desde;
    if (cabeza + cola > largo) return false;
    if (!Encaja(0, cabeza, palabra, desde)) return false;
    if (!Encaja(elementos_.size() - cola, elementos_.size(), palabra, palabra.size() - cola)) return false;
    // The middle runs fit from centro on and the first star absorbs the gap before them, so the
    // head only has to end by there.
    return centro != std::string_view::npos && desde + cabeza <= centro;
}

bool CoincideMascara(std::string_view mascara, std::string_view texto) {
    return Mascara(mascara).Coincide(texto);
}

}  // namespace celdana

/*
 * Reads a press as a three-bit column mask plus a blank flag, then joins two such halves by
 * spelling the left keys before the right ones.
 */
#include "core/braille/one_hand.h"

namespace celdana::braille {

std::string_view TeclasDeMano(Mano mano) {
    switch (mano) {
        case Mano::Izquierda: return " FDS";
        case Mano::Derecha: return " JKL";
        default: return "";
    }
}

std::optional<MediaCelda> LeerMediaCelda(Mano mano, std::string_view acorde) {
    const std::string_view teclas = TeclasDeMano(mano);
    if (teclas.empty()) return std::nullopt;
    MediaCelda mitad;
    for (char letra : acorde) {
        const std::size_t i = teclas.find(letra);
        if (i == std::string_view::npos) return std::nullopt;
        // Index 0 is the blank, so dot bits start one lower: left-hand "FS" gives mask 5.
        if (i == 0)
            mitad.blanco = true;
        else
            mitad.puntos |= 1u << (i - 1);
    }
    return mitad;
}

std::string UnirMediasCeldas(const MediaCelda& izquierda, const MediaCelda& derecha) {
    std::string acorde;
    // A blank held in one half only is dropped; two blank presses without dots give " ".
    if (izquierda.blanco && derecha.blanco) acorde += ' ';
    for (unsigned punto = 0; punto < 3; ++punto)
        if (izquierda.puntos & (1u << punto)) acorde += "FDS"[punto];
    for (unsigned punto = 0; punto < 3; ++punto)
        if (derecha.puntos & (1u << punto)) acorde += "JKL"[punto];
    return acorde;
}

}  // namespace celdana::braille
